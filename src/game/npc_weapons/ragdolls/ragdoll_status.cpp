/*
 * Makes the bodies of a ragdoll into hit boxes that share one health. Init puts a receiver on each
 * bone with a body; receivers scale hits, or turn hard contacts into damage, and pass them to the
 * status, which informs the wake-up component. A hit on a bone also pushes the whole ragdoll. Init
 * must come before the other calls, since it finds the root and the wake-up component, and DeInit
 * cuts the receivers' links, after which they ignore hits.
 */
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

}  // namespace

void RagdollStatus::Init(float currentHp, Object& rootObject, Character::CharacterController::Faction newFaction) {
    mainRootObject = rootObject;
    EntityManager::Instance().RegisterLivingRagdoll(*this);
    wakeUper = Self().Get<RagdollWakeUper>();
    Health.Setup(currentHp, currentHp);
    Dead = false;
    Faction = newFaction;
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    // Comes after the faction is set, because AddReceiver copies it to each bone.
    for (const Ref<Body> body : rootObject.GetAllInChildren<Body>()) AddReceiver(body->Self());
}

void RagdollStatus::AddReceiver(Object& bone) {
    Ref<RagdollDamageReciever> receiver = bone.Get<RagdollDamageReciever>();
    // Reusing a receiver keeps a bone from having two, which would both report the same contact.
    if (!receiver) receiver = bone.Add<RagdollDamageReciever>();
    damageRecievers.push_back(receiver);
    receiver->RdStatus = this;
    receiver->Faction = Faction;
    receiver->NpcShootVectorOffset = kZero;
    // Shared by all bones of this ragdoll; OnContactEnter compares it to recognise siblings.
    receiver->rootParent = Self();
    receiver->DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;

    receiver->RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource);
    // Without a sensor the bone is still registered as a receiver.
    if (!receiver->RecieverSensor) return;
    receiver->RecieverSensor->SetParent(bone);
    receiver->RecieverSensor->SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
}

void RagdollStatus::DeInit() {
    // The list is emptied before the loop, so nothing called during the teardown finds receivers
    // that are half gone. DeInit goes before Destroy to give the sensor back to the pool.
    for (const Ref<RagdollDamageReciever> receiver : std::exchange(damageRecievers, {})) {
        receiver->DeInit();
        Destroy(receiver);
    }
    rigidbodies.clear();
    EntityManager::Instance().UnregisterRagdoll(*this);
}

void RagdollStatus::CheckWakeUpAbility() {
    if (Self().IsActive()) Run(WakeUpCheck());
}

// After a first wait, it tries a wake-up once per period while any bone is still moving, and
// reports the ragdoll ready once it lies still.
Routine RagdollStatus::WakeUpCheck() {
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::IsAtRest() const {
    // One bone above the limit is enough to keep it waiting, and a speed equal to the limit counts
    // as rest. Without receivers it is at rest at once.
    return std::ranges::all_of(damageRecievers,
                               [&](Ref<RagdollDamageReciever> bone) { return bone->Magnitude() <= canNotWakeUpSpeed; });
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector);
    // For a hit on a bone, the damage already includes that bone's multiplier.
    wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    wakeUper->DeInitRagdoll(true, true);
    Dead = true;
}

const std::vector<Ref<Body>>& RagdollStatus::Rigidbodies() {
    // Collected on first use and kept until DeInit, so bodies added in between are not pushed.
    if (rigidbodies.empty()) rigidbodies = mainRootObject->GetAllInChildren<Body>();
    return rigidbodies;
}

void RagdollStatus::ApplyForce(const Body& appliedBodyPart, Vec3 force) {
    for (const Ref<Body> body : Rigidbodies()) {
        const float share = body.Pointer() == &appliedBodyPart ? ToSpecificBodyForceCounter : 1.f;
        // A velocity change ignores mass, so light and heavy bones gain the same speed; only the
        // bone that was hit gets a different share.
        body->AddForce(force * share, Push::VelocityChange);
    }
}

void RagdollStatus::Drowning(float waterDepth) {
    wakeUper->Drowning(waterDepth);
    // The check keeps a ragdoll that is already dead from going through OnDie again.
    if (!Dead) OnDie();
    for (const Ref<Body> body : mainRootObject->GetAllInChildren<Body>()) body->SetVelocity(kZero);
}

void RagdollDamageReciever::OnCreate() {
    // The first number stands for all four: -1 means that none has been looked up yet.
    if (terrainLayerNumber != -1) return;
    terrainLayerNumber = layers::Named("Terrain");
    complexStaticObjectLayerNumber = layers::Named("ComplexStaticObject");
    staticObjectLayerNumber = layers::Named("SimpleStaticObject");
    WaterLayerNumber = layers::Named("Water");
}

void RagdollDamageReciever::OnStart() {
    rigidBody = Self().Get<Body>();
    Health.Setup();
    Dead = false;
}

Body& RagdollDamageReciever::BodyPartRigidbody() const {
    // The field is filled in OnStart, and the lookup serves callers that come before it.
    return rigidBody ? *rigidBody : *Self().Get<Body>();
}

float RagdollDamageReciever::Magnitude() const {
    return BodyPartRigidbody().Speed();
}

void RagdollDamageReciever::KnockDown() {
    const Ref<RagdollWakeUper> wakeUper = rootParent ? rootParent->Get<RagdollWakeUper>() : nullptr;
    // Does nothing to a ragdoll that is already down, or to a bone with no wake-up component at
    // its root.
    if (wakeUper && wakeUper->CurrentState != RagdollState::Ragdolled) wakeUper->SetRagdollWakeUpStatus(false);
}

void RagdollDamageReciever::DeInit() {
    PoolManager::Instance()->ReturnToPool(std::exchange(RecieverSensor, nullptr));
    // From here on, OnHit and OnContactEnter return at once.
    RdStatus = nullptr;
}

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector) {
    const Ref<RagdollStatus> status = RdStatus;  // a killing hit clears the field
    if (!status) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector);
    // The push uses the damage before the multiplier, and caps it, so a hit on the head harms
    // differently but throws no harder than the same hit elsewhere.
    status->ApplyForce(BodyPartRigidbody(),
                       Normalized(hitVector) * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
}

void RagdollDamageReciever::OnContactEnter(const Contact& contact) {
    if (!RdStatus) return;
    const Object& other = contact.other.Self();
    // Bones of one ragdoll knock against each other as it falls, and that must not cost health.
    if (const auto bone = other.Get<RagdollDamageReciever>(); bone && bone->rootParent == rootParent) return;
    const int layer = other.Layer();
    const bool isScenery =
        layer == terrainLayerNumber || layer == staticObjectLayerNumber || layer == complexStaticObjectLayerNumber;
    // Scenery harms only a ragdoll that is fully down; contacts with other objects count in any
    // state.
    if (isScenery && rootParent->Get<RagdollWakeUper>()->CurrentState != RagdollState::Ragdolled) return;

    // Goes straight to the status with the impact speed as damage, so neither the bone's
    // multiplier nor the push of OnHit applies.
    if (const float impact = contact.ImpactSpeed(); std::abs(impact) >= kKnockSpeed)
        RdStatus->OnHit(DamageType::Collision, nullptr, impact, contact.Point(), Normalized(contact.Normal()));
}

}  // namespace KavoGame::Enemy
