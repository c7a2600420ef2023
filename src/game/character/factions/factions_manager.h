#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/character/factions/faction.h"
#include "game/core/slow_update_proc.h"

namespace engine::ui {
class Slider;
}

namespace KavoGame::Character::CharacterController {

class HitEntity;

/// The player's standing with one faction. Only the very ends of its range count as hostile or friendly.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -20.f;
    static constexpr float FriendlyRelationsTreshold = 20.f;
    /// Points of police standing for each wanted star.
    static constexpr float OneStarWeight = 4.f;

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0.f;

    void ChangeRelationValue(float value);
    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations relations);
};

/// How two factions get on, in either order.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

/// Says who is whose friend or enemy, and keeps the player's standings. The one with the police is the wanted level:
/// crimes lower it, and it recovers once the player has kept the peace for a while. Whatever is not authored is
/// neutral, even a faction with itself.
class FactionsManager final : public engine::Component {
public:
    static constexpr engine::Order kOrder = engine::Order::Early;
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    /// Seconds after the last attack on a human before the police calm down, and the points that they do each second.
    static constexpr float PolliceAttentionTime = 20.f;
    static constexpr float PoliceRelationWarmingValue = 0.5f;

    /// Throws when the scene has none.
    static FactionsManager& Instance();

    /// The standings that the profile does not hold.
    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    /// Shows the size of the police standing. It may be empty.
    engine::Ref<engine::ui::Slider> CopRelationSlider;

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    Relations GetPlayerRelations(Faction faction) { return StandingWith(faction).CurrentRelations(); }
    float GetPlayerRelationsValue(Faction faction) { return StandingWith(faction).RelationValue; }
    /// In -1..1.
    float GetPlayerRelationNormalized(Faction faction);

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// The same for each other faction that is friendly to `rootFaction`.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    /// Costs a point with the police and their friends. It does not put off their calming down.
    void CommitedACrime();
    /// A crime once in the life of each friend of the police. Any attack puts off their calming down.
    void PlayerAttackHuman(HitEntity& victim);
    void UpdateCopRelationSlider();

    /// Police and civilians are never stored: they forget between visits.
    void SavePlayerRelations() const;
    void LoadPlayerRelations();
    void LoadDefaultFactionsValues();

private:
    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void SlowUpdate();
    void ChangePoliceSide(float amount);
    void ForgetOnReturn(HitEntity& victim);
    bool IsStored(Faction faction) const;
    /// Adds a neutral one when there is none.
    PlayerRelations& StandingWith(Faction faction);
    void ChangeFriendsOf(Faction rootFaction, auto change);

    static inline engine::Ref<FactionsManager> instance;

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<engine::Ref<HitEntity>> victimsList;  // already counted as crimes
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1.f};
    float lastCrimeTime = 0.f;
    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};  // never stored or loaded
};

}  // namespace KavoGame::Character::CharacterController
