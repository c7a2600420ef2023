/*
 * Deals melee damage through trigger colliders that the moves name. GetMeleeAttackState picks a
 * move, MeleeAttack opens its trigger for part of the move, and the trigger hurts those it meets
 * in that time. InitUpgrades must have run before, as it gives the triggers their weapon and owner
 * and keeps the unscaled times from which UpdateDelay works.
 */
#include "game/npc_weapons/weapons/melee_weapon.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/npc_weapons/weapons/weapon_manager.h"

namespace KavoGame::Weapon {

using namespace engine;
using namespace Character::CharacterController;
using Character::Stats::StatsList;

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    if (!DamageTrigger) DamageTrigger = Self().Get<Collider>();
    owner = Self().GetInParents<HitEntity>();
    parentWeapon = weapon;
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    DamageTrigger->SetEnabled(status);
    // A new swing may hit the same victims again.
    if (status) hitedObjectsList.clear();
}

bool MeleeDamageTrigger::CanHurt(HitEntity& victim) const {
    if (victim.As<Enemy::HeadDamageReciever>()) return false;  // or a swing would hit somebody twice
    if (owner == victim || std::ranges::find(hitedObjectsList, Ref{victim}) != hitedObjectsList.end()) return false;
    // Whoever is not friendly can be hurt, not just enemies.
    return FactionsManager::Instance().GetRelations(owner->Faction, victim.Faction) != Relations::Friendly;
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other) {
    const Ref<HitEntity> victim = other.Self().Get<HitEntity>();
    if (!victim || !CanHurt(*victim)) return;

    const Vec3 hitPos = Self().Position();
    const Vec3 hitVector = Normalized(victim->Self().Position() + victim->NpcShootVectorOffset - hitPos);
    // The effect belongs on the victim's surface: the point of its bounds nearest to the trigger's
    // centre. OnHit gets the position of the trigger's object instead.
    const Vec3 wound = other.WorldBounds().ClosestPoint(DamageTrigger->WorldBounds().Center());
    victim->OnHit(DamageType::MeleeHit, owner, Damage * parentWeapon->DamageMultiplier, hitPos, hitVector);
    parentWeapon->PlayHitSound(hitPos);
    WeaponManager::StartHitSfx(parentWeapon->HitEffect, wound, hitVector);
    // Listed until the next swing, so that meeting the trigger again does no more harm.
    hitedObjectsList.push_back(victim);
    // A pedestrian has a new body by now.
    if (const auto pedestrian = victim->Self().Get<Enemy::DummyNPC>(); pedestrian && pedestrian->GetSmartNpcInstant())
        hitedObjectsList.push_back(pedestrian->GetSmartNpcInstant()->Get<HitEntity>());
}

void MeleeWeapon::OnStart() {
    Weapon::OnStart();
    WeaponType = KavoGame::Weapon::WeaponType::Melee;
    player = BaseHuman.As<Player>();
    InitUpgrades();
}

void MeleeWeapon::Init() {
    Weapon::Init();
    DamageTriggerActivator(true);
}

void MeleeWeapon::InitUpgrades() {
    baseDelay = AttackDelay;
    isFist = WeaponNameInList == Shop::WeaponNameList::None;
    // Its being set tells UpdateDelay that the base values are there.
    animationsLength.emplace();
    for (const MeleeAnim& move : MeleeAnimations) {
        animationsLength->push_back(move.AnimationLength);
        move.DamageTrigger->Init(*this);
        move.DamageTrigger->Damage = Damage;
        move.DamageTrigger->SetAttackStatus(false);
    }
    if (!player) return;
    fistPlayerAttackSpeed = player->stats.GetStat(StatsList::FistAttackSpeed);
    meleeWeaponPlayerAttackSpeed = player->stats.GetStat(StatsList::MeleeWeaponAttackSpeed);
    UpdateDelay(isFist ? fistPlayerAttackSpeed : meleeWeaponPlayerAttackSpeed);
}

void MeleeWeapon::UpdateStats(Player& owner) {
    const float fistSpeed = owner.stats.GetStat(StatsList::FistAttackSpeed);
    const float meleeSpeed = owner.stats.GetStat(StatsList::MeleeWeaponAttackSpeed);
    // Only a speed above the last one is taken over; an equal or lower one changes nothing.
    if (isFist && fistSpeed > fistPlayerAttackSpeed) {
        fistPlayerAttackSpeed = fistSpeed;
        UpdateDelay(fistSpeed);
    } else if (!isFist && meleeSpeed > meleeWeaponPlayerAttackSpeed) {
        meleeWeaponPlayerAttackSpeed = meleeSpeed;
        UpdateDelay(meleeSpeed);
    }
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    if (!animationsLength) return;  // it has not started, and will ask for the speed then
    // Always worked out from the base, so that upgrades do not pile up: a base delay of 1 s gives
    // 0.8 s at speed 1.25, and later 0.5 s at speed 2, not 0.4.
    AttackDelay = baseDelay / attackSpeed;
    for (std::size_t i = 0; i < animationsLength->size(); ++i)
        MeleeAnimations[i].AnimationLength = (*animationsLength)[i] / attackSpeed;
}

// Switches the triggers' objects, while the colliders themselves stay off until a swing.
void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& move : MeleeAnimations) {
        move.DamageTrigger->SetAttackStatus(false);
        move.DamageTrigger->Self().SetActive(activate);
        if (activate) move.DamageTrigger->Damage = Damage;
    }
}

// Idle while the last attack still cools down; None when there are no moves to choose from.
MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    animationRandom = Random().Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[animationRandom].AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    constexpr float kWindUpParts = 5.f;  // the blow lands after the first of these parts of the move
    for (const MeleeAnim& move : MeleeAnimations) {
        // Moves that share the state all open their triggers. Without a match no cooldown starts,
        // but the alarm below is still called.
        if (static_cast<int>(move.AnimationState) != attackState) continue;
        lastAttackTime = time::Now();
        // A move of 1 s has its trigger open from 0.2 s to 1 s. The player's lengths are already
        // divided by the attack speed, so the window shrinks with them.
        Run(SwitchLater(move.DamageTrigger, true, move.AnimationLength / kWindUpParts));
        Run(SwitchLater(move.DamageTrigger, false, move.AnimationLength));
    }
    HitAlarm();
}

// Takes the Ref by value, since the routine outlives the loop that started it.
Routine MeleeWeapon::SwitchLater(Ref<MeleeDamageTrigger> trigger, bool on, float seconds) {
    co_await Seconds(seconds);
    trigger->SetAttackStatus(on);
}

void MeleeWeapon::HitAlarm() {
    if (BaseHuman.As<Player>())
        Character::Extras::EntityManager::Instance().OverallAlarm(*BaseHuman, Self().Position(), AlarmRange);
}

}  // namespace KavoGame::Weapon
