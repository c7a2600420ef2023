/*
 * Sets enemies, a bystander and queueing cars against a hero on a plaza and checks how they behave
 * as simulated time passes. The fixture's session is ready when a test body starts, so a test
 * spawns templates at a distance from the hero, waits or holds keys, and then reads health,
 * positions and animator state. The enemies act on their own during those waits, hence the
 * conditions to wait for and the bounds in place of many exact values. Health belongs to the
 * shared status bar, so tests with repeated fights refill it in between.
 */
#include "content/templates/mission/fighters.h"

#include "content/templates/mission/targets.h"
#include "content/templates/mission/walkers.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/mission/damage/enemy_entity.h"
#include "game/mission/enemies/melee_enemies.h"
#include "game/mission/enemies/walker_kinds.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/pieces/scene_pieces.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;
using namespace content;

/// The empty plaza, with an objective that takes many tasks.
class Fighters : public testing::Test {
protected:
    // The place is measured from where the hero stands at the time of the call, and a negative
    // distance puts the object behind him.
    Object& Add(const Template& what, float ahead) { return Spawn(what, play.Hero().position + kForward * ahead); }
    void Heal() { StatusBar::instance->UpdateHealth(1.f, false); }

    OnMission play{{levels::Level{"Plaza", "A test.", {{.details = " ", .task = 99}}}}};
};

TEST_F(Fighters, EachHurtsAHeroWhoDoesNothingAndStopsWhenDead) {
    for (const Template& kind : {mission::Brawler(), mission::Berserker(), mission::Boss(), mission::Soldier()}) {
        SCOPED_TRACE(kind.Name());
        Heal();
        Object& enemy = Add(kind, 24.f);
        // The mark is added only so that its removal can be checked once the enemy is dead.
        enemy.Add<MarkerElement>();
        // This takes more than one blow: at the brawler's 0.04 at most, four are needed to get
        // below 0.85 (4 x 0.04 = 0.16).
        play.WaitUntil([&] { return play.Health() < 0.85f; }, 25.f);

        enemy.Get<EnmyDamage>()->WebAttack();  // in the middle of a blow
        // What happens while the enemy goes down is not compared. Health and place are read after
        // these 0.3 s, and from then on neither may change at all.
        play.Wait(0.3f);
        const float health = play.Health();
        const Vec3 fallen = enemy.Position();
        // The run leads through the body and ends more than 1 beyond it, so a corpse that can
        // still be pushed or still hurts would show.
        play.RunTowards(fallen + kForward * 5.f, [&] { return play.Hero().position.z > fallen.z + 1.f; });
        play.Wait(3.f);
        EXPECT_EQ(play.Health(), health);
        EXPECT_EQ(enemy.Position(), fallen);
        EXPECT_EQ(enemy.Get<Animator>()->Current().name, Symbol{"Dead"});
        EXPECT_TRUE(Marker::instance->markers.empty());
        Destroy(enemy);
        // The next enemy is placed from the hero, so he goes back first: from z = -20, 24 ahead is
        // z = 4.
        play.Teleport({0.f, 0.2f, -20.f});
    }
}

TEST_F(Fighters, ABrawlerChasesWithinItsSightUnlessItIsHeldBack) {
    Object& far = Add(mission::Brawler(), 35.1f);
    Object& near = Add(mission::Brawler(), 34.9f);
    Object& held = Add(mission::Brawler(), 10.f);
    // The flag alone must stop the chase: no damage is dealt, and 10 is well within sight.
    held.Get<EnmyAI>()->Dead = true;
    // The two stand 0.1 on either side of a sight of 35, only 0.2 apart. Moving the far one aside
    // keeps them clear of each other and takes it slightly farther off, to about 35.13.
    far.Move(kRight * 1.5f);
    const Vec3 starts[] = {far.Position(), near.Position(), held.Position()};
    play.Wait(2.f);
    EXPECT_LT(Distance(far.Position(), starts[0]), 0.2f);
    EXPECT_GT(Distance(near.Position(), starts[1]), 6.f);
    EXPECT_LT(Distance(held.Position(), starts[2]), 0.2f);
}

TEST_F(Fighters, BrawlersAndGunmenStayUprightUnderAHeroAboveThem) {
    Object& brawler = Add(mission::Brawler(), 6.f);
    Object& gunman = Add(mission::Gunman(), -6.f);
    Object& hero = play.Hero().Self();
    // Without this the hero would fall back to the ground during the wait.
    hero.Get<Body>()->SetKinematic(true);
    hero.SetPosition(hero.Position() + kUp * 12.f);
    play.Wait(2.5f);
    // Facing the hero in all three axes would tilt the brawler: 6 ahead and 12 up is a slope of
    // about 63 degrees, which leaves Up().y near 0.45.
    EXPECT_GT(brawler.Up().y, 0.99f);
    EXPECT_EQ(gunman.Get<EnemyGunAI>()->state, ZombieState::Attack);
    EXPECT_GT(gunman.Up().y, 0.99f);
}

