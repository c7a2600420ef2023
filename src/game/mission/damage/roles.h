#pragma once

#include "engine/math/vector.h"

// What the hero, the vehicles and the entities ask of the components that they find on a person.
namespace game {

/// Can be run over.
class ICrashable {
public:
    /// `velocity` is the vehicle's.
    virtual void Crashable(engine::Vec3 velocity, bool notPlayerKill) = 0;

protected:
    ~ICrashable() = default;
};

/// A walker that minds what the hero does to it.
class IHuman {
public:
    virtual void Attacked() = 0;
    /// The hero's sensor has begun, or ceased, to touch it.
    virtual void DoSensor() = 0;
    virtual void EndSensor() = 0;

protected:
    ~IHuman() = default;
};

/// The mind of a `ZombieEntity`.
class IEnemyDie {
public:
    virtual void Die(bool notKillByPlayer) = 0;

protected:
    ~IEnemyDie() = default;
};

/// The mind of an enemy with an `EnmyDamage`.
class IFighter {
public:
    virtual void Die() = 0;

protected:
    ~IFighter() = default;
};

}  // namespace game
