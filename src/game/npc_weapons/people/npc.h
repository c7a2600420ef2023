#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/navigation.h"
#include "game/camera_input/input/filters.h"
#include "game/character/human.h"

namespace engine {
class NavigationAgent;
}
namespace KavoGame::Enemy {
class DummyNPC;
class HeadDamageReciever;
class TalkingObject;
enum class PhraseType;
}  // namespace KavoGame::Enemy

namespace KavoGame::Character::CharacterController {

/// A temper. The neutral fight until they are badly hurt.
enum class ActionType { Coward, Neutral, Agressive };
enum class ActionState { None, Waypoints, Enemy, RunOut };

/// The mind of an armed person. Each frame it picks the nearest enemy that it knows of, and fights or flees; without
/// one it goes to where it last saw one, patrols, or turns back into the pedestrian that it was made from.
///
/// It is either placed in a scene with an `NPCInitializer`, or taken from the pool by a `DummyNPC`. Distances are in
/// metres and times in seconds; a speed of 1 is a run.
class NPC final : public engine::Component, public GlobalComponent::IInitable, public IAlarmable {
public:
    CharacterController::ActionType NpcActionType = ActionType::Neutral;
    /// What it did in the last frame.
    ActionState PreviousState = ActionState::None;

    /// One of the next two, by the weapon in hand.
    float AttackDistance = 10.f;
    float RangeAttackDistance = 10.f;
    float MeleeAtackDistanceHit = 4.f;
    /// It takes a melee weapon to an enemy that is nearer.
    float MeleeWeaponDistanceSwitch = 1.5f;
    /// How far short of the enemy it heads.
    float TargetChangeTolerance = 1.f;
    /// How far above a point it looks.
    float TargetHeightOffset = 1.4f;
    /// How near counts as there.
    float TargetCornersError = 1.f;
    /// How long it keeps its weapon up after the last attack.
    float AimDelay = 2.f;
    /// How fast the speed that it asks of its body follows the one that it wants.
    float lerpMult = 2.f;
    /// The name of a weapon's object.
    std::string StartingWeaponName = "Pistol";

    float WalkSpeed = 0.5f;
    float RunSpeed = 1.f;
    /// The start of a flight is a sprint.
    float SprintDurationTime = 2.f;

    bool DoPatrol = false;
    std::vector<engine::Ref<engine::Object>> Waypoints;
    float ChangeWaypointRange = 1.f;

    /// Children, found by name unless they are authored. They are off while it lies in the pool.
    std::string NPCSensorName = "NPCSightSensor";
    engine::Ref<engine::Object> NPCSensor;
    std::string AutoAimTargetName = "AutoAimTarget";
    engine::Ref<engine::Object> TargetOfAutoAim;

    engine::Ref<CharacterController::Human> Human;
    /// Everybody but a friend is an enemy, and not only the hostile.
    bool IsAggessive = false;
    /// Whom it knows of.
    std::vector<engine::Ref<HitEntity>> TargetsInSightSensor;
    /// The pedestrian that it stands in for, if any.
    engine::Ref<Enemy::DummyNPC> dummyNpc;

    /// Joins it to its body and takes up its weapon. It may be called again.
    void Initialization();
    void Init() override;
    void DeInit() override;
    /// Switches it and its agent together.
    void Activate(bool status);

    void OnAlarm(HitEntity& disturber) override;
    void AddTarget(engine::Ref<HitEntity> hitEntity);
    void RemoveTarget(engine::Ref<HitEntity> hitEntity) { std::erase(TargetsInSightSensor, hitEntity); }
    /// This frame's, if any.
    engine::Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    /// It stops to attack once it is this near.
    float FollowDistance() const { return AttackDistance - 2.f; }

    /// The point is forgotten when a pooled NPC goes back.
    void AddWaypoint(engine::Object& waypoint);
    /// The nearest, if none has been chosen. Asking keeps it on its way there.
    engine::Ref<engine::Object> CurrentWaypoint();
    void SetCurrentWaypoint(engine::Ref<engine::Object> waypoint) { currentWaypoint = waypoint; }

