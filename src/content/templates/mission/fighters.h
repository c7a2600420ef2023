#pragma once

#include "content/art/people/cast.h"
#include "engine/scene/template.h"

// The people whom only the levels have. All but the bystander carry an `EnmyDamage` and an `EnemyEntity`.
namespace content::mission {

/// Runs up, and punches and kicks.
engine::Template Brawler(people::Person look = people::Person::Brawler);
/// Comes on steadily, and never stops swinging once it has begun.
engine::Template Berserker();
/// A giant whose fists shake the ground: the nearer to where they land, the more it hurts.
engine::Template Boss();
/// Fires slow, heavy shots, which a hero on the move can dodge. Left alone, it drifts towards the middle of the city.
engine::Template Soldier();
/// A soldier that runs for the hero from any distance.
engine::Template Sergeant();
/// Walks a round, and does nothing else.
engine::Template Sentry();
/// Flees towards the plaza in fits and starts, and cannot be hurt.
engine::Template Bystander(people::Person look);

}  // namespace content::mission
