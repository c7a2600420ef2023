#pragma once

#include "content/art/people/cast.h"
#include "engine/scene/template.h"

// The people who walk the city in "GamePlay". Each has its `ZombieEntity`, collider, body and mind on its root, and a
// template of its own for each look.
namespace content::mission {

/// Claws from close by.
engine::Template Zombie(people::Person look = people::Person::Zombie);
/// A zombie that comes for the hero from several streets away.
engine::Template Stalker(people::Person look);
/// Shoots from some way off.
engine::Template Gunman(people::Person look = people::Person::Gunman);
/// Runs up and punches.
engine::Template Civilian(people::Person look = people::Person::Docker);

/// What every person of the missions is made of: a model, a solid capsule on a kinematic body, a sound source and a
/// dot on the map.
struct Figure {
    /// By `people::Bone`.
    std::vector<engine::Object*> bones;
    /// Hidden.
    engine::Object& web;
};
Figure AddFigure(engine::Object& root, people::Person look);

/// The name of the template of a kind of person with that look.
std::string NameFor(std::string_view kind, people::Person look);

}  // namespace content::mission
