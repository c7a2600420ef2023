#pragma once

#include "game/mission/damage/entity.h"

namespace game {

/// What both kinds of car share.
class ExplodingCar : public Entity {
public:
    /// The car's root.
    engine::Ref<engine::Object> parent;
    /// Which of the spawner's wrecks it leaves.
    int indexTrash = 0;

protected:
    void Explode();
};

/// A car of the free mode's traffic. Badly hurt, it burns and bolts, and blows up a little later.
class CarEntity final : public ExplodingCar {
public:
    void Die() override;
    void UpdateState() override;
    void UpdateStateByTank() override { UpdateState(); }

private:
    void OnCreate() override { orgHealth = health; }
    /// A reused car has its health again, but keeps its state.
    void OnEnable() override { health = orgHealth; }
    void OnStart() override;

    engine::Routine Burn();

public:
    /// Whether it is a motorbike.
    bool isMotor = false;
};

/// A car that a mission wants destroyed. Its task marker goes on `parent`.
class CarMissionExplore final : public ExplodingCar {
public:
    void Die() override;
    void UpdateState() override;

private:
    void OnCreate() override { orgHealth = health; }
};

}  // namespace game
