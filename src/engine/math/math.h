#pragma once

// All of the engine's maths.
#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
