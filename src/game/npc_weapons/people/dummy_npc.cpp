/*
 * Walks a pedestrian towards its move point and, when it is hit, knocked over, alarmed or killed,
 * swaps it for an armed NPC from the pool. InitSmartNpc hides the pedestrian beneath the NPC and
 * lends it the model, health, faction and head hit box; DeInitSmartNpc takes back the model, the
 * hit box and the health that is left. The latter runs before the NPC returns to the pool, or from
 * DeInit if the pedestrian goes first. While smartNPCInstant is set the swap is in force, and a
 * second one is refused.
 */
#include "game/npc_weapons/people/dummy_npc.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/find_missing.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/traffic/traffic_pedestrtian.h"

namespace KavoGame::Enemy {
namespace {

using namespace engine;
using namespace Character::CharacterController;
using GlobalComponent::PoolManager;

constexpr Symbol kActivator = "Activator";

// The NPC must have a SpecificStuff. Each prop keeps its local pose, so it sits on any holder at
// the same offset.
void MoveProps(const Object& npc, Ref<Object> leftHolder, Ref<Object> rightHolder) {
    const SpecificStuff& stuff = *npc.Get<SpecificStuff>();
    if (stuff.LeftArmStuff) stuff.LeftArmStuff->SetParent(leftHolder, Keep::LocalPose);
    if (stuff.RightArmStuff) stuff.RightArmStuff->SetParent(rightHolder, Keep::LocalPose);
}

/// Bones are found by name, so the model goes before anything else that may bear one of their names.
void MoveModel(Object& model, Object& wearer) {
    model.SetParent(wearer, Keep::LocalPose);
    model.SetSiblingIndex(0);
}

}  // namespace

// OnTriggerStay puts the counter back to 1 while something is inside, so the way counts as clear a
// second after the last contact.
void DummyNPCSensor::OnFrame() {
    if (counter > 0.f) counter -= time::Delta();
}

// As a pedestrian

void DummyNPC::OnCreate() {
    if (!SmartNpc) log::Error("SmartNPC is not set!");
    // The steps below use animator and dummyStatus, so these must be found first.
    game::FindMissing(Self(), ObstacleSensor, animator, dummyStatus);
    if (Head) AddHeadHitBox();
    AdoptSkeleton();
    dummyStatus->SetRootModel(RootModel);
    if (SmartNpc) PoolManager::Instance()->InitPoolingPrefab(SmartNpc);
}

void DummyNPC::AddHeadHitBox() {
    headDamageReciever = Head->Get<HeadDamageReciever>();
    if (!headDamageReciever) headDamageReciever = Head->Add<HeadDamageReciever>();
    // The collider has to exist before Init, which sets the radius and the trigger flag only on
    // one that it finds.
    if (!Head->Get<SphereCollider>()) Head->Add<SphereCollider>();
    headDamageReciever->Init(*dummyStatus, headDamageRecieverRadius);
}

void DummyNPC::AdoptSkeleton() {
    for (const Ref<Animator> donor : Self().GetAllInChildren<Animator>()) {
        // The pedestrian's own animator may be in the list, and must not be destroyed as a donor.
        // Only the first other one is used.
        if (donor == animator) continue;
        animator->SetSkeleton(donor->GetSkeleton());
        return Destroy(donor);
    }
}

void DummyNPC::Init() {
    isWorking = true;
    // Without it, a pedestrian put somewhere after leaving the pool would walk back to where the pool kept it.
    movePoint.reset();
}

void DummyNPC::DeInit() {
    isWorking = false;
    if (smartNPCInstant) DeInitSmartNpc(*smartNPCInstant);
    animator->Rebind();
}

Faction DummyNPC::GetNpcFaction() const {
    return dummyStatus->Faction;
}

void DummyNPC::OnStep() {
    if (isWorking) slowUpdateProc.ProceedOnFixedUpdate();
}

void DummyNPC::LeaveIfFarAway() {
    if (!GlobalComponent::SectorManager::Instance().IsInActiveSector(Self().Position()))
        PoolManager::Instance()->ReturnToPool(*this);
}

void DummyNPC::OnFrame() {
    if (!isWorking) return;
    // An obstacle or arrival stops the walk but not the turning below.
    isMoving = movePoint && Distance(Self().Position(), *movePoint) > StoppingDistance && ObstacleSensor->CanMove();
    if (movePoint) TurnTowards(*movePoint);
    animator->SetBool("Walk", isMoving);
}

void DummyNPC::TurnTowards(Vec3 point) {
    const Vec3 way = Normalized(Flat(point - Self().Position()));
    // Dividing the turn by this share keeps its speed roughly even: at RotateSpeed 1 and 0.02 s it
    // turns 3.6 degrees from 180 (0.02 of the way) and also from 90 (0.04). Close to the goal the
    // share is capped at 1, which ends the turn exactly.
    const float astray = 0.5f - 0.5f * Dot(way, Self().Forward());  // 1 with its back to the point
    // On top of the point there is no direction to face, and when it already faces the point the
    // division below would be by zero.
    if (way == kZero || astray <= 0.f) return;
    Self().SetRotation(
        Slerp(Self().Rotation(), LookRotation(way), std::min(1.f, RotateSpeed * time::Delta() / astray)));
}

// The swap

void DummyNPC::InitSmartNpc(bool initAsRagdoll, Ref<HitEntity> initiator, bool destroyPedestrian) {
    if (smartNPCInstant || !isWorking || !SmartNpc) return;
    PoolManager& pool = *PoolManager::Instance();
    // Taken first, because without an armed NPC to be had the pedestrian must stay as it is.
    smartNPCInstant = pool.GetFromPool(SmartNpc);
    if (!smartNPCInstant) return;
    if (const auto walker = Self().GetInChildren<Traffic::TrafficPedestrtian>(); walker && destroyPedestrian)
        Traffic::TrafficManager::Instance().TrafficPedestrtianAttacked(*walker);

    Human& body = *smartNPCInstant->Get<Human>();
    HideInside(body.Self());
    HandOverBody(body);
    // However the NPC comes to leave, the pedestrian gets its model back before the pool has the
    // NPC.
    pool.AddBeforeReturnEvent(smartNPCInstant, {*this, &DummyNPC::DeInitSmartNpc});
    // HandOverBody has put the model under the body by now, so its bones can be found there by
    // name.
    body.Self().Get<Animator>()->SetSkeleton(animator->GetSkeleton());
    HandOverMind(body);
    // Init copies the faction as well, so it must follow HandOverBody, which sets it on the body.
    if (headDamageReciever) headDamageReciever->Init(body, headDamageRecieverRadius);
    MoveProps(body.Self(), LeftArm, RightArm);
    StartMind(body);
    if (initiator) body.OnHitAlarm(*initiator);
    Enter(body, initAsRagdoll);
}

void DummyNPC::HideInside(Object& npc) {
    // An inactive pedestrian also ignores hits in DummyNPCStatus::OnHit. As a child of the NPC it
    // is carried along, and so reappears where the NPC ends up.
    Self().SetActive(false);
    npc.SetActive(false).SetPositionAndRotation(Self().Position(), Self().Rotation()).SetActive(true);
    npc.SetParent(FactionsManager::Instance().Self());
    Self().SetParent(npc);
}

void DummyNPC::HandOverBody(Human& body) {
    MoveModel(*RootModel, body.Self());
    // A pedestrian with 40 of 100 left becomes an NPC with 40 of 100; the swap does not heal.
    body.Health.Setup(dummyStatus->Health.Current, dummyStatus->Health.Max);
    body.SetRootModel(RootModel);
    body.Ragdoll = dummyStatus->Ragdoll;
    body.LastDamage = dummyStatus->LastDamage;
    body.LastHitVector = dummyStatus->LastHitVector;
    body.Faction = dummyStatus->Faction;
    body.AudioInitialize();
}

void DummyNPC::HandOverMind(Human& body) {
    // These are set before StartMind, whose calls then find them in place.
    NPC& mind = *body.Self().Get<NPC>();
    mind.IsAggessive = true;
    mind.dummyNpc = this;
    mind.NpcActionType = ActionType;
    mind.SprintDurationTime = SprintDurationTime;
}

void DummyNPC::StartMind(Human& body) {
    NPC& mind = *body.Self().Get<NPC>();
    body.InitializationWithoutHPAndAnimator();
    body.animController->InicializeWithoutDestroyChildAnimator();
    body.weaponController->Initialization();
    mind.Initialization();
}

void DummyNPC::Enter(Human& body, bool asRagdoll) {
    if (asRagdoll) {
        const bool fell = static_cast<bool>(body.ReplaceOnRagdoll(!dummyStatus->Dead, false));
        // Without it, a pedestrian killed outright would stand up again as an armed NPC without health.
        if (dummyStatus->Dead && !fell) PoolManager::Instance()->ReturnToPool(body);
        return;
    }
    // The NPC stays hidden for about one frame, until Activator wakes it.
    body.Self().SetActive(false);
    CallAfter(kActivator, time::Delta(), [this] { Activator(); });
}

void DummyNPC::Activator() {
    // Without it, an armed NPC that left within a frame of the swap would bring the game down as it was due to appear.
    if (smartNPCInstant) smartNPCInstant->SetActive(true);
}

void DummyNPC::DeInitSmartNpc(Object& npc) {
    // The model and the pedestrian both leave the NPC first, or they would go into the pool
    // beneath it.
    MoveModel(*RootModel, Self());
    Self().SetParent(npc.Parent());

    Human& body = *npc.Get<Human>();
    // Wounds taken as an armed NPC stay with the pedestrian. The value is read before the body is
    // shut down.
    dummyStatus->Health.Current = body.Health.Current;
    body.DeInit();
    if (headDamageReciever) headDamageReciever->Init(*dummyStatus, headDamageRecieverRadius);
    // The props return to the NPC itself, as the arms that held them belong to the pedestrian's
    // model.
    MoveProps(npc, npc, npc);
    // Emptied before the return to the pool below, so that a DeInit which follows does not undo
    // the swap twice.
    smartNPCInstant = nullptr;
    animator->Rebind();

    // Only an NPC that has calmed down switches its pedestrian on before it leaves.
    if (!Self().IsActiveItself() || dummyStatus->Health.Current <= 0.f) PoolManager::Instance()->ReturnToPool(*this);
}

// Its health

void DummyNPCStatus::OnCreate() {
    Human::OnCreate();
    npcController = Self().Get<DummyNPC>();
    Health.Setup();
    AudioInitialize();
}

void DummyNPCStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    // The damage comes first, so that the swap hands over the reduced health. A fatal hit is left
    // to OnDieSpecific, and a collision to OnCollisionSpecific.
    Human::OnHit(damageType, owner, damage, hitPos, hitVector);
    if (!Dead && !IsCollisionDamage && Self().IsActive()) npcController->InitSmartNpc(false, owner, true);
}

void DummyNPCStatus::OnCollisionSpecific(const Contact&) {
    // A living pedestrian that is knocked over goes straight into the ragdoll of its armed NPC.
    if (!Dead) npcController->InitSmartNpc(true, LastHitOwner, true);
}

void DummyNPCStatus::OnDieSpecific() {
    npcController->InitSmartNpc(true, LastHitOwner, true);
    // Also when there was no armed NPC to be had, so that the dead never walk on.
    if (!npcController->GetSmartNpcInstant()) PoolManager::Instance()->ReturnToPool(*this);
}

}  // namespace KavoGame::Enemy
