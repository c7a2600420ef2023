/*
 * Plays the first mission from the landing to its possible ends: won, failed, revived or left
 * through the pause menu. Each test starts its own `OnMission` and steers the hero by keys, taps
 * and runs, then compares screen texts, coins, time scale and analytics lines. Kills go through
 * `ShootNearestZombie`, which picks its target with `NearestLivingZombie`, and deaths through
 * `WalkIntoTheZombiesAndDie`. Many waits are measured as well as awaited, and each is timed from
 * the end of the one before it, so their order matters.
 */
#include "content/city/layout.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/mission/damage/zombie_entity.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/drops.h"
#include "game/mission/save/game_configration.h"
#include "support/analytics_log.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;

// Tolerance for measured delays, in seconds: about four frames at 60 a second.
constexpr float kFewFrames = 0.07f;

// At least one zombie must be alive, because `std::ranges::min` has no answer for an empty range.
// The dead are removed first, as a body stays in the scene for a while after the kill.
Ref<ZombieEntity> NearestLivingZombie(const OnMission& game) {
    std::vector<Ref<ZombieEntity>> zombies = FindComponents<ZombieEntity>();
    std::erase_if(zombies, [](Ref<ZombieEntity> zombie) { return zombie->IsDead(); });
    return std::ranges::min(zombies, {}, [&](Ref<ZombieEntity> zombie) {
        return Distance(zombie->Self().Position(), game.Hero().position);
    });
}

// The returned `Ref` turns false once the body is removed, so a caller should read the zombie soon
// after the kill.
Ref<ZombieEntity> ShootNearestZombie(OnMission& game) {
    const Ref<ZombieEntity> zombie = NearestLivingZombie(game);
    game.ShootAt(zombie->Self(), [&] { return zombie->IsDead(); });
    return zombie;
}

TEST(FirstMission, AZombieDiesOfTheTwelfthBulletAndLeavesMoneyAndASkeleton) {
    OnMission game;
    EXPECT_TRUE(game.Shows("Kill : 0/3"));
    EXPECT_TRUE(game.Shows("Level 1"));
    EXPECT_EQ(Marker::instance->markers.size(), 3u);
    game.WaitForLanding();

    const Ref<ZombieEntity> zombie = ShootNearestZombie(game);
    // Twelve bullets of 5 take 60 from 100, so it dies with 40 left. A thirteenth hit would make
    // this 35.
    EXPECT_EQ(zombie->health, 100 - 12 * 5);
    EXPECT_TRUE(game.Shows("Kill : 1/3"));
    EXPECT_NEAR(game.WaitUntil([] { return bool{FindComponent<DollarMoney>()}; }), 2.f, kFewFrames);
    EXPECT_EQ(FindComponent<DollarMoney>()->amount, 50);
    EXPECT_EQ(Marker::instance->markers.size(), 2u);
    // Timed from the appearance of the money, so the skeleton comes about 3.5 s after the kill.
    EXPECT_NEAR(game.WaitUntil([] { return bool{FindObject("Skeleton(Clone)")}; }), 1.5f, kFewFrames);
    EXPECT_FALSE(zombie);
}

TEST(FirstMission, IsWonWithTheControlsAndPaysItsReward) {
    OnMission game;
    game.Wait(0.5f);
    game.ExpectCleanLayout();
    game.Press(Key::Enter);
    EXPECT_FALSE(game.Shows("Level 1"));
    game.WaitForLanding();

    ShootNearestZombie(game);
    ShootNearestZombie(game);
    ShootNearestZombie(game);
    game.RunFrames();
    EXPECT_TRUE(game.Shows("Kill : 3/3"));
    // Three kills alone do not win: the hero still has to reach the zone, and the clock runs on at
    // normal speed.
    EXPECT_FALSE(game.ShowsPart("Compelete"));
    EXPECT_EQ(time::Scale(), 1.f);

    // Just over the 2 s that a zombie's money takes to appear, so that all three drops are there.
    game.Wait(2.1f);
    const std::vector<Ref<DollarMoney>> drops = FindComponents<DollarMoney>();
    ASSERT_EQ(drops.size(), 3u);
    for (const Ref<DollarMoney> other : {drops[1], drops[2]}) other->Self().SetActive(false);  // they may lie in a heap
    game.RunTowards(drops[0]->Self().Position(), [&] { return !drops[0]->Self().IsActive(); });
    // One drop was picked up, so the counter must read 50, not 100 or 150.
    EXPECT_NEAR(game.WaitForText("50"), 1.5f, kFewFrames);

    const Ref<OnTriggerTask> zone = FindComponent<OnTriggerTask>();
    // The zone disappears when the hero enters it, which ends the run.
    game.RunTowards(zone->Self().Position(), [&] { return !zone; });
    EXPECT_NEAR(game.WaitForText("Level Complete!"), 2.f, kFewFrames);
    EXPECT_NEAR(game.WaitUntil([] { return LevelManager::Instance->completeNext->IsActive(); }), 1.5f, kFewFrames);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("1050"));
    game.ExpectCleanLayout();

    EXPECT_EQ(game.Coins(), 50 + 1050) << "the reward is paid as the level is won";
    game.WatchVideo("Claim x3");
    // The video pays three times 1050 on top of the reward already given: 50 + 1050 + 3150 = 4250.
    // `Next` must add nothing to that.
    EXPECT_EQ(game.Coins(), 50 + 1050 + 3150);
    EXPECT_FALSE(game.CanTap("Claim x3"));
    game.Tap("Next");
    EXPECT_EQ(game.Coins(), 50 + 1050 + 3150);
    EXPECT_TRUE(game.ShowsPart(" %"));
    game.WaitForNextGame();
    game.WaitForText("Level 2");

    game.Restart();
    game.RunFrames();
    // The same 4250 after a restart shows that the coins were saved, not merely held in memory.
    EXPECT_TRUE(game.Shows("4250"));
    EXPECT_EQ(GameConfigration::LevelClear(), 1);
    EXPECT_EQ(AnalyticsLines(game, "unlock_level").size(), 1u);
}

