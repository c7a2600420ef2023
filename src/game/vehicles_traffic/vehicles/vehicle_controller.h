#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/vehicle_type.h"

namespace engine {
class Body;
class SoundSource;
}  // namespace engine

namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::Character::Modes {
class CameraMode;
}

namespace KavoGame::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

/// Drives a vehicle by the player's controls. The vehicle takes one from the pool for each ride and carries it as a
/// child; it brings the detailed model, the panel of controls and the camera with it.
class VehicleController : public engine::Component {
public:
    static constexpr engine::Symbol SteerAxeName = "Horizontal";
    static constexpr engine::Symbol ThrottleAxeName = "Vertical";

    engine::Ref<Character::Modes::CameraMode> CameraMode;
    engine::Ref<engine::SoundSource> EngineAudioSource;
    engine::Ref<engine::SoundSource> BrakeAudioSource;
    /// The copy of the model record for this ride, if the vehicle has one.
    engine::Ref<Vehicle::VehicleSpecific> VehicleSpecific;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }

    virtual void Init(Vehicle::DrivableVehicle& vehicle);
    /// Ends the ride, with nobody to tell.
    virtual void DeInit() {
        DeInit({*this, [] {}});
    }
    /// Ends the ride. `callbackAfterDeInit` is called once it has let go of the vehicle, which may be later.
    virtual void DeInit(engine::Delegate<> callbackAfterDeInit);
    /// Lets go now of a vehicle that has been left.
    virtual void FinishDeInit();

    /// Brakes, or with `inMoment` stops dead.
    virtual void StopVehicle(bool /*inMoment*/) {}
    /// Sparks from a scrape.
    virtual void Particles(const engine::Contact&) {}
    virtual void EnableEngine() {}
    virtual void DisableEngine() {}
    /// False when there is no climbing out in the usual way.
    virtual bool EnabledToExit() const { return true; }
    /// Throws a rider off.
    virtual void DropFrom() {}

protected:
    /// Stamina and health come back at the wheel too.
    void OnStep() override;
    /// Chooses among the camera's sets of parameters.
    void SetCameraConfig(engine::Symbol name) const;
    /// The rest of an ended ride is left to `FinishDeInit`.
    void BeginDeInit(engine::Delegate<> callbackAfterDeInit);

    engine::Ref<Character::CharacterController::Player> player;
    engine::Ref<Vehicle::DrivableVehicle> DrivableVehicle;
    engine::Ref<engine::Body> MainRigidbody;
    engine::Vec3 primordialCenterOfMass;
    bool IsInitialized = false;

private:
    void SetCameraFollowTarget(Vehicle::DrivableVehicle& vehicle) const;
    void StartEngineSound() const;

    engine::Delegate<> deInitAction;
};

}  // namespace KavoGame::Vehicle
