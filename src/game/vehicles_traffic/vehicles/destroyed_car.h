#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Body;
}

namespace KavoGame::Vehicle {

/// A pooled wreck whose wheels fly off.
class DestroyedCar final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Body>> LeftWheels;
    std::vector<engine::Ref<engine::Body>> RightWheels;
    float WheelPushStrength = 10.f;  ///< newtons, for one step

    /// Throws the wheels off, once it has been placed.
    void Init();
    /// After that many seconds it gathers its wheels and goes back to the pool.
    void DeInitWithDelay(float delay) { Run(DeInit(delay)); }

private:
    struct StartedTranform {
        engine::Ref<engine::Object> Object;
        engine::Vec3 LocalPosition;
        engine::Quat LocalRotation;
    };

    void ThrowOff(const std::vector<engine::Ref<engine::Body>>& wheels, engine::Vec3 direction);
    engine::Routine DeInit(float delay);

    std::vector<StartedTranform> startedTranforms;  // of the wheels that are off
};

}  // namespace KavoGame::Vehicle
