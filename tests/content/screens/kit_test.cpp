/*
 * Drives a screen built from the kit as a player would, tapping by label and checking after the
 * steps what shows, what can be tapped and whether the layout is clean. The order matters: the
 * dialog opened near the end blocks PLAY until it is declined. A second test builds two parts
 * directly and checks what binding them hands out.
 */
#include "content/screens/kit/kit.h"

#include <gtest/gtest.h>

#include "content/screens/sample_screen.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "support/playtest.h"

namespace content::screens {
namespace {

using namespace engine;

TEST(ScreenKit, TheSampleWorksAndFitsEveryScreen) {
    Playtest game{[] { AddSampleScreen(AddCanvas("Canvas")); }};
    game.ExpectCleanLayout();
    for (const Ref<ui::Control> control : FindComponents<ui::Control>()) {
        const Vec2 size = ui::Box::Of(control->Self()).Size();
        EXPECT_GE(std::min(size.x, size.y), theme::kLeastTouchSize) << control->Self().Path();
    }

    game.Tap("Quests");
    EXPECT_TRUE(game.Shows("Rush hour"));
    EXPECT_FALSE(game.CanTap("Level 1"));
    game.ExpectCleanLayout();
    game.Tap("Options");
    game.ExpectCleanLayout();

    game.Tap("Try");
    game.WaitForText("Second chance");
    EXPECT_FALSE(game.CanTap("PLAY"));
    game.ExpectCleanLayout();
    // A click still sounding from an earlier tap would add a second entry to the list compared
    // below.
    game.Wait(1.f);
    game.Tap("No thanks");  // its click outlasts it
    EXPECT_EQ(audio::AudibleClips(), std::vector{ClipOf(Sound::Click)->Name()});
    EXPECT_TRUE(game.CanTap("PLAY"));
}

TEST(ScreenKit, BindsWhatMattersOfAPart) {
    Ref<ui::Image> fill;
    Ref<ui::Text> label;
    std::vector<Ref<Object>> objects;
    Playtest game{[&] {
        // Both parts append to one list, so index 0 is the bar and index 1 the hidden button.
        Column({Bar(kWhite, 0.25f).Bind(fill).Bind(objects),
                Button("Buy", Kind::Reward, icons::kCoin).Hidden().Bind(label).Bind(objects)})
            .AddTo(AddCanvas("Canvas"));
    }};
    EXPECT_EQ(fill->Fill(), 0.25f);
    EXPECT_EQ(label->Value(), "Buy");
    EXPECT_EQ(objects.at(0)->Name(), "Bar");
    EXPECT_FALSE(objects.at(1)->IsActiveItself());
}

}  // namespace
}  // namespace content::screens
