#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace KavoGame::Character::Input {
class InputManager;
}

namespace KavoGame::Character::CharacterController {

/// A figure that slides about under any of the camera modes, for trying them without the real player.
class DummyPlayer final : public engine::Component {
    void OnStart() override;
    void OnStep() override;

    void StepThirdPerson();
    void StepTowardsWaypoint();

    engine::Ref<engine::Object> cam;
    engine::Ref<Input::InputManager> inputManager;
    engine::Vec3 targetPos;  // the last way-point
};

}  // namespace KavoGame::Character::CharacterController
