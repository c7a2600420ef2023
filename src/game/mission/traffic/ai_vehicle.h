#pragma once

#include "engine/scene/object.h"

namespace engine {
class SoundSource;
}

namespace game {

/// Who drives a car or a motorbike of the mission mode.
enum class VehicleStatus {
    EmptyOff,
    EmptyOn,  ///< nobody, but its engine runs
    AI,
    Player,
};

/// On every car and motorbike, beside its controller, with which it trades inputs and readings.
class AIVehicle final : public engine::Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;

    // For the controller
    float AIAccel = 0.f;
    float AISteer = 0.f;
    bool AIBrake = false;

    // From the controller
    bool AIActive = false;
    /// Metres a second times 2.7.
    float vehicleSpeed = 0.f;
    engine::Ref<engine::SoundSource> horn;
    /// These are for the dashboard, and are kept up only while the player drives.
    bool automaticGear = false;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.f;
    float powerShift = 0.f;
};

}  // namespace game