    /// A flight starts at this many times the run.
    static constexpr float RunOutSpeedCounter = 3.f;
    /// Seconds of side-stepping after a friend stood in the line of fire.
    static constexpr float StrafeTime = 1.f;
    /// How much farther it attacks an enemy that it cannot walk up to.
    static constexpr float ToAirAttackDistanceCounter = 10.f;
    /// Random places that it tries when no safe place lies away from the threat.
    static constexpr int PickRandomPointlimiter = 10;

private:
    static constexpr float kCalmTime = 5.f;  // without an enemy, before it is a pedestrian again
    static constexpr float kSectorCheckPeriod = 10.f;
    static constexpr int kFilterSamples = 10;

    /// How far off a safe place is at least: two sectors.
    static inline float safeDistance = 0.f;

    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override { verySlowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;

    // Life
    void ListenToBody();
    void OnDied();
    void OnResurrected();
    void OnWounded();
    void ForgetTargets();
    void LeaveIfFarAway();
    bool HasCalmedDown();
    void TurnBackIntoPedestrian();
    void LieDead();
    void Say(Enemy::PhraseType type);

    // Fighting
    /// Returns the squared distance to the one that it chose.
    float ChooseEnemy();
    bool IsEnemy(const HitEntity& entity) const;
    bool WantsToFight() const;
    void Fight(float distance);
    bool HeadForEnemy();
    void ChooseWeapon(float distance);
    bool TakeWeapon(Weapon::WeaponType type);
    void NoteWeapon(Weapon::WeaponType type);
    void Attack(AttackState& attack);
    void LingerInAim(AttackState& attack);

    // Getting about
    void Flee();
    void GiveUpFlight();
    std::optional<engine::navigation::Path> FindSafePlace(engine::Vec3 threat) const;
    void GoAboutItsBusiness();
    void GoToLastKnownPosition();
    void Patrol();
    void HeadSeldomFor(engine::Vec3 point);
    void GoOn(float speed);
    void MoveBody(const AttackState& attack);
    engine::Vec3 SmoothedHeading();

    engine::Ref<engine::NavigationAgent> agent;
    engine::Ref<Enemy::TalkingObject> talkingObject;
    GlobalComponent::SlowUpdateProc verySlowUpdateProc{[this] { LeaveIfFarAway(); }, kSectorCheckPeriod};
    float backToDummyTimer = kCalmTime;

    engine::Ref<HitEntity> enemyTarget;
    engine::Vec3 enemyTargetPosition;  // the last that it knows of
    bool attackEnemy = false;
    bool doMeleeAttack = false;
    bool previousAim = false;
    bool smoothAim = false;
    float lastAimTime = 0.f;
    float strafeTimer = 0.f;

    AnimationController::Input input;
    Input::InputFilter velocityFilter{kFilterSamples, 1.f};
    bool moveToDestination = false;
    float moveSpeed = 1.f;
    float smoothedSpeed = 0.f;
    std::optional<engine::navigation::Path> newPath;  // of its flight
    float startRunTime = 0.f;
    engine::Ref<engine::Object> currentWaypoint;
    std::size_t currentWaypointIndex = 0;
    float lastTimeSetDestination = 0.f;
};

/// A trigger volume below an `NPC`, which tells it who is in sight.
class NPCSensor final : public engine::Component {
public:
    /// That of its parents unless it is authored.
    engine::Ref<CharacterController::NPC> NPC;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// Starts the parts of an NPC that is placed in a scene.
class NPCInitializer final : public engine::Component {
public:
    /// Once the managers have been created.
    static constexpr engine::Order kOrder = engine::Order::Late;

    /// Each is found at or below the object unless it is authored.
    engine::Ref<AnimationController> NpcAc;
    engine::Ref<Weapon::WeaponController> NpcWc;
    engine::Ref<Human> NpcStatus;
    engine::Ref<NPC> NpcController;
    engine::Ref<Enemy::HeadDamageReciever> HeadReciever;

private:
    void OnCreate() override;
};

}  // namespace KavoGame::Character::CharacterController
