#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Character::CollisionSystem {

/// The camera passes through the colliders of an object that has this.
class IgnoreCollision final : public engine::Component {};

/// The same, and the object fades while it is in the way.
class TransparentCollision final : public engine::Component {};

/// On an object that fades and shares its material with many others, such as one tree of a wood: while it fades, it has
/// a copy of the material to itself.
class FadesAlone final : public engine::Component {};

}  // namespace KavoGame::Character::CollisionSystem
