/*
 * Puts walkers, soldiers and cars in front of the hero on an empty plaza and checks how they
 * attack, what it takes to kill them and what their deaths set off. Tests hurt them through
 * `Damaged`, through a fist that touches them or through shots, then wait for health, finished
 * tasks, dropped money or the removal of the object. A piece counts as a task only if it carries
 * `TaskCompelete`, so tests that count tasks add it. Free mode has to be entered before the pieces
 * are spawned.
 */
#include "content/templates/mission/fighters.h"
#include "content/templates/mission/targets.h"
#include "content/templates/mission/walkers.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/mission/damage/car_entities.h"
#include "game/mission/damage/enemy_entity.h"
#include "game/mission/damage/zombie_entity.h"
#include "game/mission/enemies/enemy_advanced.h"
#include "game/mission/enemies/walker_kinds.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hero_contact.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/drops.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/traffic/ai_vehicle.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;
using namespace content;

/// The empty plaza, with an objective that takes many tasks.
class MissionEnemies : public testing::Test {
protected:
    Object& Add(const Template& what, float ahead) { return Spawn(what, play.Hero().position + kForward * ahead); }
    int TasksDone() const { return LevelManager::Instance->MylevelController->taskCount; }

    /// One touch of a fist.
    void Strike(Object& victim) {
        Object& fist = CreateObject("Fist", victim.Position() + kUp).SetTag(kHeroLimbTag);
        fist.Add<SphereCollider>(0.2f).SetTrigger(true);
        play.RunFrames(2);
        Destroy(fist);
    }

    void EnterFreeMode() {
        play.Begin(LevelManager::kFreeMode);
        play.EmptyTheStreets();
    }

    OnMission play{{levels::Level{"Plaza", "A test.", {{.details = " ", .task = 99}}}}};
};

/// The shipped one, marked, and with a perfect aim.
Template Soldier() {
    return {"Soldier", [](Object& root) {
                // The shipped template is built first, because the lines after it change
                // components that it adds.
                mission::Soldier().BuildOn(root);
                root.Add<TaskCompelete>();
                root.Get<EnemyAdvanced>()->ShootSpread = 0.f;
                root.Get<EnemyAdvanced>()->AttackDistance = 10.f;
            }};
}

Template TrafficCar() {
    return {"Car", [](Object& root) {
                root.Add<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
                root.Add<CarEntity>().health = 100;
            }};
}

TEST_F(MissionEnemies, EachWalkerComesForTheHeroHurtsItAndStopsWhenDead) {
    for (const Template& kind : {mission::Zombie(), mission::Gunman(), mission::Civilian()}) {
        SCOPED_TRACE(kind.Name());
        const float health = play.Health();
        Object& walker = Add(kind, 18.f);
        const Walker& mind = *walker.Get<Walker>();
        // Waiting for more than one and a half hits to be lost ends at the second hit and leaves
        // room for rounding. `health` is read again for each kind because the losses add up.
        play.WaitUntil([&] { return play.Health() < health - 1.5f * mind.dmgPlayer; }, 12.f);
        EXPECT_NEAR(play.Health(), health - 2.f * mind.dmgPlayer, 1e-5f);
        // `attackRange` is compared with a squared distance, so the walker stops at its square
        // root.
        EXPECT_NEAR(Distance(walker.Position(), play.Hero().position), std::sqrt(mind.attackRange), 0.3f);

        walker.Get<Entity>()->Damaged(1000, false);
        play.Wait(3.f);
        EXPECT_NEAR(play.Health(), health - 2.f * mind.dmgPlayer, 1e-5f);
        // A health box left over from this walker could change the value the next one is measured
        // against.
        for (const Ref<Health> box : FindComponents<Health>()) box->Self().SetActive(false);
    }
}

TEST_F(MissionEnemies, AWalkerOutOfSightWandersAndRests) {
    Object& zombie = Add(mission::Zombie(), 36.f);
    const Walker& mind = *zombie.Get<Walker>();
    const Vec3 start = zombie.Position();
    // Being idle is not enough, since a walker might not have moved yet; a distance of more than 1
    // shows that it walked first and then rested.
    play.WaitUntil([&] { return mind.state == ZombieState::Idle && Distance(zombie.Position(), start) > 1.f; }, 30.f);
    play.WaitUntil([&] { return mind.state == ZombieState::Walk; });
}

