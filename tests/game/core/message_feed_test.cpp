/*
 * Sends messages to the in-game log and watches the text lines that its panel shows for them: when
 * they come and go, how they stack, and how many are kept. The scene places the pools and then the
 * HUD, and each test registers messages through `feed` and runs frames to see the result.
 */
#include "content/screens/message_feed.h"

#include <gmock/gmock.h>

#include "content/templates/managers.h"
#include "engine/scene/scene.h"
#include "game/core/in_game_log_manager.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace content;
using namespace KavoGame::GlobalComponent;

class MessageFeed : public testing::Test {
protected:
    std::vector<Ref<ui::Text>> Lines() const { return feed.InGameLogPanel->GetAllInChildren<ui::Text>(); }

    Playtest play{[] {
        Place(templates::Pools());
        screens::MessageFeed().Pin(ui::kTop).AddTo(screens::AddCanvas("Hud"));
    }};
    // Declared after `play`, because members are built in this order and the scene must exist
    // before the instance is asked for.
    InGameLogManager& feed = InGameLogManager::Instance();
};

TEST_F(MessageFeed, FiveMessagesAppearInTurnAndNeverOverlap) {
    play.Wait(1.f);
    for (const char* amount : {"1", "2", "3", "4", "5"}) feed.RegisterNewMessage(MessageType::Money, amount);

    std::map<std::string, std::pair<float, float>> firstAndLastSeen;
    // Three hundred frames of 0.02 s make 6 s. The fifth line comes at about 2.04 s and stays for
    // 3 s, so it is gone before the end.
    for (int frame = 0; frame < 300; ++frame) {
        play.RunFrames();
        const auto lines = Lines();
        ASSERT_LE(lines.size(), 3u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float now = static_cast<float>(frame) * 0.02f;
            // An entry that exists is left alone by `try_emplace`, so `first` keeps the earliest
            // time while `second` moves on with each sighting.
            firstAndLastSeen.try_emplace(lines[i]->Value(), now, now).first->second.second = now;
            // The top of each line may touch the bottom of the line before it but not rise above
            // it.
            ASSERT_TRUE(i == 0 || lines[i]->ScreenRect().max.y <= lines[i - 1]->ScreenRect().min.y);
        }
    }

    for (int i = 0; i < 5; ++i) {
        const auto [first, last] = firstAndLastSeen.at(fmt::format("{}$", i + 1));
        EXPECT_NEAR(first, 0.51f * static_cast<float>(i), 0.05f);
        // With room for three lines, the fourth message at 1.53 s displaces the first, and the
        // fifth at 2.04 s the second, which came at 0.51 s. Both have then been seen for about 1.5
        // s.
        EXPECT_NEAR(last - first, i < 2 ? 1.5f : 3.f, 0.07f) << "the first two are pushed out";
    }
}

TEST_F(MessageFeed, ALineWaitsOutAPauseAndLeavesWhileTheHudIsHidden) {
    feed.RegisterNewMessage(MessageType::QuestFailed, "{Delivery}");
    play.WaitForText("'{Delivery}' failed!");
    EXPECT_EQ(Lines().at(0)->color, Color(1.f, 0.f, 0.f));

    time::SetScale(0.f);
    // Longer than the 3 s a line lives, so it would be gone if its age grew during a pause.
    play.Wait(4.f);
    EXPECT_EQ(Lines().size(), 1u);

    time::SetScale(1.f);
    // A line's time must run on while its panel is inactive; otherwise it would still be there
    // when the panel returns.
    feed.InGameLogPanel->SetActive(false);
    play.Wait(4.f);
    feed.InGameLogPanel->SetActive(true);
    EXPECT_EQ(Lines().size(), 0u);
}

TEST_F(MessageFeed, MessagesBeyondThePoolAreDropped) {
    for (int i = 0; i < 120; ++i) feed.RegisterNewMessage(MessageType::Gun, "Glock");
    EXPECT_EQ(feed.InGameLogPanel->ChildCount(), 100);
}

}  // namespace
