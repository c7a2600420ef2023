/*
 * Checks how hits, deaths, alarms, collisions and crimes pass between the people in a scene and
 * three managers: EntityManager for alarms, searches and kills, FactionsManager for the player's
 * standing, and PoolManager for people used more than once. Most hits go straight into OnHit with
 * the player as the one who did it, and the managers learn of a kill without further help from the
 * test. Waits are part of several cases, since alarms and the calm of the police depend on the
 * time since the last disturbance.
 */
#include <gmock/gmock.h>

#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/npc_weapons/entity_manager.h"
#include "support/on_foot.h"

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using KavoGame::Character::Extras::EntityManager;
using KavoGame::GlobalComponent::PoolManager;
using testing::ElementsAre;

namespace {

/// Counts its alarms, and reports the player as an armed passer-by would.
struct Witness final : Component, IAlarmable {
    void OnAlarm(HitEntity& disturber) override {
        ++alarms;
        if (disturber.Faction == Faction::Player) FactionsManager::Instance().PlayerAttackHuman(*Self().Get<Human>());
    }
    int alarms = 0;
};

/// On its first alarm, it raises one of its own against the same disturber, as a shout would.
struct Crier final : Component, IAlarmable {
    void OnAlarm(HitEntity& disturber) override {
        // The flag is set before the new alarm goes out: that alarm is centred on this object and
        // reaches it too, so without the flag the calls would nest without end.
        if (std::exchange(hasCried, true)) return;
        EntityManager::Instance().OverallAlarm(disturber, Self().Position(), 5.f);
    }
    bool hasCried = false;
};

class Entities : public testing::Test {
protected:
    // A person may come back from an earlier life, so place and faction are set on each take and
    // not in the template.
    static Human& TakePerson(Vec3 position, Faction faction) {
        const Template person{"Person", [](Object& root) {
                                  root.SetLayer(content::layer::kCharacter).Add<Human>().RagdollWakeUper = root;
                                  root.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
                                  root.Add<Witness>();
                              }};
        Human& human = *PoolManager::Instance()->GetFromPool<Human>(person);
        human.Self().SetPosition(position);
        human.Faction = faction;
        return human;
    }
    static int AlarmsOf(const Human& human) { return human.Self().Get<Witness>()->alarms; }
    static float Standing(Faction faction) { return FactionsManager::Instance().GetPlayerRelationsValue(faction); }
    void PlayerHits(HitEntity& victim, float damage = 1.f) {
        victim.OnHit(DamageType::Bullet, game.Player(), damage, kZero, kForward);
    }

