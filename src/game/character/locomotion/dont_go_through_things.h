#pragma once

#include "engine/physics/body.h"
#include "engine/physics/queries.h"

namespace KavoGame::Character::CharacterController {
class AnimationController;
}

namespace game {

/// Pulls a fast body back out of what it passed through in one step, and tells the triggers that it skipped.
class DontGoThroughThings final : public engine::Component {
public:
    /// Whoever teleports the body calls this, or it is pulled back to the first wall on the way.
    void SetPrevPostion(engine::Vec3 newPosition) { previousPosition = newPosition; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void Retrace(engine::Vec3 way);

    engine::Ref<engine::Body> body;
    engine::Ref<engine::Collider> collider;
    engine::Ref<KavoGame::Character::CharacterController::AnimationController> controller;
    float smallestExtent = 0.f;  // half the collider's width where it is thinnest
    engine::Vec3 previousPosition;
};

}  // namespace game
