#pragma once

#include "game/character/aiming/target_manager.h"

namespace content::weapons {

/// What shooting needs of a scene, beside its pools and point sounds: `WeaponManager`, and `TargetManager` with a
/// crosshair in the middle of `hud`, which must cover the screen.
KavoGame::Character::CharacterController::TargetManager& AddAiming(engine::Object& player, engine::Camera& camera,
                                                                   engine::Object& hud);

}  // namespace content::weapons
