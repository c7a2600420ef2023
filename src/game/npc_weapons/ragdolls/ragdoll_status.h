#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/character/hit_entity.h"

namespace engine {
class Body;
}

namespace KavoGame::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// The health of somebody who lies as a ragdoll, beside its `RagdollWakeUper`.
class RagdollStatus final : public Character::CharacterController::HitEntity {
public:
    /// A small sensor, of which each bone gets one from the pool.
    engine::Template BoneSource;

    /// Gives each body at or below `rootObject` a receiver.
    void Init(float currentHp, engine::Object& rootObject, Character::CharacterController::Faction newFaction);
    void DeInit();
    /// Looks once a second whether the body has come to rest, and then has it get up.
    void CheckWakeUpAbility();
    /// Changes the velocity of every bone by `force`, and that of `appliedBodyPart` by more.
    void ApplyForce(const engine::Body& appliedBodyPart, engine::Vec3 force);
    /// It dies, and floats at that height.
    void Drowning(float waterDepth);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    /// The registry hears only of the humanoid's death.
    void OnDie() override;

private:
    void AddReceiver(engine::Object& bone);
    bool IsAtRest() const;
    engine::Routine WakeUpCheck();

    engine::Ref<RagdollWakeUper> wakeUper;
    engine::Ref<engine::Object> mainRootObject;
    std::vector<engine::Ref<RagdollDamageReciever>> damageRecievers;
};

/// On each bone of a ragdoll: passes hits and hard knocks on to its status.
class RagdollDamageReciever final : public Character::CharacterController::HitEntity {
public:
    /// Empty once the ragdoll has ended.
    engine::Ref<RagdollStatus> RdStatus;
    engine::Ref<engine::Object> RecieverSensor;
    /// The object of the status.
    engine::Ref<engine::Object> rootParent;
    float DamageMultiplier = 1.f;

    engine::Body& BodyPartRigidbody() const;
    /// The bone's speed.
    float Magnitude() const;
    /// Puts its ragdoll down again if that is getting up.
    void KnockDown();
    void DeInit();

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    void OnDie() override {}

private:
    void OnCreate() override { Health.Setup(); }
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace KavoGame::Enemy
