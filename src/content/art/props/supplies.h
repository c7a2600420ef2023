#pragma once

#include "content/art/kit/model.h"

// Small things to pick up or buy. Each is centred on the origin, and shows best from along z.
namespace content::supplies {

/// Half a metre wide.
Model Banknotes();
Model FirstAidKit();
Model Ammunition();
Model Briefcase();
Model Hamster();

// What leads the player to quests
Model ExclamationMark();
/// Points along +z.
Model GuidingArrow();

}  // namespace content::supplies
