#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Shop {
class PlayerStoreProfile;
}

namespace KavoGame::Weapon {
class WeaponController;
}

namespace KavoGame::Character {

class CharacterWaterSensor;

namespace CharacterController {
class AnimationController;
class Player;
}  // namespace CharacterController

/// Starts the parts of the player, in the order in which they need each other.
class PlayerInitializer final : public engine::Component {
public:
    /// Once the camera and the managers have been created.
    static constexpr engine::Order kOrder = engine::Order::Late;

    /// Each is found at or below the object unless it is authored.
    engine::Ref<CharacterController::AnimationController> PlayerAm;
    engine::Ref<Weapon::WeaponController> PlayerWc;
    engine::Ref<CharacterController::Player> PlayerStatus;
    engine::Ref<Shop::PlayerStoreProfile> PlayerSp;
    engine::Ref<CharacterWaterSensor> WaterSensor;

private:
    void OnCreate() override;
};

}  // namespace KavoGame::Character
