#pragma once

#include "engine/scene/template.h"

namespace content::templates {

/// The player on foot, with its body, weapons and stats. Its scene needs `AddPlayerServices`.
engine::Template Player();

}  // namespace content::templates
