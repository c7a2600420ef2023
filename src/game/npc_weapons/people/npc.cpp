/*
 * Carries an NPC from setup through its frames to the pool, and also holds its sight sensor and
 * the starter for scene-placed NPCs. Sensor and alarms feed one list of known targets, from which
 * OnFrame picks an enemy and so decides between fighting, fleeing and idle business. Those
 * branches mostly leave wishes in flags and speeds, which the end of the frame hands to the body.
 * OnFrame relies on the agent and body that Initialization finds, so that must run first.
 */
#include "game/npc_weapons/people/npc.h"

#include "engine/base/log.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/find_missing.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/npc_weapons/people/talking_object.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;

constexpr Symbol kForgetting = "Deinitnumerator";
constexpr float kForgettingDelay = 0.1f;  // seconds; the alarm of a killing hit comes after the return to the pool

}  // namespace

void NPC::Initialization() {
    agent = Self().Get<NavigationAgent>();
    agent->SetEnabled(true);
    // Death or Activate(false) may have left the agent off, hence the enabling before the mesh is
    // asked about and an old path dropped.
    if (agent->IsOnMesh()) agent->ClearPath();
    Human = Self().Get<CharacterController::Human>();
    if (!Human) log::Error("Can't find Human");
    if (Human) ListenToBody();
    velocityFilter.Reset({});
    if (!NPCSensor) NPCSensor = Self().FindChild(NPCSensorName);
    if (!TargetOfAutoAim) TargetOfAutoAim = Self().FindChild(AutoAimTargetName);
    if (Human) {
        Human->InitWeapon(StartingWeaponName);
        // Fits the attack distance to the weapon in hand, by default 4 m for melee and 10 m
        // otherwise, and overwrites one stretched in an earlier life.
        NoteWeapon(Human->GetWeaponType());
    }
    backToDummyTimer = kCalmTime;
    talkingObject = Self().GetInChildren<Enemy::TalkingObject>();
}

void NPC::ListenToBody() {
    const auto listenOnce = [this](HitEntity::AliveStateChagedEvent& event, void (NPC::*handler)()) {
        // Removing first keeps a single subscription when Initialization runs again; otherwise one
        // wound would call its handler twice.
        event.Remove(*this, handler);
        event.Add(*this, handler);
    };
    listenOnce(Human->DiedEvent, &NPC::OnDied);
    listenOnce(Human->ResurrectedEvent, &NPC::OnResurrected);
    listenOnce(Human->HitEvent, &NPC::OnWounded);
}

void NPC::OnDied() {
    agent->SetEnabled(false);
}

void NPC::OnResurrected() {
    agent->SetEnabled(true);
}

void NPC::OnWounded() {
    IsAggessive = true;
    if (dummyNpc) backToDummyTimer = kCalmTime;
}

void NPC::Init() {
    // Without it, a pedestrian that took this NPC within 0.1 s of its return would forget its attacker.
    if (IsCallPending(kForgetting)) {
        // The list still holds the targets of the last life, so the forgetting is done now and not
        // merely cancelled.
        CancelCall(kForgetting);
        ForgetTargets();
    }
    for (const Ref<Object> child : {NPCSensor, TargetOfAutoAim}) {
        if (child) child->SetActive(true);
    }
}

void NPC::DeInit() {
    for (const Ref<Object> child : {NPCSensor, TargetOfAutoAim}) {
        if (child) child->SetActive(false);
    }
    attackEnemy = moveToDestination = previousAim = false;
    newPath.reset();
    CallAfter(kForgetting, kForgettingDelay, [this] { ForgetTargets(); });
}

void NPC::ForgetTargets() {
    IsAggessive = false;
    TargetsInSightSensor.clear();
}

void NPC::Activate(bool status) {
    SetEnabled(status);
    agent->SetEnabled(status);
}

