#pragma once

#include "content/art/people/cast.h"
#include "engine/scene/template.h"

// The people of the open city.
namespace content::templates {

/// A `DummyNPC`, which must be taken from the pool. Its faction, temper and weapon go with its look: the gang, the
/// police and soldiers fight, and everybody else is a civilian who flees.
engine::Template Pedestrian(people::Person person);

/// An armed `NPC` to place in a scene, who fights until badly hurt. Give it waypoints.
engine::Template Guard();

/// An `NPC` with a model of its own, for the pool: who a driver turns out to be.
engine::Template Motorist(people::Person person);

/// Makes the head bone of `model` a hit box, which its owner has yet to initialise, and returns it.
engine::Object& AddHeadHitBox(engine::Object& model);

}  // namespace content::templates
