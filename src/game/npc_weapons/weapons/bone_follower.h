#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace KavoGame::Weapon {

/// Keeps its object on a bone of the character above it. A weapon is held so, and not as a child of the hand, because
/// it stays with the character when the model is exchanged.
class BoneFollower final : public engine::Component {
public:
    /// Before whatever hangs from it.
    static constexpr engine::Order kOrder = engine::Order::Early;

    BoneFollower(engine::Symbol boneName, const engine::Pose& poseOnBone) : bone(boneName), offset(poseOnBone) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;

    engine::Symbol bone;
    engine::Pose offset;
    engine::Ref<engine::Animator> animator;
};

}  // namespace KavoGame::Weapon
