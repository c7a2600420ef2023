#pragma once

#include "content/screens/kit/part.h"

namespace content::screens {

/// The game's name under its winged emblem, `width` points wide.
Part Logo(float width);

/// The harbour city against the evening sky. It covers its parent, and the upper two thirds stay calm enough for a
/// logo.
Part EveningSkyline();

}  // namespace content::screens