TEST_F(MissionEnemies, AZombieTakesFourBlowsAndAWebCountsOnlyOnce) {
    Object& zombie = Add(mission::Zombie(), 30.f);
    zombie.Add<TaskCompelete>();
    ZombieEntity& entity = *zombie.Get<ZombieEntity>();
    for (int blow = 1; blow <= 4; ++blow) {
        Strike(zombie);
        EXPECT_EQ(entity.IsDead(), blow == 4);
    }
    // The zombie is already dead from the fourth blow, so the web must not finish its task a
    // second time.
    entity.DieByWeb();
    EXPECT_EQ(TasksDone(), 1);

    ZombieEntity& other = *Add(mission::Zombie(), 25.f).Get<ZombieEntity>();
    other.DieByWeb();
    other.DieByWeb();
    EXPECT_TRUE(other.web->IsActive());
    play.Wait(2.5f);
    // One for each zombie: the second web on the same one brings no extra money.
    EXPECT_EQ(FindComponents<DollarMoney>().size(), 2u);
}

TEST_F(MissionEnemies, AFreeZombieIsHarmlessUntilHurtAndItsDeathBringsThePolice) {
    EnterFreeMode();
    // Held as a `Ref`, which turns empty when the object is destroyed; the wait at the end depends
    // on that.
    const Ref<ZombieAI> zombie = Add(mission::Zombie(), 3.f).Get<ZombieAI>();
    zombie->isInitPoliceWhenDie = true;
    play.Wait(5.f);
    EXPECT_EQ(play.Health(), 1.f);

    // A small wound is enough to turn a harmless zombie into a marked enemy that attacks.
    zombie->Self().Get<Entity>()->Damaged(5, false);
    EXPECT_TRUE(zombie->objActiveEnemy->IsActive());
    play.WaitUntil([&] { return play.Health() < 1.f; });
    zombie->Self().Get<Entity>()->Damaged(1000, true);
    EXPECT_TRUE(FindComponent<EnemyGunAI>());
    // The policeman is counted in at once, and the count falls back when the zombie's body is
    // removed, not at its death.
    EXPECT_EQ(AIContoller::manager->currentHumans, 1);
    play.WaitUntil([&] { return !zombie; });
    EXPECT_EQ(AIContoller::manager->currentHumans, 0);
}

TEST_F(MissionEnemies, AWalkerThatIsRunOverFliesAndStaysDead) {
    EnterFreeMode();
    Object& zombie = Add(mission::Zombie(), 10.f);
    ZombieAI& mind = *zombie.Get<ZombieAI>();
    mind.isInitPoliceWhenDie = true;
    play.RunFrames(2);
    const Vec3 start = zombie.Position();
    zombie.Get<ICrashable>()->Crashable(kForward * 20.f, true);
    // The sensor calls come after the crash on purpose: they must not bring the walker out of its
    // dead state.
    mind.DoSensor();
    mind.EndSensor();
    play.Wait(2.5f);
    EXPECT_EQ(mind.state, ZombieState::Dead);
    EXPECT_GT(zombie.Position().z, start.z + 2.f);
    EXPECT_FALSE(FindComponent<EnemyGunAI>()) << "It was not the player's kill";
    // Measured after the 2.5 s above, so the money appears about 3 s after the crash.
    EXPECT_NEAR(play.WaitUntil([] { return bool{FindComponent<DollarMoney>()}; }), 0.5f, 0.1f);
}

TEST_F(MissionEnemies, ASoldierClosesInAndShootsUntilTheEleventhBullet) {
    const Ref<Entity> soldier = Add(Soldier(), 18.f).Get<Entity>();
    play.WaitUntil([&] { return play.Health() < 1.f; });
    // One bullet costs a tenth of the hero's health.
    EXPECT_FLOAT_EQ(play.Health(), 0.9f);
    EXPECT_LE(Distance(soldier->Self().Position(), play.Hero().position), 10.f);

    // No frame runs inside this loop, so the soldier cannot fire between the hits. Ten hits of 5
    // leave it alive and the eleventh kills it, and the hero's health must still be 0.9 once the
    // body is gone.
    for (int bullet = 1; bullet <= 11; ++bullet) {
        soldier->Damaged(5, false);
        EXPECT_EQ(soldier->IsDead(), bullet == 11);
    }
    EXPECT_EQ(TasksDone(), 1);
    EXPECT_NEAR(play.WaitUntil([&] { return !soldier; }), 3.5f, 0.1f);
    EXPECT_FLOAT_EQ(play.Health(), 0.9f);
}

