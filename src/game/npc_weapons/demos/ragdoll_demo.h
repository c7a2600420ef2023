#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace KavoGame::Character::Demo {

/// Knocks down the `Human` on its object, which nothing in the game itself does.
class RagdollDemo final : public engine::Component {
public:
    /// Holds the `RagdollWakeUper` and its `RagdollStatus`.
    engine::Template WakeUper;

    /// Swaps the human for its ragdoll, whose head flies off at `velocity`, in the human's own space, and whose feet
    /// stay behind. Does nothing to one who is down already.
    void KnockDown(engine::Vec3 velocity);
};

}  // namespace KavoGame::Character::Demo
