#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Character::CollisionSystem {

/// The camera passes through the colliders of an object that has this.
class IgnoreCollision final : public engine::Component {};

/// The same, and the object fades while it is in the way.
class TransparentCollision final : public engine::Component {};

}  // namespace KavoGame::Character::CollisionSystem
