/*
 * Checks character stats, the displays that show them and the levels and upgrades kept in the
 * profile. StatWithBar ties one CharacterStat to a slider bar, so that a change to the stat can be
 * followed through its display to the slider and its flash. The tests without that fixture drive a
 * display or a StatsManager directly.
 */
#include <gtest/gtest.h>

#include "content/screens/gauges.h"
#include "engine/ui/world_text.h"
#include "game/character/stats/stat_displays.h"
#include "game/character/stats/stats_manager.h"
#include "support/sandbox.h"

using namespace engine;
using namespace KavoGame::Character::Stats;
namespace screens = content::screens;

namespace {

class StatWithBar : public testing::Test {
protected:
    StatWithBar() {
        // Bind fills stat.StatDisplay and slider from the new gauge, so both are valid once the
        // constructor is done.
        screens::StatGauge("Bar", kWhite).Bind(stat.StatDisplay).Bind(slider).AddTo(screens::AddCanvas("Canvas"));
        game.RunFrames();
    }
    // Reads the blink's opacity a few frames in, and only then waits for it to fade, so that one
    // flash is not taken for the next when a test asks twice.
    bool Flashes() {
        game.RunFrames(4);
        const float opacity = slider->Self().FindChild("Blink")->Get<ui::Image>()->color.a;
        game.Wait(1.f);
        return opacity > 0.5f;
    }

    // Comes first because the constructor adds the canvas to its scene, and so that it outlives
    // the stat and the slider reference.
    Sandbox game;
    CharacterStat stat;
    Ref<ui::Slider> slider;
};

TEST_F(StatWithBar, ChangesAreClampedAndOnlyLoudOnesFlash) {
    stat.Setup(20.f, 100.f);
    stat.SetAmount(-30.f);
    EXPECT_EQ(stat.Current, 0.f);
    EXPECT_FALSE(Flashes());

    stat.Change(150.f);
    EXPECT_EQ(stat.Current, 100.f);
    EXPECT_EQ(slider->Value(), 1.f);
    EXPECT_TRUE(Flashes());

    // Setup does not clamp: Current becomes 150 as given, and a maximum of 0 leaves the old 100 in
    // place. Only the display is held to 100.
    stat.Setup(150.f, 0.f);
    EXPECT_EQ(stat.Current, 150.f);
    EXPECT_EQ(stat.Max, 100.f);
    EXPECT_EQ(stat.StatDisplay->current, 100.f);
}

TEST_F(StatWithBar, AHiddenBarFlashesWhenItIsShownAgain) {
    slider->Self().SetActive(false);
    stat.Change(-1.f);
    // As long as a visible flash needs to fade, so one that ran while the bar was hidden would be
    // over.
    game.Wait(1.f);
    slider->Self().SetActive(true);
    EXPECT_TRUE(Flashes());
}

// The first step adds 1 * 0.02 and gives 99.99. The second still adds 0.02, not the 1.0 of the new
// rate, and gives 100.01. Only the third brings it back to 100.
TEST_F(StatWithBar, RegenerationKeepsItsFirstRateAndOvershootsForOneStep) {
    stat.Setup(99.97f, 100.f);
    stat.RegenPerSecond = 1.f;
    stat.DoFixedUpdate();
    stat.RegenPerSecond = 50.f;
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 100.01f, 1e-4f);
    stat.DoFixedUpdate();
    EXPECT_EQ(stat.Current, 100.f);
}

TEST(StatDisplays, OneWithoutItsPartComplainsOnceAndGivesUp) {
    Sandbox game;
    auto& display = CreateObject("Bare").Add<StatText>();
    display.SetCurrent(1.f);
    display.SetCurrent(2.f);
    // One message for two calls: the first failure also disables the component.
    EXPECT_EQ(game.TakeError("Can't find Text"), 1);
    EXPECT_FALSE(display.IsEnabled());
}

TEST(StatDisplays, ABarInTheWorldShowsOnlyWhilePartlyFull) {
    Sandbox game;
    Object& holder = CreateObject("Bar");
    const auto& text = holder.AddChild("Text").Add<ui::WorldText>();
    auto& bar = holder.Add<game::WorldStatBar>();
    bar.SpriteFrontTrf = holder.AddChild("Front");

    for (const float value : {100.f, 37.f, 0.f}) {
        bar.SetCurrent(value);
        EXPECT_EQ(text.Self().IsActive(), value == 37.f) << value;
    }
    // The last value was 0, yet the text and the scale are still those of 37: a hidden bar is not
    // redrawn.
    EXPECT_EQ(text.Value(), "37/100");
    EXPECT_FLOAT_EQ(bar.SpriteFrontTrf->LocalScale().x, 0.37f);
}

TEST(PlayerStats, ALargeAwardRaisesSeveralLevelsAndCarriesTheRest) {
    Sandbox game;
    StatsManager stats;
    stats.Init();
    stats.AddExperience(3000.f);
    EXPECT_TRUE(game.Logged("new lvl: 3"));

    // Init has to come up with the level, the rest and the points again after a restart. Levels
    // have used up 2640 of the 3000, and the 360 left is below the next threshold of 1728.
    game.Restart();
    stats.Init();
    EXPECT_EQ(stats.level.Current, 3.f);
    EXPECT_EQ(stats.experience.Current, 360.f);
    EXPECT_FLOAT_EQ(stats.experience.Max, 1728.f);
    EXPECT_EQ(stats.UpgradePoints, 3);
}

TEST(PlayerStats, AStoredLevelOutOfRangeIsClampedAndAMissingRowIsWorthNothing) {
    Sandbox game;
    // The row's six values belong to levels 0 to 5, so 99 reads as the last and -3 as the first.
    // Stamina has no row and gives 0.
    const StatsManager stats{.upgradeValues = {{"", StatsList::Health, {1.f, 2.f, 3.f, 4.f, 5.f, 6.f}}}};
    StatsProfile::SaveStat(StatsList::Health, 99);
    EXPECT_EQ(stats.GetStat(StatsList::Health), 6.f);
    StatsProfile::SaveStat(StatsList::Health, -3);
    EXPECT_EQ(stats.GetStat(StatsList::Health), 1.f);
    EXPECT_EQ(stats.GetStat(StatsList::Stamina), 0.f);
}

}  // namespace