    OnFoot game{OnFoot::Yard()};
    EntityManager& registry = EntityManager::Instance();
};

TEST_F(Entities, EventsComeInOrderAndTheDeadIgnoreHits) {
    HitEntity& target = OnFoot::AddTarget(kForward * 9.f, Faction::Gang);
    std::vector<std::string> heard;
    const auto note = [&](const char* event) {
        heard.push_back(fmt::format("{} at {}", event, target.Health.Current));
    };
    target.DamageEvent.Add([&](float, Ref<HitEntity>) { note("damage"); });
    target.HitEvent.Add([&] { note("hit"); });
    target.DiedEvent.Add([&] { note("died"); });
    target.ResurrectedEvent.Add([&] { note("back"); });

    target.Resurrect();
    target.Immortal = true;
    // While immortal, the hit raises the damage event and nothing more: health stays at 100 and no
    // hit is heard.
    PlayerHits(target, 500.f);
    target.Immortal = false;
    // Die() goes the way of a hit: damage is announced while health is still 100, then hit and
    // died at 0. Its type, Instant, stays the last one, since the bullet after it meets a dead
    // target and is dropped.
    target.Die();
    PlayerHits(target);
    EXPECT_TRUE(registry.EntityWasKilled(target));
    EXPECT_FALSE(target.OnHealthPickUp(10.f));
    EXPECT_EQ(target.LastDamageType, DamageType::Instant);
    target.Resurrect();

    EXPECT_THAT(heard, ElementsAre("damage at 100", "damage at 100", "hit at 0", "died at 0", "back at 100"));
    EXPECT_FALSE(registry.EntityWasKilled(target));
    EXPECT_FALSE(target.OnHealthPickUp(10.f));
    PlayerHits(target, 5.f);
    EXPECT_TRUE(target.OnHealthPickUp(10.f));
}

TEST_F(Entities, AKillAlarmsThoseAroundWhereItHappenedButNoFriends) {
    const Vec3 scene{80.f, 0.f, 80.f};
    FactionsManager::Instance().ChangePlayerRelations(Faction::Mafia, Relations::Friendly);
    Human& victim = TakePerson(scene, Faction::Gang);
    const Human& atTheEdge = TakePerson(scene + kRight * 20.f, Faction::Rednecks);
    const Human& beyond = TakePerson(scene + kRight * 20.1f, Faction::Rednecks);
    const Human& ally = TakePerson(scene + kRight, Faction::Mafia);

    PlayerHits(victim, 100.f);
    EXPECT_TRUE(victim.IsInPool());
    EXPECT_EQ(AlarmsOf(atTheEdge), 1);
    EXPECT_EQ(AlarmsOf(beyond) + AlarmsOf(ally), 0);

    // The same disturber is ignored for 2 s after an alarm: 1.9 s is too soon, 1.9 + 0.12 = 2.02 s
    // is enough.
    game.Wait(1.9f);
    registry.OverallAlarm(game.Player(), scene, 20.f);
    EXPECT_EQ(AlarmsOf(atTheEdge), 1);
    game.Wait(0.12f);
    registry.OverallAlarm(game.Player(), scene, 20.f);
    EXPECT_EQ(AlarmsOf(atTheEdge), 2);
}

TEST_F(Entities, AnAlarmThatAnAlarmRaisesPassesBeforeTheFirstHasEnded) {
    Human& thug = TakePerson(kRight * 30.f, Faction::Gang);
    const Human& bystander = TakePerson(kRight * 31.f, Faction::Civilian);
    const Template crier{"Crier", [](Object& root) {
                             root.SetLayer(content::layer::kCharacter).Add<Human>().RagdollWakeUper = root;
                             root.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
                             root.Add<Crier>();
                         }};
    PoolManager::Instance()->GetFromPool(crier)->SetPosition(kRight * 32.f).Get<Human>()->Faction = Faction::Civilian;
    // The crier at 32 m shouts while this alarm is still going round, so the bystander at 31 m
    // hears both. A time noted at the start would block the shout and leave 1.
    registry.OverallAlarm(thug, kRight * 31.f, 5.f);
    EXPECT_EQ(AlarmsOf(bystander), 2) << "the disturber's time is noted only once the first alarm is over";
    registry.OverallAlarm(thug, kRight * 31.f, 5.f);
    EXPECT_EQ(AlarmsOf(bystander), 2);
}

TEST_F(Entities, AnAttackerThatHasBeenInThePoolCanAlarmAtOnce) {
    const Human& bystander = TakePerson(kRight * 50.f, Faction::Civilian);
    for (int life = 1; life <= 2; ++life) {
        Human& thug = TakePerson(kRight * 51.f, Faction::Gang);
        // No time passes between the two lives. If the pause outlasted the return to the pool, a
        // reused thug would be ignored and the count would stay at 1.
        registry.OverallAlarm(thug, kRight * 51.f, 5.f);
        EXPECT_EQ(AlarmsOf(bystander), life);
        PoolManager::Instance()->ReturnToPool(thug);
    }
}

TEST_F(Entities, OnlyThePlayersKillsOfThoseWhoAreNoFriendsGiveExperience) {
    FactionsManager::Instance().ChangePlayerRelations(Faction::Mafia, Relations::Friendly);
    HitEntity& thug = OnFoot::AddTarget(kRight * 9.f, Faction::Gang);
    PlayerHits(OnFoot::AddTarget(kRight * 5.f, Faction::Mafia), 100.f);
    OnFoot::AddTarget(kRight * 7.f, Faction::Police).OnHit(DamageType::Bullet, thug, 100.f, kZero, kZero);
    EXPECT_EQ(game.Player().stats.experience.Current, 0.f);
    // The dead at 5 m and 7 m are passed over. The living thug at 9 m is not found with a radius
    // of 9, unlike in an alarm, which takes in its edge.
    EXPECT_EQ(registry.Find(kZero, 9.f, "Player"), nullptr);
    EXPECT_EQ(registry.Find(kZero, 9.1f, "Player"), Ref{thug});

    PlayerHits(thug, 100.f);
    EXPECT_EQ(game.Player().stats.experience.Current, 100.f);
}

TEST_F(Entities, TheCleanUpTakesPooledPeopleNearbyAndNobodyElse) {
    const Human& near = TakePerson(kRight * 159.f, Faction::Gang);
    const Human& far = TakePerson(kRight * 161.f, Faction::Gang);
    registry.ReturnToPoolAllEnemiesAroundPoint(kZero, 160.f);
    EXPECT_TRUE(near.IsInPool());
    EXPECT_FALSE(far.IsInPool());
    EXPECT_TRUE(game.Player().Self().IsActive());
}

TEST_F(Entities, CollisionsHurtFromTenAndMoreFromAVehicleOrFromBehind) {
    struct Case {
        int layer;
        float velocity;  // along the way that the person faces
        float damage;
    };
    using namespace content::layer;
    Vec3 place{30.f, 0.f, 30.f};
    // The damage is the speed, times 3 for kBigDynamic and times 2 more from behind: 4 * 3 = 12
    // and 4 * 3 * 2 = 24. A speed of 4 hurts there though it is below ten, so for that layer the
    // limit isn't on the bare speed.
    for (const auto& [layer, velocity, damage] : {Case{kSmallDynamic, -9.9f, 0.f}, Case{kSmallDynamic, -10.1f, 10.1f},
                                                  Case{kBigDynamic, -4.f, 12.f}, Case{kBigDynamic, 4.f, 24.f}}) {
        const Human& human = TakePerson(place += kRight * 10.f, Faction::Civilian);
        // Starts 1 m away on the side it comes from: a negative velocity puts it in front of the
        // person, a positive one behind.
        Object& ball = CreateObject("Ball", place + Vec3{0.f, 1.f, -Sign(velocity)}).SetLayer(layer);
        ball.Add<SphereCollider>(0.3f);
        ball.Add<Body>().SetGravity(false).SetVelocity(kForward * velocity);
        game.Wait(0.5f);
        EXPECT_NEAR(100.f - human.Health.Current, damage, 0.05f) << velocity;
    }
}

using Factions = Entities;

// Factions is an alias, which gives these tests a suite name of their own with the fixture of
// Entities. Three hits on one life cost 1 with the police. The three lives that follow end with
// their first hit and cost 1 each, down to -4, even where the pool hands the same object back.
TEST_F(Factions, EachLifeOfACivilianIsOneCrimeEvenIfItEndedWithTheHit) {
    Human& first = TakePerson(kRight * 50.f, Faction::Civilian);
    for (int hit = 0; hit < 3; ++hit) PlayerHits(first);
    EXPECT_EQ(Standing(Faction::Police), -1.f);
    EXPECT_EQ(Standing(Faction::Military), -1.f);
    EXPECT_EQ(Standing(Faction::Mafia), 0.f);

    PoolManager::Instance()->ReturnToPool(first);
    for (int life = 0; life < 3; ++life) PlayerHits(TakePerson(kRight * 50.f, Faction::Civilian), 100.f);
    EXPECT_EQ(Standing(Faction::Police), -4.f);
    EXPECT_EQ(FactionsManager::Instance().CopRelationSlider->Value(), 4.f);
}

TEST_F(Factions, ThePoliceCalmDownTwentySecondsAfterTheLastAttackOnAnyone) {
    FactionsManager& factions = FactionsManager::Instance();
    factions.ChangePlayerRelations(Faction::Police, -25.f);
    EXPECT_EQ(factions.GetRelations(Faction::Police, Faction::Player), Relations::Hostile);
    game.Wait(10.f);
    // A hit on a gang member restarts the wait, so the 20.5 s count from here. Had the clock run
    // on from before, the 10 s already waited would be missing from that time.
    PlayerHits(TakePerson(kRight * 50.f, Faction::Gang));
    EXPECT_NEAR(game.WaitUntil([] { return Standing(Faction::Police) > -20.f; }, 30.f), 20.5f, 0.6f);
    EXPECT_EQ(factions.GetRelations(Faction::Police, Faction::Player), Relations::Neutral);
    game.Wait(45.f);
    EXPECT_EQ(Standing(Faction::Police), 0.f);
}

TEST_F(Factions, StandingsAreStoredButForThePoliceAndOnlyCompletePairsLoad) {
    FactionsManager::Instance().ChangePlayerRelations(Faction::Gang, 25.f);
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, -5.f);
    FactionsManager::Instance().SavePlayerRelations();
    // Adds a faction to the stored list with no value to match, so the last pair is incomplete and
    // must be left out on loading.
    game::BaseProfile::StoreLastElementOfArray(7, FactionsManager::PlayerRelationsFactionsArrayName);
    game.Restart();
    EXPECT_EQ(Standing(Faction::Gang), 5.f);
    // The -5 isn't stored: the police start afresh at 0.
    EXPECT_EQ(Standing(Faction::Police), 0.f);
    EXPECT_EQ(Standing(Faction::Mafia), 0.f);
}

}  // namespace
