/*
 * Answers how two factions get on and moves the player's standings up and down. Questions that
 * involve the player go to a list of points, the others to a list of authored pairs, and both
 * lists grow a neutral entry when asked about something they lack. Attacks on friends of the
 * police lower the police standing and that of their other friends, and a slow update raises them
 * again after a quiet spell. Saved standings must be loaded before the defaults, which only fill
 * the gaps.
 */
#include "game/character/factions/factions_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "game/character/hit_entity.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using game::BaseProfile;
using GlobalComponent::PoolManager;

constexpr float kCrimeCost = 1.f;  // points of standing

}  // namespace

bool FactionsManager::IsStored(Faction faction) const {
    return std::ranges::find(ignoredFactionsToSave, faction) == ignoredFactionsToSave.end();
}

// The standing stops at the ends of its range: at -19.5 a loss of 1 gives -20, not -20.5.
void PlayerRelations::ChangeRelationValue(float value) {
    RelationValue = Clamp(RelationValue + value, HostileRelationsTreshold, FriendlyRelationsTreshold);
}

// A standing of -19.5 is still neutral; only -20 itself is hostile, which the clamp lets it reach
// exactly.
Relations PlayerRelations::CurrentRelations() const {
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
}

void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
        case Relations::Neutral: RelationValue = 0.f; break;
        case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
    }
}

FactionsManager& FactionsManager::Instance() {
    if (!instance) throw std::logic_error("FactionsManager is not initialized");
    return *instance;
}

void FactionsManager::OnCreate() {
    instance = this;
    // Only the city shows the police's standing; the demos and the missions keep factions without the slider.
    if (CopRelationSlider) CopRelationSlider->SetRange(0.f, PlayerRelations::FriendlyRelationsTreshold);
    // This order matters: loading a profile clears the list, so defaults added earlier would be
    // lost.
    LoadPlayerRelations();
    LoadDefaultFactionsValues();
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // Comes first, so that a missing faction never gets an entry in either list.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const auto& [first, second, relations] : NpcRelationsList) {
        if ((first == firstFac && second == secondFac) || (first == secondFac && second == firstFac)) return relations;
    }
    // The new pair makes later calls find an answer, but it may move the list's storage, so this
    // must not be called while looping over the list.
    return NpcRelationsList.emplace_back(NpcRelations{firstFac, secondFac}).TheirRelations;
}

// A standing of -5 gives -0.25.
float FactionsManager::GetPlayerRelationNormalized(Faction faction) {
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

// The reference holds only until the next faction is added, so callers use it at once.
PlayerRelations& FactionsManager::StandingWith(Faction faction) {
    const auto found = std::ranges::find(playerRelationsList, faction, &PlayerRelations::NpcFaction);
    return found != playerRelationsList.end() ? *found : playerRelationsList.emplace_back(PlayerRelations{faction});
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    StandingWith(faction).ChangeRelationValue(value);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    StandingWith(faction).SetCurrentRelations(newRelations);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

// `change` is either points or a relation, and its type picks the overload of
// ChangePlayerRelations. That call adds entries to the player's list only, so the loop over the
// pairs stays valid.
void FactionsManager::ChangeFriendsOf(Faction rootFaction, auto change) {
    for (const auto& [first, second, relations] : NpcRelationsList) {
        // A faction paired with itself is skipped, or the root would be changed here as well, and
        // twice.
        if (relations != Relations::Friendly || first == second) continue;
        if (first == rootFaction) ChangePlayerRelations(second, change);
        if (second == rootFaction) ChangePlayerRelations(first, change);
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    ChangeFriendsOf(rootFaction, amount);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    ChangeFriendsOf(rootFaction, newRelations);
}

// The police are changed by themselves because the second call reaches only their friends.
void FactionsManager::ChangePoliceSide(float amount) {
    ChangePlayerRelations(Faction::Police, amount);
    ChangeFriendlyFactionsRelation(Faction::Police, amount);
}

void FactionsManager::CommitedACrime() {
    ChangePoliceSide(-kCrimeCost);
}

void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    const bool isCounted = std::ranges::find(victimsList, Ref{victim}) != victimsList.end();
    // Police officers count as victims only if the list pairs the police with themselves as
    // friendly, since an unlisted pair is neutral.
    if (!isCounted && GetNpcRelations(victim.Faction, Faction::Police) == Relations::Friendly) {
        // A killing hit has sent its victim back already, and its next life must start with a clean record.
        const bool isGone = victim.IsInPool();
        if (!isGone) victimsList.emplace_back(victim);
        CommitedACrime();
        if (!isGone) ForgetOnReturn(victim);
    }
    // Set for every attack, even on a victim already counted or no friend of the police, so the
    // quiet spell starts over.
    lastCrimeTime = time::Now();
}

void FactionsManager::ForgetOnReturn(HitEntity& victim) {
    // Pooled entities are used again, so the record is dropped when the victim goes back;
    // otherwise attacking its next life would cost nothing.
    PoolManager::Instance()->AddBeforeReturnEvent(
        victim, {*this, [this, counted = Ref{victim}](Object&) { std::erase(victimsList, counted); }});
}

// Runs on a one-second interval. At -8 the police need 16 rounds of 0.5 to reach zero, where the
// recovery ends for their friends too.
void FactionsManager::SlowUpdate() {
    if (time::Now() > lastCrimeTime + PolliceAttentionTime && GetPlayerRelationsValue(Faction::Police) < 0.f)
        ChangePoliceSide(PoliceRelationWarmingValue);
}

void FactionsManager::UpdateCopRelationSlider() {
    if (CopRelationSlider) CopRelationSlider->SetValue(std::abs(GetPlayerRelationsValue(Faction::Police)));
}

void FactionsManager::SavePlayerRelations() const {
    std::vector<int> factions;
    std::vector<float> values;
    for (const auto& [faction, value] : playerRelationsList) {
        // Skipped in both lists at once, so that equal positions still belong together.
        if (!IsStored(faction)) continue;
        factions.push_back(static_cast<int>(faction));
        values.push_back(value);
    }
    const engine::store::Transaction pairs;  // the two lists are read as pairs, so a kill keeps both or neither
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName).value_or(std::vector<float>{});
    // With nothing saved, the current list is left as it is.
    if (!factions || factions->empty()) return;

    playerRelationsList.clear();
    // Stops at the shorter list, so a faction without a value is ignored.
    for (std::size_t i = 0; i < std::min(factions->size(), values.size()); ++i) {
        const auto faction = static_cast<Faction>((*factions)[i]);
        // An entry for an unstored faction is dropped here too, which leaves room for its default.
        if (IsStored(faction)) playerRelationsList.push_back({faction, values[i]});
    }
}

void FactionsManager::LoadDefaultFactionsValues() {
    for (const PlayerRelations& standing : PlayerDefaultRelations) {
        // Saved standings win over defaults, and the first of two defaults for one faction wins
        // over the second.
        if (std::ranges::count(playerRelationsList, standing.NpcFaction, &PlayerRelations::NpcFaction) == 0)
            playerRelationsList.push_back(standing);
    }
}

}  // namespace KavoGame::Character::CharacterController
