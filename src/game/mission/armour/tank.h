#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "game/mission/armour/heavy_vehicle.h"
#include "game/mission/armour/missiles.h"

namespace engine {
class Body;
class ParticleEmitter;
class SoundSource;
struct Material;
namespace ui {
class Control;
}
}  // namespace engine

namespace game {

/// Drives the hull, and crushes whatever enters its trigger while it moves.
class TankController final : public engine::Component {
public:
    engine::Ref<engine::Body> MainRigidbody;
    /// Each per second at full input: metres, degrees of the hull, degrees of the wheels, and lengths of the track.
    float m_Speed = 0.f;
    float m_TurnSpeed = 0.f;
    float m_TurnSpeedWheel = 0.f;
    float m_TurnOffsetSpeed = 0.f;
    engine::Asset<engine::Material> materialWheel;
    std::vector<engine::Ref<engine::Object>> Wheels;
    engine::Ref<engine::SoundSource> EngineRunningAudioSource;
    /// How fast the engine's volume follows the input.
    float speedAudio = 0.f;

private:
    void OnFrame() override;
    void OnStep() override;
    // Without this, a tank left with the stick held would go on crushing whoever walked into it.
    void OnDisable() override { m_Horizontal = m_Vertical = 0.f; }
    void OnTriggerEnter(engine::Collider& other) override;

    float Effort() const { return std::max(std::abs(m_Horizontal), std::abs(m_Vertical)); }

    engine::Vec2 offset;
    float motorInput = 0.f;  // metres, in this step
    float steerInput = 0.f;  // degrees, in this step
    float m_Horizontal = 0.f;
    float m_Vertical = 0.f;
};

/// On the turret, which has a body and a hinge: turns it and the gun to the point that the player aims at.
class TankGunController final : public MissileCarrier {
public:
    TankGunController() : MissileCarrier("ButtonWatchVideoMissile", "Not enough bullet") {}

    engine::Ref<engine::SoundSource> audio;
    engine::Ref<engine::ParticleEmitter> muzzle;
    engine::Ref<engine::Object> posMissile;
    engine::Ref<engine::ui::Control> buttonFire;
    engine::Ref<engine::Object> Tower;
    engine::Ref<engine::Object> MainGun;
    /// The recoil, as a change of the turret's velocity.
    float FirekickForce = 500.f;
    float RotationTorque = 100.f;
    float MainGunSlerpSpeed = 5.f;
    /// Degrees: of the turret to either side, and of the gun down and up.
    float MaximumRotaitonLimit = 160.f;
    bool UseLimitsForRotation = true;
    float MinElevationLimit = 10.f;
    float MaxElevationLimit = 25.f;

private:
    void OnStart() override;
    void OnStep() override;
    void Launch() override;
    void SetReady(bool ready) override;

    engine::Ref<engine::Body> rigidBody;
    float inputSteer = 0.f;  // how far to the side the aim lies, -1 to 1
};

class TankComponent final : public HeavyVehicle {
public:
    engine::Ref<engine::Object> cameraTank;
    engine::Ref<TankController> mainControl;
    engine::Ref<TankGunController> gunControl;

    /// Either way it shows the camera; getting out hides that afterwards.
    void TurnOnOff(bool isActive);
};

}  // namespace game
