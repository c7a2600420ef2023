#pragma once

// What most users of the physics need: bodies, colliders, contacts and queries.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
