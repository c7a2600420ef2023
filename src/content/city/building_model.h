#pragma once

#include "content/city/layout.h"

namespace content::city {

/// Its walls and roofs: what shows from any distance.
Model ShellOf(const Building& building);
/// What is added close by: piers, ledges, awnings, signs, balconies. None of it is solid.
Model TrimOf(const Building& building);

}  // namespace content::city
