#pragma once

#include "engine/scene/component.h"

namespace game {

/// Something that spins where it lies until the hero touches it, and then goes back to the mission pool.
class Drop : public engine::Component {
public:
    /// Degrees a second.
    float speed = 0.f;

private:
    void OnFrame() final;
    void OnTriggerEnter(engine::Collider& other) final;

    /// Comes after the drop has been returned.
    virtual void Collect() = 0;
};

class DollarMoney final : public Drop {
public:
    /// Coins.
    int amount = 0;

private:
    void Collect() override;
};

/// Worth what the spawner's settings say.
class BitCoin final : public Drop {
    void Collect() override;
};

class Health final : public Drop {
public:
    /// A share of the hero's full health.
    float amount = 0.f;

private:
    void Collect() override;
};

}  // namespace game
