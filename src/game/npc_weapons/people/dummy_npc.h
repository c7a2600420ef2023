#pragma once

#include <optional>
#include <string>

#include "game/npc_weapons/people/npc.h"

namespace engine {
class Animator;
}

namespace KavoGame::Enemy {

class DummyNPCStatus;

/// A trigger volume in front of a pedestrian, who waits until it has been clear for a moment.
class DummyNPCSensor final : public engine::Component {
public:
    bool CanMove() const { return counter <= 0.f; }

private:
    void OnTriggerStay(engine::Collider&) override { counter = 1.f; }
    void OnFrame() override;

    float counter = 0.f;  // seconds
};

/// On an armed NPC: what it carries on its arms, whoever's model it has. Either may be empty.
class SpecificStuff final : public engine::Component {
public:
    engine::Ref<engine::Object> RightArmStuff;
    engine::Ref<engine::Object> LeftArmStuff;
};

/// A cheap passer-by, who only turns towards a point and walks. The moment that anything happens to it, it swaps itself
/// for an armed `NPC` from the pool, which takes over its model, health and faction until it goes back there.
///
/// It works only when it has been taken from the pool.
class DummyNPC final : public engine::Component,
                       public GlobalComponent::IInitable,
                       public Character::CharacterController::IAlarmable {
public:
    using HitEntity = Character::CharacterController::HitEntity;

    /// An armed NPC without a model.
    engine::Template SmartNpc;
    engine::Ref<engine::Object> RootModel;
    /// Bones.
    engine::Ref<engine::Object> Head;
    engine::Ref<engine::Object> RightArm;
    engine::Ref<engine::Object> LeftArm;
    /// The first one below unless it is authored.
    engine::Ref<DummyNPCSensor> ObstacleSensor;
    /// Metres.
    float StoppingDistance = 1.f;
    float RotateSpeed = 1.f;
    /// What its armed NPC is given.
    Character::CharacterController::ActionType ActionType = Character::CharacterController::ActionType::Coward;
    float SprintDurationTime = 2.f;
    /// Labels for whoever sets it up; the game reads neither.
    std::string CreateLinks;
    std::string MakeSmartNpc;

    /// Metres: the head's hit box, whichever body it serves.
    static constexpr float headDamageRecieverRadius = 0.2f;

    void Init() override;
    void DeInit() override;

    void SetMovePoint(engine::Vec3 position) { movePoint = position; }
    bool IsMoving() const { return isMoving; }
    Character::CharacterController::Faction GetNpcFaction() const;

    void OnAlarm(HitEntity& disturber) override { InitSmartNpc(false, disturber, true); }
    /// The swap. It does nothing to one that is swapped or lies in the pool, or when no armed NPC is to be had.
    /// `initiator` is whom the NPC turns against; with `destroyPedestrian` it is done with its walk for good.
    void InitSmartNpc(bool initAsRagdoll, engine::Ref<HitEntity> initiator, bool destroyPedestrian);
    /// The armed NPC's object; empty unless it is swapped.
    engine::Ref<engine::Object> GetSmartNpcInstant() const { return smartNPCInstant; }
    engine::Ref<engine::Object> GetCurrentSmartNpc() const { return smartNPCInstant; }
    /// Wakes the armed NPC that it has become.
    void Activator();

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    void AddHeadHitBox();
    void AdoptSkeleton();
    void TurnTowards(engine::Vec3 point);
    void LeaveIfFarAway();

    void HideInside(engine::Object& npc);
    void HandOverBody(Character::CharacterController::Human& body);
    void HandOverMind(Character::CharacterController::Human& body);
    void StartMind(Character::CharacterController::Human& body);
    void Enter(Character::CharacterController::Human& body, bool asRagdoll);
    void DeInitSmartNpc(engine::Object& npc);

    engine::Ref<DummyNPCStatus> dummyStatus;
    engine::Ref<engine::Animator> animator;
    engine::Ref<HeadDamageReciever> headDamageReciever;
    engine::Ref<engine::Object> smartNPCInstant;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { LeaveIfFarAway(); }, 1.f};
    std::optional<engine::Vec3> movePoint;  // without one it stands, wherever it is put
    bool isMoving = false;
    bool isWorking = false;  // out of the pool
};

/// A pedestrian's health. Whatever harms it makes the pedestrian swap.
class DummyNPCStatus final : public Character::CharacterController::Human {
public:
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;

private:
    void OnCreate() override;
    void OnDieSpecific() override;
    /// Never: it is its armed NPC that falls.
    engine::Ref<engine::Object> ReplaceOnRagdoll(bool, bool) override { return nullptr; }
    void OnCollisionSpecific(const engine::Contact& contact) override;

    engine::Ref<DummyNPC> npcController;
};

}  // namespace KavoGame::Enemy
