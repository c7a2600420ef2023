#pragma once

#include "engine/scene/template.h"

// The things that levels are furnished with, and those that the spawner leaves about. Each stands on its origin.
namespace content::mission {

// For levels

/// A place to reach.
engine::Template Zone();
/// A child to pick up.
engine::Template LostChild();
/// A child's ball, which rolls when it is run into.
engine::Template Ball();
/// Restores half of the hero's health.
engine::Template HealthKit();
/// Only a web sets it off.
engine::Template Barrel();
/// Burning ground, 5 m across, which enemies go round.
engine::Template FireZone();
/// A crate that bursts when anybody runs into it. Keep it clear of walls and posts, which would set it off too.
engine::Template BreakableBox();

// For the spawner

engine::Template Money();
engine::Template Bitcoin();
engine::Template HealthBox();
engine::Template CarSmoke();
engine::Template PersonSmoke();
engine::Template BurntSkeleton();

}  // namespace content::mission
