#pragma once

#include "game/mission/driving/motor_control.h"

namespace engine {
class Light;
}

namespace game {

/// Drives a motorbike of the mission mode. Its body stays upright; only the model leans and rears.
class BikeControl final : public MotorControl {
public:
    /// A wheel's model has a collider of its own, for a fallen bike. Its axle takes the suspension's travel.
    struct ConnectWheel {
        engine::Ref<engine::Object> wheelFront, wheelBack, AxleFront, AxleBack;
    };
    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting{.Radius = 0.3f};
    };
    struct BikeLights {
        std::vector<engine::Ref<engine::Light>> brakeLights;
    };
    using BikeSounds = MotorSounds;
    struct BikeParticles {
        engine::Template brakeParticlePrefab;
        engine::Ref<engine::ParticleEmitter> shiftParticle1, shiftParticle2;
    };
    struct BikeSetting : MotorSetting {
        /// What leans, and the handlebar.
        engine::Ref<engine::Object> MainBody, bikeSteer;
        /// Degrees, and degrees a second.
        float maxWheelie = 40.f;
        float speedWheelie = 30.f;
        /// The back tyre's slip under the handbrake with the throttle open.
        float slipBrake = 3.f;
        float bikePower = 120.f;
        /// Degrees of lean for a degree of steering.
        float maxTurn = 1.5f;
    };

    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting{{.springs = 35000.f,
                             .dampers = 4000.f,
                             .shiftCentre = {0.f, -0.6f, 0.f},
                             .maxSteerAngle = 30.f,
                             .shiftUpRPM = 4000.f,
                             .idleRPM = 700.f,
                             .stiffness = 1.f}};
    /// It lies where it falls, and cannot be ridden.
    bool crash = false;

private:
    Parts Authored() const override;
    bool& EngineOff() override { return bikeOff; }

    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override {
        SoundCrash(false);
        Strike(contact);
    }

    void Balance();
    void ShineBrakeLights();
    void Roll(WheelComponent& wheel);
    void Show(WheelComponent& wheel);

    bool bikeOff = true;
    engine::Quat SteerRotation;  // of the handlebar at rest
    float steer2 = 0.f;
    float MotorRotation = 0.f;  // the lean
    float Wheelie = 0.f;
    bool shifting = false;  // the nitro burns
    bool grounded = true;
    float flipRotate = 0.f;  // 180 while it lies upside down
    engine::Quat deltaRotation1, deltaRotation2;
};

}  // namespace game
