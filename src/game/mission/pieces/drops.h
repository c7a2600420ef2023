#pragma once

#include "engine/scene/object.h"

namespace game {

/// Something that spins where it lies until the hero touches it, and then goes back to the mission pool.
class Drop : public engine::Component {
public:
    /// Degrees a second.
    float speed = 0.f;

protected:
    /// Returns it to the pool.
    void PutAway() { m_Transform->SetActive(false); }

private:
    void OnCreate() final { m_Transform = Self(); }
    void OnFrame() final;
    void OnTriggerEnter(engine::Collider& other) final;

    /// Returns the drop when it is done.
    virtual void Collect() = 0;

    engine::Ref<engine::Object> m_Transform;
    engine::Vec3 vt;  // this frame's turn, in degrees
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
public:
    /// Authored like the others', but its worth is the spawner's.
    int amount = 0;

private:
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
