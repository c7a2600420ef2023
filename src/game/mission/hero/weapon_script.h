#pragma once

#include "engine/scene/component.h"

namespace game {

/// A thrown blade, which spins until its trigger meets a building and sticks there.
class WeaponScript final : public engine::Component {
public:
    bool activated = false;
    /// Degrees a second about its own z axis.
    float rotationSpeed = 0.f;

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
