#pragma once

#include "game/mission/driving/motor_control.h"

namespace game {

/// Drives a car of the mission mode.
class VehicleControl final : public MotorControl {
public:
    /// The models, which must be children of the car.
    struct ConnectWheel {
        bool frontWheelDrive = true;
        engine::Ref<engine::Object> frontRight, frontLeft;
        bool backWheelDrive = true;
        engine::Ref<engine::Object> backRight, backLeft;
    };
    struct CarWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };
    struct CarSounds : MotorSounds {
        engine::Ref<engine::SoundSource> closeDoor, openDoor;
    };
    struct CarParticles {
        /// An emitter with a sound source, for a sliding tyre.
        engine::Template brakeParticlePerfab;
        engine::Ref<engine::ParticleEmitter> shiftParticle1, shiftParticle2;
    };
    struct CarSetting : MotorSetting {
        /// The steering wheel's model, if it has one.
        engine::Ref<engine::Object> carSteer;
        float carPower = 120.f;
    };

    CarWheels carWheels;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting{{.shiftCentre = {0.f, -0.8f, 0.f}}};

private:
    Parts Authored() const override;
    bool& EngineOff() override { return carOff; }

    void OnCreate() override;
    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;

    void Roll(WheelComponent& wheel);
    void SetGrip(const WheelComponent& wheel) const;
    void Show(WheelComponent& wheel);

    bool carOff = true;
    float lastSpeed = -10.f;
    float slip2 = 0.f;  // grip that was lost by touching another car
    engine::Quat steerCurAngle;
};

}  // namespace game
