#include "game/npc_weapons/ragdolls/ragdoll_status.h"

#include "engine/physics/physics.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"

namespace KavoGame::Enemy {
namespace {

using namespace engine;
using Character::Extras::EntityManager;
using GlobalComponent::PoolManager;

// Metres a second.
constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
constexpr float CanNotWakeUpSpeedNpc = 0.1f;
constexpr float kHarmfulImpact = 6.f;

constexpr float CheckWakeUpAbilityPeriod = 1.f;  // seconds
constexpr std::string_view HeadName = "head";
constexpr float ToSpecificBodyForceCounter = 1.5f;
// A hit's damage, up to the first, over the second is the speed that it gives.
constexpr float MaxVelocityCounter = 15.f;
constexpr float AppliedForceReducer = 5.f;

bool IsScenery(const Object& object) {
    return Cached([] {
               return layers::Mask({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
           })
        .Contains(object.Layer());
}

}  // namespace

void RagdollStatus::Init(float currentHp, Object& rootObject, Character::CharacterController::Faction newFaction) {
    mainRootObject = rootObject;
    EntityManager::Instance().RegisterLivingRagdoll(*this);
    wakeUper = Self().Get<RagdollWakeUper>();
    Health.Setup(currentHp, currentHp);
    Dead = false;
    Faction = newFaction;
    for (const Ref<Body> body : rootObject.GetAllInChildren<Body>()) AddReceiver(body->Self());
}

void RagdollStatus::AddReceiver(Object& bone) {
    Ref<RagdollDamageReciever> receiver = bone.Get<RagdollDamageReciever>();
    if (!receiver) receiver = bone.Add<RagdollDamageReciever>();
    damageRecievers.push_back(receiver);
    receiver->RdStatus = this;
    receiver->Faction = Faction;
    receiver->NpcShootVectorOffset = kZero;
    receiver->rootParent = Self();
    receiver->DamageMultiplier = bone.Name() == HeadName ? HeadDamageReciever::HeadDamageMultiplier : 1.f;

    receiver->RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource);
    if (!receiver->RecieverSensor) return;
    receiver->RecieverSensor->SetParent(bone);
    receiver->RecieverSensor->SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
}

void RagdollStatus::DeInit() {
    for (const Ref<RagdollDamageReciever> receiver : std::exchange(damageRecievers, {})) {
        receiver->DeInit();
        Destroy(receiver);
    }
    EntityManager::Instance().UnregisterRagdoll(*this);
}

void RagdollStatus::CheckWakeUpAbility() {
    if (Self().IsActive()) Run(WakeUpCheck());
}

Routine RagdollStatus::WakeUpCheck() {
    co_await Seconds(CheckWakeUpAbilityPeriod);
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::IsAtRest() const {
    const float canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    return std::ranges::all_of(damageRecievers,
                               [&](Ref<RagdollDamageReciever> bone) { return bone->Magnitude() <= canNotWakeUpSpeed; });
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector);
    wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    wakeUper->DeInitRagdoll(true, true);
    Dead = true;
}

void RagdollStatus::ApplyForce(const Body& appliedBodyPart, Vec3 force) {
    for (const Ref<Body> body : mainRootObject->GetAllInChildren<Body>()) {
        const float share = body.Pointer() == &appliedBodyPart ? ToSpecificBodyForceCounter : 1.f;
        body->AddForce(force * share, Push::VelocityChange);
    }
}

void RagdollStatus::Drowning(float waterDepth) {
    wakeUper->Drowning(waterDepth);
    if (!Dead) OnDie();
    for (const Ref<Body> body : mainRootObject->GetAllInChildren<Body>()) body->SetVelocity(kZero);
}

Body& RagdollDamageReciever::BodyPartRigidbody() const {
    return *Self().Get<Body>();
}

float RagdollDamageReciever::Magnitude() const {
    return BodyPartRigidbody().Speed();
}

void RagdollDamageReciever::KnockDown() {
    if (RdStatus) rootParent->Get<RagdollWakeUper>()->SetRagdollWakeUpStatus(false);
}

void RagdollDamageReciever::DeInit() {
    PoolManager::Instance()->ReturnToPool(std::exchange(RecieverSensor, nullptr));
    RdStatus = nullptr;
}

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector) {
    const Ref<RagdollStatus> status = RdStatus;  // a killing hit clears the field
    if (!status) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector);
    status->ApplyForce(BodyPartRigidbody(),
                       Normalized(hitVector) * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
}

void RagdollDamageReciever::OnContactEnter(const Contact& contact) {
    if (!RdStatus) return;
    const Object& other = contact.other.Self();
    if (const auto bone = other.Get<RagdollDamageReciever>(); bone && bone->rootParent == rootParent) return;
    if (IsScenery(other) && rootParent->Get<RagdollWakeUper>()->CurrentState != RagdollState::Ragdolled) return;

    if (const float impact = std::abs(contact.ImpactSpeed()); impact >= kHarmfulImpact)
        RdStatus->OnHit(DamageType::Collision, nullptr, impact, contact.Point(), Normalized(contact.Normal()));
}

}  // namespace KavoGame::Enemy
