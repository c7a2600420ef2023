/*
 * Works the upgrade screen by keys and taps, and checks that levels, points and raised stats take
 * effect at once and outlast a restart. Experience brings levels, levels bring points, and a raise
 * spends a point on one stat. StatsProfile holds the stored side of this, and some tests write to
 * it directly to start at a high level. Game time stands still while the screen is open, so the
 * tests that measure healing or stamina close it before they wait.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/stats/upgrade_manager.h"
#include "support/full_disk.h"
#include "support/on_foot.h"

using namespace engine;
using namespace KavoGame::Character::Stats;

namespace {

// Joins the four numbers as the screen's own controls hold them, so that one comparison covers
// them all and a failure prints the whole state.
std::string Header() {
    const UpgradeManager& screen = UpgradeManager::Instance();
    return fmt::format("level {}, {} of {}, {} to spend", screen.level->Value(), screen.experienceCurrent->Value(),
                       screen.experienceTarget->Value(), screen.skillPoints->Value());
}

TEST(Upgrades, KillsEarnALevelAndBoughtHealthIsFeltAtOnceAndKept) {
    OnFoot game;
    game.Press(Key::U);
    EXPECT_EQ(Header(), "level 1, 0 of 1200, 1 to spend");
    EXPECT_EQ(time::Scale(), 0.f);
    game.Press(Key::U);
    EXPECT_EQ(time::Scale(), 1.f);

    // Twelve kills at 100 each make exactly the 1200 of the first level, which is why the next
    // header starts again at 0.
    for (int kill = 0; kill < 12; ++kill) {
        auto& thug = OnFoot::AddTarget(game.Position() + kRight * 5.f, OnFoot::Faction::Gang);
        thug.OnHit(OnFoot::HitEntity::DamageType::Bullet, game.Player(), 100.f, kZero, kZero);
    }
    EXPECT_TRUE(game.Player().stats.LevelUpEffect->IsActive());
    game.Tap("Upgrade");
    EXPECT_EQ(Header(), "level 2, 0 of 1440, 2 to spend");

    game.Tap("Raise Health");
    EXPECT_EQ(game.Player().Health.Max, 120.f);
    game.Tap("Raise Health");
    // One of the two points is still there, so it is the level that forbids a second raise of
    // health. That point then goes to fist damage.
    EXPECT_TRUE(game.Logged("Not enught upgrade points or not Enough Level For Stat Uping"));
    EXPECT_FLOAT_EQ(FindObject("Raise Health")->Get<ui::Image>()->color.a, 0.3f);
    game.Tap("Fists");
    game.Tap("Raise Fist damage");
    game.Press(Key::Escape);
    EXPECT_EQ(time::Scale(), 1.f);
    // Both points are spent by now.
    EXPECT_FALSE(game.CanTap("Upgrade"));
    game.Wait(4.f);
    EXPECT_FALSE(game.Player().stats.LevelUpEffect->IsActive());

    game.Restart();
    EXPECT_EQ(game.Player().Health.Current, 120.f);
    EXPECT_EQ(game.Player().stats.GetStat(StatsList::FistDamage), 1.2f);
}

// A kill between two saves would keep the one without the other: the point spent without its stat, or a level without
// the experience that it used up, which would bring the level again.
TEST(Upgrades, WhatAPointBuysAndWhatALevelCostsAreSavedAtOnce) {
    OnFoot game{OnFoot::Yard()};
    // The disk is full only within the inner block. The result is the number of saves that failed,
    // so 1 means that the whole change went out in a single save.
    const auto refusedSaves = [&](const std::function<void()>& change) {
        {
            const FullDisk full;
            change();
        }
        return game.TakeError("could not be saved");
    };
    game.Press(Key::U);
    const auto elements = FindComponents<UpgradeElement>();
    const auto health = std::ranges::find(elements, StatsList::Health, &UpgradeElement::stat);
    ASSERT_NE(health, elements.end());
    EXPECT_EQ(refusedSaves([&] { game.Player().stats.AddExperience(5000.f); }), 1) << "several levels";
    EXPECT_EQ(refusedSaves([&] { (*health)->Upgrade(); }), 1) << "an upgrade";

    // The disk has room again, so what was refused above can be written before the game is killed.
    store::Flush();
    game.Kill();
    game.Restart();
    EXPECT_EQ(StatsProfile::GetStat(StatsList::Health), 1);
    EXPECT_GT(StatsProfile::Level(), 2);
    // Level 1 starts with one point and each further level adds one, less the one spent on health:
    // level 4, say, would leave 3.
    EXPECT_EQ(StatsProfile::UpgradePoints(), StatsProfile::Level() - 1);
}

TEST(Upgrades, EachLevelOfHealingCountsAtOnceUpToTheFifth) {
    OnFoot game{OnFoot::Yard()};
    StatsProfile::SetLevel(11);
    StatsProfile::SetUpgradePoints(6);
    // Six points meet five possible raises. The last rate repeats because the sixth tap is
    // refused, which also leaves one point over.
    for (const float rate : {0.5f, 1.f, 1.5f, 2.f, 2.5f, 2.5f}) {
        game.Press(Key::U);
        game.Tap("Raise Healing");
        game.Tap("Close");
        game.Player().Health.Set(50.f);
        game.Wait(2.f);
        // Two seconds at the first rate lead from 50 to 51, and at the fifth to 55.
        EXPECT_NEAR(game.Player().Health.Current, 50.f + 2.f * rate, 0.11f);
    }
    EXPECT_TRUE(game.Logged("max lvl for this stat"));
    EXPECT_EQ(StatsProfile::UpgradePoints(), 1);
}

TEST(Upgrades, ARaisedStaminaRefillsAtItsNewPaceAtOnce) {
    OnFoot game{OnFoot::Yard()};
    StatsProfile::SetLevel(11);
    StatsProfile::SetUpgradePoints(2);
    auto& stamina = game.Player().stats.stamina;
    for (int raise = 0; raise < 2; ++raise) {
        game.Press(Key::U);
        game.Tap("Raise Stamina");
        game.Tap("Close");
        game.Wait(2.f);
        // Set low, so that a second of refilling does not end at the maximum.
        stamina.Set(10.f);
        game.Wait(1.f);
        // The pace is read after the raise, so the check holds whatever a raise adds.
        EXPECT_NEAR(stamina.Current, 10.f + stamina.RegenPerSecond, 0.05f * stamina.RegenPerSecond) << raise;
    }
}

TEST(Upgrades, TheHudAndEveryTabFitEveryScreen) {
    for (const bool touch : {false, true}) {
        OnFoot game{OnFoot::Yard(), {.touchControls = touch}};
        // A sum of seven digits, to try the width of the display.
        game.Player().ChangeMoney(1'234'567);
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("1234567"));
        game.ExpectCleanLayout();
        game.Tap("Level");
        for (const char* tab : {"Fists", "Melee", "Guns", "Cars", "Body"}) {
            game.Tap(tab);
            game.ExpectCleanLayout();
        }
    }
}

}  // namespace
