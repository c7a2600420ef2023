#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"

namespace game {

/// The tag of the colliders on the hero's hands and feet.
inline constexpr engine::Symbol kHeroLimbTag = "PCL";
/// And of those with which an enemy strikes.
inline constexpr engine::Symbol kEnemyLimbTag = "ECL";

/// Whether the collider is the hero's body, in any form.
inline bool IsHero(const engine::Collider& collider) {
    return collider.Self().Tag() == Constants::PLAYER;
}

inline bool IsHeroLimb(const engine::Collider& collider) {
    return collider.Self().Tag() == kHeroLimbTag;
}

}  // namespace game