void NPC::OnEnable() {
    previousAim = false;
    // Without a stored plan, the next flight is planned from where the NPC then stands.
    newPath.reset();
}

void NPC::OnAlarm(HitEntity& disturber) {
    IsAggessive = true;
    AddTarget(disturber);
    if (disturber.Faction == Faction::Player) FactionsManager::Instance().PlayerAttackHuman(*Human);
}

void NPC::AddTarget(Ref<HitEntity> hitEntity) {
    // A collider with no HitEntity above it yields null, and two colliders of one person yield the
    // same entity twice; neither adds an entry.
    if (hitEntity && std::ranges::find(TargetsInSightSensor, hitEntity) == TargetsInSightSensor.end())
        TargetsInSightSensor.push_back(hitEntity);
}

void NPC::OnFrame() {
    if (Human->Remote()) {
        PreviousState = ActionState::None;
        return;
    }
    if (Human->Dead) return LieDead();

    // Cleared each frame, so walking and attacking last only while some branch asks for them
    // again.
    attackEnemy = moveToDestination = false;
    // Infinity when there is no enemy, so the root is taken only in the branch that has one.
    const float distanceSquared = ChooseEnemy();
    if (enemyTarget) {
        WantsToFight() ? Fight(std::sqrt(distanceSquared)) : Flee();
    } else {
        if (HasCalmedDown()) TurnBackIntoPedestrian();
        GoAboutItsBusiness();
    }

    AttackState attack = Human->UpdateAttackState(attackEnemy);
    // Attack may raise the Aim flag in this state, so MoveBody has to come after it to pass the
    // same aim on.
    Attack(attack);
    MoveBody(attack);
}

void NPC::LieDead() {
    enemyTarget = nullptr;
    enemyTargetPosition = Self().Position();
    PreviousState = ActionState::None;
    // MoveBody sets this back from Human->Dead once the body lives again.
    input.die = true;
    Human->Move(input);
}

bool NPC::HasCalmedDown() {
    if (!dummyNpc) return false;
    // Only frames without an enemy count, and meeting one does not restart the timer: after 3 s of
    // calm and a fight without wounds, 2 s more are enough.
    backToDummyTimer -= time::Delta();
    return backToDummyTimer <= 0.f;
}

void NPC::TurnBackIntoPedestrian() {
    std::exchange(dummyNpc, nullptr)->Self().SetActive(true);
    PoolManager::Instance()->ReturnToPool(*this);
}

void NPC::LeaveIfFarAway() {
    if (!GlobalComponent::SectorManager::Instance().IsInActiveSector(Self().Position()))
        PoolManager::Instance()->ReturnToPool(*this);
}

void NPC::Say(Enemy::PhraseType type) {
    if (talkingObject) talkingObject->TalkPhraseOfType(type);
}

void NPCSensor::OnStart() {
    if (!NPC) NPC = Self().GetInParents<CharacterController::NPC>();
    if (!NPC) log::Error("Can't find NPC");
}

void NPCSensor::OnTriggerEnter(Collider& other) {
    if (NPC) NPC->AddTarget(other.Self().GetInParents<HitEntity>());
}

void NPCSensor::OnTriggerExit(Collider& other) {
    // Someone who flees does not forget the pursuer.
    if (NPC && NPC->PreviousState != ActionState::RunOut) NPC->RemoveTarget(other.Self().GetInParents<HitEntity>());
}

void NPCInitializer::OnCreate() {
    game::FindMissing(Self(), NpcAc, NpcWc, NpcStatus, NpcController, HeadReciever);
    NpcStatus->Initialization();
    NpcAc->Initialization();
    NpcWc->Initialization();
    // The head box forwards to the status, and the controller arms the body as it starts, so the
    // body is initialised before both.
    HeadReciever->Init(*NpcStatus, Enemy::DummyNPC::headDamageRecieverRadius);
    NpcController->Initialization();
}

}  // namespace KavoGame::Character::CharacterController