TEST_F(Fighters, EachMoveOfABrawlerArmsTheRightLimbsAndLands) {
    Object& brawler = Add(mission::Brawler(), 4.f);
    const EnmyAI& mind = *brawler.Get<EnmyAI>();
    const auto move = [&] { return brawler.Get<Animator>()->Int(Chaser::attackCode); };
    // A move may miss, so the greatest damage seen for each code counts, and 60 moves leave room
    // for all 11 codes to turn up.
    std::map<int, float> mostDamage;
    for (int attack = 0; attack < 60; ++attack) {
        play.WaitUntil([&] { return move() != 0; });
        const int code = move();
        // Codes up to 5 are the feet's and higher ones the hands'. For code 3 both feet must be
        // armed and the hands must not both be.
        EXPECT_EQ(mind.L_Foot->IsRunning() && mind.R_Foot->IsRunning(), code <= 5) << code;
        EXPECT_EQ(mind.L_Hand->IsRunning() && mind.R_Hand->IsRunning(), code > 5) << code;
        play.WaitUntil([&] { return move() != code; });
        EXPECT_EQ(move(), 0);
        EXPECT_FALSE(mind.L_Foot->IsRunning() || mind.R_Hand->IsRunning());
        // The bar is full before each move, so what is missing from 1 is the damage of this move
        // alone.
        mostDamage[code] = std::max(mostDamage[code], 1.f - play.Health());
        Heal();
    }
    EXPECT_EQ(mostDamage.size(), 11u);
    for (const auto& [code, damage] : mostDamage) {
        using testing::FloatNear;
        EXPECT_THAT(damage, testing::AnyOf(FloatNear(0.02f, 1e-5f), FloatNear(0.04f, 1e-5f))) << "move " << code;
    }
}

TEST_F(Fighters, TheBossCanBeOutrunOnceItHasRaisedItsFists) {
    Object& boss = Add(mission::Boss(), 15.f);
    play.WaitUntil([&] { return boss.Get<Animator>()->Current().name == "Smash"; });
    play.Hold(Key::S, 1.2f);
    EXPECT_EQ(play.Health(), 1.f);
    EXPECT_EQ(GloamAI::instance, boss.Get<GloamAI>());
}

TEST_F(Fighters, ABulletThatAPauseCatchesBeforeTheHeroHurtsOnce) {
    Add(mission::Soldier(), 15.f);
    play.WaitUntil([&] { return play.Health() < 1.f; }, 30.f);
    // Time stops as soon as the first hit is seen. The paused frames must not repeat it, so a
    // single loss of 0.1 remains.
    time::SetScale(0.f);
    play.Wait(1.f);
    EXPECT_FLOAT_EQ(play.Health(), 0.9f);
}

TEST_F(Fighters, ABystanderRunsAndRestsOnTheGroundAndCannotBeHurt) {
    Object& person = Add(mission::Bystander(people::Person::Clerk), 15.f);
    person.Move(kUp * 2.f);
    play.Wait(1.f);
    // Gains true from a half second that moved the person more than 1 and false from one that did
    // not, so two entries prove both running and resting.
    std::set<bool> moving;
    for (int i = 0; i < 60; ++i) {
        const Vec3 before = person.Position();
        play.Wait(0.5f);
        moving.insert(Distance(person.Position(), before) > 1.f);
        EXPECT_LT(person.Position().y, 0.6f);
    }
    EXPECT_EQ(moving.size(), 2u);
    EXPECT_FALSE(person.Get<Entity>());
    EXPECT_EQ(play.Health(), 1.f);
}

TEST_F(Fighters, PathCarsQueueBeforeTheHeroAndDriveOnWhenItHasGone) {
    const Vec3 hero = play.Hero().position;
    const auto add = [&](float ahead) -> Object& {
        Object& car = Add(mission::PathCar(vehicles::Car::Taxi), ahead);
        // The only waypoint lies 200 beyond the hero on the same line, so the hero stands in the
        // way of both cars.
        car.LookAt(hero).Get<PathMover>()->waypoints = {hero - kForward * 200.f};
        return car;
    };
    const Object& first = add(20.f);
    const Object& second = add(38.f);
    play.Wait(5.f);
    EXPECT_GT(first.Position().z, hero.z + 4.f);
    // The cars come from greater z, so the second must wait behind the first and not run into it.
    EXPECT_GT(second.Position().z, first.Position().z + 6.f);
    play.Hold(Key::D, 1.2f);
    play.Wait(4.f);
    EXPECT_LT(second.Position().z, hero.z);
}

}  // namespace
