#pragma once

#include "content/screens/kit/part.h"

namespace content::screens {

/// The harbour city against a sunset. It covers its parent, takes its presses, and leaves the upper half calm for
/// words.
Part Poster();
/// The game's name, very large.
Part Wordmark();

}  // namespace content::screens
