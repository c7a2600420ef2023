#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Vehicle {

class Autopilot;

/// A box trigger below an `Autopilot`, which it tells of all that is inside.
class CollisionTrigger final : public engine::Component {
public:
    /// The first three lie side by side before the car. The blocking ones lie beyond its flanks.
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };
    static constexpr std::size_t kSensorCount = 5;

    Sensor SensorType = Sensor::Front;

private:
    void OnCreate() override { FindAutopilot(); }
    void OnFrame() override { FindAutopilot(); }
    void OnTriggerStay(engine::Collider& other) override;
    void FindAutopilot();

    engine::Ref<Autopilot> autopilot;
};

}  // namespace KavoGame::Vehicle
