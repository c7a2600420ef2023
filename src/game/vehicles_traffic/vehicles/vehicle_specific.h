#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/core/pool/initable.h"
#include "game/vehicles_traffic/vehicles/vehicle_list.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace KavoGame::Vehicle {

/// The record of one model of vehicle, on the root of a template. Its values are read from the template; a pooled copy
/// is the detailed model that stands in for the simple one while the player drives.
class VehicleSpecific : public engine::Component {
public:
    VehicleList Name = VehicleList::None;
    /// The driver's poses, seated and slumped. Each holds "metarig/hips" and the other bones of a humanoid.
    engine::Ref<engine::Object> Skeleton;
    engine::Ref<engine::Object> SkeletonDead;
    /// Metres. The length is also the room that it needs to be spawned.
    float MaxLength = 3.f;
    float MaxHeight = 2.f;
    float MaxWidth = 2.5f;
    /// The player cannot be shot in it.
    bool IsArmored = false;
    bool HasRadio = true;
    /// Seconds that it takes to drag its driver out.
    float forceGetOutAnimationLength = 3.f;

    /// How traffic drives it. The player's controllers have values of their own.
    int PullForce = 300'000;
    int EngineTorque = 10'000;
    int RotateForce = 10'000;
    float BrakeTorque = 50.f;
    int SteerMaxAngle = 60;

    /// From the vehicle to where a quest's arrow floats.
    engine::Vec3 ArrowPosOffset;
};

/// The record of a model with an engine.
class CarSpecific : public VehicleSpecific, public GlobalComponent::IInitable {
public:
    using Clip = engine::Asset<engine::SoundClip>;

    static constexpr engine::Symbol LeftDoorOpenTrigger = "LeftOpen";
    static constexpr engine::Symbol RightDoorOpenTrigger = "RightOpen";
    static constexpr engine::Symbol EnterInCarAnimatorBool = "EnterInCar";

    /// Of the doors.
    engine::Ref<engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3.f;  ///< seconds
    float PitchOffset = 0.f;
    std::vector<engine::Ref<engine::Object>> Taillights;
    Clip GearShiftSound;
    /// One for each gear; the last serves all higher ones.
    std::vector<Clip> EngineSounds;
    Clip BrakeSound;
    /// These take the colour of the player's vehicle.
    std::vector<engine::Ref<engine::Renderer>> BodyRenderers;

    void Init() override;
    /// Shuts its doors.
    void DeInit() override;

    /// Plays the animation that `doorTrigger` starts, if it has an animator.
    void SwingDoor(engine::Symbol doorTrigger, bool isGettingIn) const;
};

class MotorcycleSpecific final : public CarSpecific {
public:
    /// Seconds between two corrections of the rider's pose.
    static constexpr float IKDriverUpdateTime = 3.f;

    /// Stands in for the player's own model during the ride.
    engine::Ref<engine::Object> DriverModel;
    /// The handlebar, and the degrees by which it turns about its own z at full lock.
    engine::Ref<engine::Object> Helm;
    float HelmAngle = 40.f;
    /// Where the fork holds the front wheel.
    engine::Ref<engine::Object> FrontWheelPoint;

    void Init() override;
    void DeInit() override { SeatRider(); }

private:
    engine::Routine KeepRiderSeated();
    void SeatRider() const;
};

/// The clips that a vehicle's engine plays.
class VehicleSound final : public engine::Component {
public:
    CarSpecific::Clip GearShiftSound;
    std::vector<CarSpecific::Clip> EngineSounds;
};

}  // namespace KavoGame::Vehicle