void WalkIntoTheZombiesAndDie(OnMission& game) {
    const Ref<ZombieEntity> zombie = NearestLivingZombie(game);
    // Full health is 1, so the run ends at the first blow. From there the hero stands still and
    // lets the zombies finish.
    game.RunTowards(zombie->Self().Position(), [&] { return game.Health() < 1.f; });
    game.WaitUntil([&] { return game.Health() <= 0.f; }, 40.f);
}

TEST(FirstMission, ADeathCountsDownAndThenFails) {
    OnMission game;
    WalkIntoTheZombiesAndDie(game);
    const Vec3 fallen = game.Hero().position;
    const float health = game.Health();
    // The key stays down on purpose: if the hero still obeyed it, he would move away from where he
    // fell.
    game.KeyDown(Key::S);
    // Half a second in, each reading falls in the middle of its number: 4 at 0.5 s, 3 at 1.5 s, 1
    // at 3.5 s. The loop ends at 4.5 s, so the failure is due about 5 s after the death.
    game.Wait(0.5f);
    for (const char* count : {"4", "3", "2", "1"}) {
        EXPECT_TRUE(game.Shows(count)) << count;
        game.Wait(1.f);
    }
    EXPECT_NEAR(game.WaitForText("Mission Failed! "), 0.5f, 0.25f);
    EXPECT_EQ(time::Scale(), 0.f);
    // Exact equality, because no blow may count after the death.
    EXPECT_EQ(game.Health(), health);
    EXPECT_LT(Distance(game.Hero().position, fallen), 1.5f) << "The offer takes the keys away";
    EXPECT_EQ(AnalyticsLines(game, "die_mission_0").size(), 1u);
    game.Wait(0.5f);
    game.ExpectCleanLayout();

    game.Tap("Replay");
    game.WaitForNextGame();
    EXPECT_TRUE(game.Shows("Kill : 0/3"));
    EXPECT_EQ(game.Coins(), 0);
}

TEST(FirstMission, AVideoRevivesAlsoAfterTheCountdown) {
    OnMission game;
    WalkIntoTheZombiesAndDie(game);
    const float health = game.Health();
    game.Wait(2.f);
    game.ExpectCleanLayout();
    // The zombies stand back, so that no blow lands in the moment of the revival and blurs what it gave.
    for (const Ref<ZombieEntity> zombie : FindComponents<ZombieEntity>()) {
        const Vec3 away = Flat(zombie->Self().Position() - game.Hero().position);
        // A zombie 1 m away ends up 7 m away, on the same side of the hero.
        if (Length(away) < 4.f) zombie->Self().SetPosition(zombie->Self().Position() + Normalized(away) * 6.f);
    }
    game.Tap("Revive");
    // Time stops for the video first, and the health is looked at after that.
    game.WaitUntil([] { return time::Scale() == 0.f; });
    game.WaitUntil([&] { return game.Health() > 0.f; });
    // Revival adds 1 to what was left and does not set it to 1, so a last blow that went below
    // zero still shows: -0.1 becomes 0.9.
    EXPECT_FLOAT_EQ(game.Health(), health + 1.f);
    EXPECT_EQ(time::Scale(), 1.f);
    EXPECT_FALSE(game.ShowsPart("Mission Failed!"));
    EXPECT_TRUE(ShootNearestZombie(game)->IsDead());
}

TEST(FirstMission, PausesAndShowsItsObjectives) {
    OnMission game;
    game.Press(Key::Tab);
    EXPECT_TRUE(game.Shows("Go to the light under the Arch"));
    game.Press(Key::Tab);
    EXPECT_FALSE(game.Shows("Go to the light under the Arch"));

    game.Press(Key::Escape);
    game.Wait(0.5f);
    EXPECT_EQ(time::Scale(), 0.f);
    EXPECT_TRUE(game.Shows("Mission: Destroy the three zombies on the plaza"));
    game.ExpectCleanLayout();
    game.Press(Key::Escape);
    EXPECT_EQ(time::Scale(), 1.f);
    EXPECT_FALSE(game.Shows("Paused"));

    // Paused once more, to leave by `Home`: an abandoned mission pays nothing.
    game.Press(Key::Escape);
    game.Wait(0.5f);
    game.Tap("Home");
    game.RunFrames();
    EXPECT_EQ(scenes::CurrentName(), "MainMenu");
    EXPECT_EQ(game.Coins(), 0);
}

TEST(FirstMission, FitsTheScreenWithTouchControls) {
    OnMission game{"GamePlay", {.touchControls = true}};
    // The touch buttons share the screen with the rest of the display here, which the other tests
    // in this group do not cover.
    game.Wait(0.5f);
    game.ExpectCleanLayout();
}

}  // namespace
