#pragma once

// All that a model's description needs.

#include "content/art/kit/model.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
