// Whom an NPC fights, and with what.

#include "engine/navigation/agent.h"
#include "engine/scene/time.h"
#include "game/character/factions/factions_manager.h"
#include "game/npc_weapons/people/npc.h"
#include "game/npc_weapons/people/talking_object.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using Weapon::WeaponType;

// Compared strictly: a neutral NPC fights at 31 and flees at 30.
constexpr float kFleeingHealth = 30.f;

/// What there is to shoot at of someone in a vehicle: the hit box of its seat.
Ref<HitEntity> StandInFor(const HitEntity& entity) {
    // An enabled entity is its own target. Null, whether for that reason or for want of a vehicle
    // or seat, tells the caller to keep the candidate.
    const auto vehicle = entity.IsEnabled() ? nullptr : entity.Self().GetInParents<Vehicle::DrivableVehicle>();
    return vehicle ? vehicle->Self().GetInChildren<Enemy::DriverVehicleStatus>() : nullptr;
}

}  // namespace

// Keeps the nearest live enemy in enemyTarget while scanning the known targets. Squared distances
// suffice for comparing, and the caller takes the root.
float NPC::ChooseEnemy() {
    enemyTarget = nullptr;
    float least = kInfinity;
    for (const Ref<HitEntity> candidate : TargetsInSightSensor) {
        if (!candidate || !IsEnemy(*candidate)) continue;
        if (!candidate->Self().IsActive() || candidate->Dead) {
            // The loss of any enemy makes it hesitate for a frame.
            RemoveTarget(candidate);
            enemyTarget = nullptr;
            // Leaving at once is necessary, because RemoveTarget has just erased from the vector
            // that this loop walks.
            return kInfinity;
        }
        const float distanceSquared = DistanceSquared(candidate->Self().Position(), Self().Position());
        if (distanceSquared >= least) continue;
        enemyTarget = candidate;
        least = distanceSquared;
        if (const Ref<HitEntity> seat = StandInFor(*candidate)) {
            enemyTarget = seat;
            // The seat's aiming point replaces the person's distance for later comparisons. If the
            // person is at 100 and the seat at 121, a next candidate at 110 wins.
            least = DistanceSquared(seat->Self().Position() + seat->NpcShootVectorOffset, Self().Position());
        }
    }
    return least;
}

bool NPC::IsEnemy(const HitEntity& entity) const {
    const Relations relations = FactionsManager::Instance().GetRelations(Human->Faction, entity.Faction);
    return IsAggessive ? relations != Relations::Friendly : relations == Relations::Hostile;
}

bool NPC::WantsToFight() const {
    return NpcActionType == ActionType::Agressive ||
           (NpcActionType == ActionType::Neutral && Human->Health.Current > kFleeingHealth);
}

void NPC::Fight(float distance) {
    if (!agent->IsEnabled()) return;
    enemyTargetPosition = enemyTarget->Self().Position();
    if (!HeadForEnemy()) return;
    GoOn(RunSpeed);
    ChooseWeapon(distance);

    // Tested only now, since HeadForEnemy and ChooseWeapon can both change AttackDistance; drawing
    // a melee weapon cuts it from 10 to 4.
    const bool isInRange = distance < AttackDistance;
    if (isInRange) {
        // A steering point close to the destination means that no bend is left on the way. With a
        // corner still ahead it keeps walking, even in range.
        attackEnemy = DistanceSquared(agent->SteeringPoint(), agent->Destination()) < Square(TargetCornersError);
        // With a ranged weapon's 10 m, it attacks on the move at 9 m and stands still at 7 m, as
        // FollowDistance is 8.
        if (attackEnemy && distance < FollowDistance()) moveToDestination = false;
    }
    Say(isInRange ? Enemy::PhraseType::Attack : Enemy::PhraseType::Alarm);
    PreviousState = ActionState::Enemy;
}

// Tries a point just short of the enemy, then the same with the height left out of the offset.
// False means that neither can be reached, and Fight then does nothing more this frame.
bool NPC::HeadForEnemy() {
    const Vec3 shortfall = Normalized(Self().Position() - enemyTargetPosition) * TargetChangeTolerance;
    if (agent->SetDestination(enemyTargetPosition + shortfall)) {
        // Takes back the stretched range once the enemy can be walked up to: min(100, 10) gives
        // 10.
        if (!doMeleeAttack) AttackDistance = std::min(AttackDistance, RangeAttackDistance);
        return true;
    }
    if (!agent->SetDestination(enemyTargetPosition + Flat(shortfall))) return false;
    // TakeWeapon resets the distance to 10 before it is multiplied, so repeated frames give 100
    // each time and do not compound.
    if (TakeWeapon(WeaponType::Ranged)) AttackDistance *= ToAirAttackDistanceCounter;
    return true;
}

void NPC::ChooseWeapon(float distance) {
    if (distance < MeleeWeaponDistanceSwitch) {
        Self().LookAt(WithY(enemyTargetPosition, Self().Position().y));
        if (!doMeleeAttack) TakeWeapon(WeaponType::Melee);
    } else if (doMeleeAttack && distance > MeleeWeaponDistanceSwitch && distance < RangeAttackDistance) {
        TakeWeapon(WeaponType::Ranged);
    }
}

bool NPC::TakeWeapon(WeaponType type) {
    if (!Human->ChangeTypeOfWeapon(type)) return false;
    // Noted only after a successful change, so the attack distance keeps matching the weapon in
    // hand.
    NoteWeapon(type);
    return true;
}

void NPC::NoteWeapon(WeaponType type) {
    doMeleeAttack = type == WeaponType::Melee;
    AttackDistance = doMeleeAttack ? MeleeAtackDistanceHit : RangeAttackDistance;
}

void NPC::Attack(AttackState& attack) {
    // Must precede Human->Aim, because it can turn the aim back on.
    LingerInAim(attack);
    Human->Aim(attack.Aim);
    if (attack.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    // Out of ammunition, it asks for a ranged weapon first and settles for melee if that is
    // refused.
    if (!Human->CheckWeaponAmmoExist() && !TakeWeapon(WeaponType::Ranged)) TakeWeapon(WeaponType::Melee);
    if (attack.CanAttack) Human->Attack(enemyTarget);
}

void NPC::LingerInAim(AttackState& attack) {
    if (attack.Aim) {
        previousAim = true;
    } else if (previousAim) {
        // Taken on the first frame without aim. If that is at 10 s, the aim is held until 12 s
        // with the default delay.
        lastAimTime = time::Now();
        smoothAim = true;
        previousAim = false;
    }
    if (!smoothAim) return;
    if (time::Now() - lastAimTime < AimDelay) {
        attack.Aim = true;
    } else {
        smoothAim = false;
    }
}

}  // namespace KavoGame::Character::CharacterController