TEST_F(MissionEnemies, ASoldierNoticesWhatAppearsWhileItWaitsForItsNextDecision) {
    Object& soldier = Add(Soldier(), 18.f);
    EnemyAdvanced& mind = *soldier.Get<EnemyAdvanced>();
    // Only the decoy's tag counts as a target now, so the hero standing nearby is not attacked.
    mind.TargetTag = {Symbol{"Decoy"}};
    // A minute between decisions rules out that the next regular one finds the decoy within the
    // two frames given below.
    mind.AiDelayMin = mind.AiDelayMax = 60.f;
    play.RunFrames(3);
    const Animator& animator = *soldier.Get<Animator>();
    EXPECT_EQ(animator.Int("State"), 0) << "nothing to attack yet";

    CreateObject("Decoy", soldier.Position() + soldier.Forward() * 5.f).SetTag("Decoy");
    play.RunFrames(2);
    EXPECT_EQ(animator.Int("State"), 1) << "found long before its next decision";
}

TEST_F(MissionEnemies, ASoldierSurvivesTheTankAndAfterFiveBlowsStaysLying) {
    Object& soldier = Add(Soldier(), 35.f);
    soldier.Get<Entity>()->Damaged(1000, true);
    for (int blow = 1; blow <= 5; ++blow) {
        // Checked before each blow, so neither the damage of 1000 nor the first four blows may
        // finish the task.
        EXPECT_EQ(TasksDone(), 0);
        Strike(soldier);
    }
    EnmyDamage& blows = *soldier.Get<EnmyDamage>();
    blows.WebAttack();
    EXPECT_TRUE(blows.webMask->IsActive());
    // The method is called by its name as text, so this spelling has to match it.
    soldier.Send("disapearWeb");
    EXPECT_FALSE(blows.webMask->IsActive());
    play.Wait(4.f);
    EXPECT_EQ(TasksDone(), 1);
    // Four seconds is longer than the 3.5 s after which a soldier that was shot is removed, but
    // one beaten down stays and leaves no money.
    EXPECT_TRUE(FindComponent<EnmyDamage>());
    EXPECT_FALSE(FindComponent<DollarMoney>());
}

TEST_F(MissionEnemies, CarsExplodeAtTheirOwnThresholds) {
    play.EmptyTheStreets();
    const Ref<Entity> traffic = Add(TrafficCar(), 20.f).Get<Entity>();
    play.RunFrames();
    // The car starts with 100. At 15 left there is no smoke yet; one point more brings it to 14
    // and sets it burning, and it is gone 4 s later.
    traffic->Damaged(85, false);
    EXPECT_FALSE(FindComponent<SmokeCar>());
    traffic->Damaged(1, false);
    EXPECT_TRUE(FindComponent<SmokeCar>());
    EXPECT_NEAR(play.WaitUntil([&] { return !traffic; }), 4.f, 0.1f);
    play.RunFrames();
    EXPECT_FALSE(FindComponent<SmokeCar>());
    EXPECT_TRUE(FindObject("Mission wreck (Saloon)(Clone)"));
    // The test placed this car itself, so it was never counted in, but its loss is counted out.
    EXPECT_EQ(AIContoller::manager->currentVehicles, -1);

    const Ref<Entity> target = Add(mission::TargetCar(), 10.f).Get<Entity>();
    target->Self().Add<TaskCompelete>();
    // The shots stop at exactly zero, where the target car is not yet destroyed. Damage with the
    // second argument true does nothing to it; one more ordinary point finishes the task.
    play.ShootAt(target->Self(), [&] { return target->health == 0; });
    target->Damaged(1000, true);
    EXPECT_EQ(TasksDone(), 0);
    target->Damaged(1, false);
    EXPECT_EQ(TasksDone(), 1);
}

}  // namespace
