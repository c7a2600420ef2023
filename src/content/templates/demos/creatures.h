#pragma once

#include "engine/scene/template.h"

// The sample enemies, which hunt the player over a navigation mesh, and what helps against them.
namespace content::demos {

engine::Template Zombie();
engine::Template CaveWorm();
engine::Template MedKit();

}  // namespace content::demos
