#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

/// What the hero's gun, laser and web share. The casts are against the shooting layers of the `TargetManager`.
namespace game::aiming {

std::optional<engine::physics::Hit> UnderCrosshair(const engine::Camera& camera, const engine::Object& crosshair,
                                                   float range);

/// Where a shot from `muzzle` at `target` is drawn to: `shortBy` metres before the first surface on its way, or far
/// beyond the target.
engine::Vec3 EndOfShot(const engine::Object& hero, engine::Vec3 muzzle, engine::Vec3 target, float shortBy);

/// Gives the hero the main camera's heading, and leaves its pitch and roll.
void FaceTheView(engine::Object& hero);

}  // namespace game::aiming
