#pragma once

// What nearly every component needs: maths, objects, time, events and the log.
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
