#pragma once

#include "game/character/locomotion/animation_controller.h"

namespace content {

// `model` is a child of `root` that holds the human skeleton. Both functions put `root` on the characters' layer, and
// leave it to the caller to add a `Human` and whatever initialises the controller.

/// What anyone needs to stand, run and swim: a body, a capsule, the animator, the controller and a water sensor.
KavoGame::Character::CharacterController::AnimationController& AddHumanoidBody(engine::Object& root,
                                                                               engine::Object& model);

/// The same, and what only the player has: the tag, the sensors, wall climbing, the rope and a hero's landings.
KavoGame::Character::CharacterController::AnimationController& AddPlayerBody(engine::Object& root,
                                                                             engine::Object& model);

}  // namespace content
