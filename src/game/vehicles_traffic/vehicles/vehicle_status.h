#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/character/hit_entity.h"

namespace engine {
class ParticleEmitter;
}

namespace KavoGame::Vehicle {

class DrivableVehicle;

enum class SmokeState { None, Low, Medium, Critical };

/// A vehicle's health, on the child that carries its hull. It smokes as it is damaged, burns once that is critical, and
/// at the end gives way to a wreck and a blast.
class VehicleStatus final : public Character::CharacterController::HitEntity {
public:
    struct Smoke {
        Vehicle::SmokeState SmokeState = SmokeState::None;
        engine::Template SmokeParticle;
    };

    /// The camera passes through these too while the player drives.
    std::vector<engine::Ref<engine::Collider>> AdditionalColliders;
    /// The wreck, and the seconds for which it stays. Without one the vehicle just dies where it is.
    engine::Template DestroyReplace;
    float ReplacementDestroyTime = 5.f;
    /// Has a `VehicleExplosion`.
    engine::Template Explosion;
    /// Without it the vehicle never smokes, and only a declined repair sets it on fire.
    engine::Ref<engine::Object> SmokePoint;
    std::vector<Smoke> CarSmokes;

    /// In 0..1, to one decimal place.
    float HealthProcent() const;
    Vehicle::SmokeState CurrentSmokeState() const { return currentSmokeState; }
    /// The hit box of whoever drives, or else a person inside; empty if there is neither.
    engine::Ref<HitEntity> GetVehicleDriver();

    void Initialization() override;
    /// A hit that would set the player's vehicle on fire waits for the answer to an offer of repair.
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    void OnDie() override;
    /// Also puts out a fire.
    void Repair(float amount);

    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

private:
    void OnEnable() override;
    void OnStart() override { Initialization(); }
    void OnVehicleReturned(engine::Object&);
    void OnDriverReturned(engine::Object&) { currentDriver = nullptr; }

    bool IsDrivenByPlayer() const;
    void WorsenRelations();
    Vehicle::SmokeState CalculateSmokeState(float hp) const;
    void UpdateSmokeState();
    void ReturnSmoke();
    void IgniteCar();
    engine::Routine Burn();

    engine::Ref<engine::Object> LeaveWreck();
    void Explode(engine::Ref<engine::Object> wreck);
    void DeInitOnExplosion(engine::Ref<engine::Object> wreck);
    void KillPlayerInside(engine::Ref<engine::Object> wreck);

    engine::Ref<engine::Object> rootObject;
    engine::Ref<DrivableVehicle> rootDrivableVehicle;
    engine::Ref<engine::Object> destroyedObject;
    Vehicle::SmokeState currentSmokeState = SmokeState::None;
    engine::Ref<engine::Object> currentSmoke;
    std::vector<engine::Ref<engine::ParticleEmitter>> currentSmokeParticleSystems;
    engine::Ref<HitEntity> currentDriver;
    bool burned = false;
    std::vector<engine::Ref<engine::Component>> ignoreCollisionsInstance;
};

}  // namespace KavoGame::Vehicle
