#pragma once

#include "game/character/hit_entity.h"

namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::Vehicle {
class DummyDriverVehicle;
}

namespace KavoGame::Enemy {

class HeadDamageReciever;

/// The pooled hit box of whoever sits at a wheel, which stands in for a body. The player feels all that it does.
class DriverVehicleStatus final : public Character::CharacterController::HitEntity {
public:
    /// `newDriver` carries a `DummyDriverVehicle` or the `Player`.
    void Init(engine::Object& newDriver);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    void OnDie() override;

private:
    engine::Ref<engine::Object> driver;
    engine::Ref<Vehicle::DummyDriverVehicle> dummyDriver;
    engine::Ref<Character::CharacterController::Player> playerDriver;
    bool drivedByPlayer = false;
    engine::Ref<HeadDamageReciever> headDamageReciever;
};

}  // namespace KavoGame::Enemy
