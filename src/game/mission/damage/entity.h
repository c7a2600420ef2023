#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace game {

enum class EntityState { Alive, Smoke, Die };

/// The health of something that the hero can destroy. Each kind decides for itself at what health it dies, and what it
/// leaves behind.
class Entity : public engine::Component {
public:
    /// Does nothing to the dead.
    void Damaged(int dmg, bool isByTank);

    virtual void Die() { state = EntityState::Die; }
    /// Draws the consequences of a loss of health.
    virtual void UpdateState() {}
    virtual void UpdateStateByTank() {}

    bool IsDead() const { return state == EntityState::Die; }

    int health = 0;
    /// What a car's health goes back to.
    int orgHealth = 0;
    EntityState state = EntityState::Alive;
    /// Where a car started.
    engine::Vec3 orgPosition;

protected:
    /// How a person's corpse ends: it lies for `seconds`, drops money, and shortly after leaves a skeleton.
    engine::Routine Decay(float seconds);
};

}  // namespace game
