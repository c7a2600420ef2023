#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Body;
class ParticleEmitter;
class SoundSource;
class Wheel;
}  // namespace engine

namespace game {

class AIVehicle;

/// Speeds here are metres a second times 2.7, and torques newton metres.
struct MotorSetting {
    float springs = 25000.f;
    float dampers = 1500.f;
    /// The engine's torque under nitro.
    float shiftPower = 150.f;
    float brakePower = 8000.f;
    /// The centre of mass.
    engine::Vec3 shiftCentre;
    float maxSteerAngle = 25.f;
    float shiftDownRPM = 1500.f;
    float shiftUpRPM = 2500.f;
    float idleRPM = 500.f;
    /// Of the tyres, before any slip.
    float stiffness = 2.f;
    bool automaticGear = true;
    /// Ratios: reverse, first gear, and so on.
    std::vector<float> gears{-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f};
    float LimitBackwardSpeed = 60.f;
    float LimitForwardSpeed = 220.f;
};

struct WheelSetting {
    float Radius = 0.4f;
    /// Only makes a wheel slow to spin up.
    float Weight = 1000.f;
    /// Of the suspension's travel.
    float Distance = 0.2f;
};

struct MotorSounds {
    engine::Ref<engine::SoundSource> IdleEngine, crash, horn, nitro;
};

/// What the car and the motorbike of the mission mode share: inputs, gearbox, engine, nitro, brakes and their sounds.
/// It sits beside the vehicle's body and its `AIVehicle`, which says who drives.
class MotorControl : public engine::Component {
public:
    /// Both are refused for a moment after a change.
    void ShiftUp();
    void ShiftDown();

protected:
    struct WheelComponent {
        engine::Ref<engine::Object> wheel;
        /// What carries the wheel's model on a motorbike, and takes its suspension's travel; a car has none.
        engine::Ref<engine::Object> axle;
        engine::Ref<engine::Wheel> collider;
        bool drive = false;
        bool isBack = false;
        float maxSteer = 0.f;
        /// Where what the suspension moves rests, and its height there.
        engine::Vec3 startPos;
        float pos_y = 0.f;
        float rotation = 0.f;   // of its spin, in degrees
        float rotation2 = 0.f;  // the steering that is shown
        engine::Ref<engine::Object> Particle;
    };

    /// What a subclass's authored records hold for this class.
    struct Parts {
        const MotorSetting& setting;
        const WheelSetting& tyres;
        const MotorSounds& sounds;
        float power;
        const engine::Template& brakeEffect;
        std::array<engine::Ref<engine::ParticleEmitter>, 2> flames;
    };
    virtual Parts Authored() const = 0;
    /// Whether the engine's sounds are still muted.
    virtual bool& EngineOff() = 0;

    void OnCreate() override;
    void OnFrame() override;

    /// Hangs a wheel collider where the model is.
    WheelComponent& AddWheel(engine::Object& model, bool isBack, bool drive);
    void MeasureSpeed();
    /// A vehicle that `canDrive` not is left as it was by the player.
    void ReadInputs(bool canDrive);
    void ReleaseInputs();
    /// Whether the player drives it by the keys themselves, and not through the panels.
    bool ObeysKeyboard() const;
    /// Shifts, and turns a request to go back into throttle once in reverse. It engages reverse below `reverseBelow`.
    /// With `forwardEndsBackward`, any gear but 0 ends the backing, and too fast a backing does not.
    void RunGearbox(float reverseBelow, bool forwardEndsBackward);
    /// Applies the brakes to a wheel if they are asked for at all, and says whether they were.
    bool ApplyBrakes(WheelComponent& wheel, float driftSlip);
    /// Once for each wheel, so a car uses and regains its charge twice as fast as a bike. True while it burns.
    bool RunNitro(bool allowed, float volume);
    void Spin(WheelComponent& wheel) const;
    /// The brake effect of a wheel that is `grounded` or not.
    void ShowSkid(WheelComponent& wheel, bool grounded, float volume);
    /// Gives a new brake effect its sound source, or sets up the one that its template brought along.
    static void SetUpSqueal(engine::Object& effect);
    /// How far the wheel's model is above where it would touch the ground, measured along `up`.
    float Clearance(const WheelComponent& wheel, engine::Vec3 up) const;
    /// Turns the driven wheels, and sets the engine's sound. `idleFactor` scales how it revs when it is not in gear.
    void RunEngine(float idleFactor);
    /// Less at speed.
    float SteerAngleOf(const WheelComponent& wheel) const;
    /// The sound of a crash; the car sets its volume before it starts, the bike after.
    void SoundCrash(bool volumeFirst);
    /// The effect of a crash on whoever was run into.
    void Strike(const engine::Contact& contact);

    engine::Ref<AIVehicle> AIVScript;
    engine::Ref<engine::Body> myRigidbody;
    std::vector<WheelComponent> wheels;
    float steer = 0.f;
    float accel = 0.f;
    bool brake = false;
    bool shift = false;
    float speed = 0.f;
    float slip = 0.f;  // divides the tyres' grip
    float w_rotate = 0.f;
    /// Gear 0 is neutral while this is set, and otherwise reverse.
    bool NeutralGear = true;

private:
    void ReadPlayer();
    void ShowOnDashboard();
    void Drive(const WheelComponent& wheel, float torque);

    engine::Vec3 velocityBeforeStep, spinBeforeStep;
    int currentGear = 0;
    float shiftDelay = 0.f;  // no change is taken before this time
    bool Backward = false;
    float motorRPM = 0.f;
    float wantedRPM = 0.f;
    float curTorque = 100.f;
    float powerShift = 100.f;  // the nitro's charge
    bool shifmotor = false;    // the nitro may be used
    /// The engine's efficiency by its speed, a band of `efficiencyTableStep` rpm each.
    std::array<float, 22> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.f,  1.f,  0.95f, 0.8f,
                                          0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float efficiencyTableStep = 250.f;
};

}  // namespace game
