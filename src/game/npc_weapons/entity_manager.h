#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/symbol.h"
#include "engine/math/vector.h"
#include "engine/scene/routine.h"
#include "game/core/ref_set.h"

namespace KavoGame::Character::CharacterController {
class HitEntity;
class Human;
}  // namespace KavoGame::Character::CharacterController

namespace KavoGame::Enemy {
class RagdollStatus;
}

namespace KavoGame::Character::Extras {

/// Knows every entity of the run, living or killed, and owns none. It spreads alarms, rewards the player's kills, and
/// clears the streets after the player's death.
class EntityManager {
public:
    using HitEntity = CharacterController::HitEntity;
    using Human = CharacterController::Human;

    /// Seconds between two area alarms of one disturber, wherever and however loud they are.
    static constexpr float CallOverallReloadTime = 2.f;

    static EntityManager& Instance();

    void Register(HitEntity& enemy);
    void RegisterPlayer(HitEntity& player) { players.Add(player); }
    void RegisterLivingRagdoll(engine::Ref<Enemy::RagdollStatus> ragdoll) { livingRagdolls.Add(ragdoll); }
    void UnregisterRagdoll(engine::Ref<Enemy::RagdollStatus> ragdoll) { livingRagdolls.Remove(ragdoll); }
    /// Gives the player experience for having killed anyone but a friend.
    void OnDeath(HitEntity& enemy);
    /// Until it registers again.
    bool EntityWasKilled(engine::Ref<HitEntity> entity) const { return killedEntities.Contains(entity); }

    /// The first player that is not under remote control, if any.
    engine::Ref<Human> Player() const;
    /// The active ones, apart from the player's faction.
    std::vector<engine::Ref<Human>> FindAllClosestHumans(engine::Vec3 aroundPosition, float radius) const;
    /// The nearest living entity strictly within the radius, even one that lies in the pool.
    engine::Ref<HitEntity> Find(engine::Vec3 pos, float radius, engine::Symbol ignoreTag) const;

    static void SingleAlarm(engine::Ref<HitEntity> disturber, engine::Ref<HitEntity> victim);
    /// Turns the humans within `range` against the disturber, unless they are its friends.
    void OverallAlarm(HitEntity& disturber, engine::Vec3 position, float range);

    /// What did not come from the pool stays. Of the living ragdolls, it is those beyond the radius that are ended.
    void ReturnToPoolAllEnemiesAroundPoint(engine::Vec3 point, float radius);
    /// Ends the ragdoll as a corpse a moment later.
    static engine::Routine DeInitRagdoll(engine::Ref<Enemy::RagdollStatus> ragdoll);

private:
    /// False while the disturber's last alarm is too recent.
    bool TakeTurnToAlarm(HitEntity& disturber);
    void AddClosestHumans(engine::Vec3 aroundPosition, float radius, std::vector<engine::Ref<Human>>& found) const;

    game::RefSet<HitEntity> enemies;  // all the living, the player too
    game::RefSet<HitEntity> players;
    game::RefSet<HitEntity> killedEntities;
    game::RefSet<Enemy::RagdollStatus> livingRagdolls;
    std::unordered_map<engine::Ref<HitEntity>, float> overallCallers;  // the game time of each one's last alarm
    std::vector<engine::Ref<Human>> alarmedHumans;  // of the alarm being raised, kept for its capacity
};

}  // namespace KavoGame::Character::Extras
