#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Wheel;
}

namespace KavoGame::Vehicle {

class DrivableVehicle;
class VehicleController;

/// The wheels that steer. On a two-wheeler the first is the front wheel.
class SteeringWheels final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Wheel>> Wheels;
};

/// Beside a wheel: puts its model where the wheel is.
class SimpleWheelController final : public engine::Component {
public:
    /// Left empty, it is the first child.
    engine::Ref<engine::Object> WheelModel;
    /// With both of these the model stays at the point, and only rises and falls with the wheel.
    bool IsBikeWheel = false;
    engine::Ref<engine::Object> WheelPoint;

private:
    void OnFrame() override;

    engine::Ref<engine::Wheel> wheel;
    engine::Ref<engine::Object> model;  // WheelModel, or else the first child
};

/// Makes the contacts of a body of its own, such as a turret, count as the vehicle's.
class ContactRerouting final : public engine::Component {
public:
    engine::Ref<DrivableVehicle> Reciever;

private:
    void OnContactEnter(const engine::Contact& contact) override;
};

/// A trigger at the height of a rider's head, and a direct child of the two-wheeler. Whatever it touches while it is
/// enabled throws the player off.
class BikeTrigger final : public engine::Component {
public:
    static inline int collisionSensorLayerNumber = -1;

    /// For the ride that has just begun.
    void Init();

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<VehicleController> controller;
};

}  // namespace KavoGame::Vehicle
