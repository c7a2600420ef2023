#pragma once

#include "game/mission/enemies/walker.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DriveVehicle;

/// A gunman or a police officer. Its shots are only the events of its attack clip, so they cannot miss.
class EnemyGunAI final : public Townsman {
public:
    EnemyGunAI() { Listen("MuzzleEffect", &EnemyGunAI::MuzzleEffect); }

    float speedWalkEnemy = 0.f;  // m/s
    float speedWalkCivil = 0.f;
    engine::Ref<engine::ParticleEmitter> muzzle;

private:
    void OnStart() override;
    float WalkingSpeed() const override { return IsHostile() ? speedWalkEnemy : speedWalkCivil; }
    float DetectRangeAtRest() const override;
    bool CanHurtHero() const override;
    void DmgPlayer() override;

    void MuzzleEffect();

    /// How the hero sits in a vehicle, if it does.
    engine::Ref<DriveVehicle> playerDriver;
};

/// A zombie. In the free mode it starts out harmless.
class ZombieAI final : public Townsman {
public:
    void Attacked() override;

    float speedWalk = 0.f;  // m/s
    /// How many attack states are numbered "Attack1" and on; 0 for a single "Attack".
    int countAnimAttack = 0;
    /// Shown while it is hostile; may be empty.
    engine::Ref<engine::Object> objActiveEnemy;

private:
    void OnStart() override;
    float WalkingSpeed() const override { return speedWalk; }
    engine::Symbol ChooseAttack() const override { return AnyAttackOf(countAnimAttack); }
};

/// A pedestrian who always goes for the hero, and whose death the police ignore.
class CivilAI final : public Walker {
public:
    float speedWalk = 0.f;  // m/s
    /// As for `ZombieAI`.
    int countAnimAttack = 0;

private:
    float WalkingSpeed() const override { return speedWalk; }
    engine::Symbol ChooseAttack() const override { return AnyAttackOf(countAnimAttack); }
};

}  // namespace game
