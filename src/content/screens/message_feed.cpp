#include "content/screens/message_feed.h"

#include "content/screens/kit/kit.h"
#include "game/core/in_game_log_manager.h"

namespace content::screens {
namespace {

using namespace engine;
using KavoGame::GlobalComponent::InGameLogManager;

constexpr Vec2 kFeedSize{480.f, 112.f};  // three lines

void BuildLine(Object& line) {
    Heading("").Wide().Align(ui::kCenter).Shadowed().PopsIn().BuildOn(line);
}

void AddManager(Object& panel) {
    auto& feed = CreateObject("InGameLogManager").Add<InGameLogManager>();
    feed.TextSample = {"MessageLine", BuildLine};
    feed.InGameLogPanel = panel;
    feed.StartTextPosition = ui::Box::Of(panel);  // any box will do: the column places the lines
    feed.StartedShowTime = 0.5f;
    feed.MessageLifeTime = 3.f;
}

}  // namespace

Part MessageFeed() {
    return Column({})
        .Named("MessageFeed")
        .Gap(theme::kTightGap)
        .Align(ui::kTop)
        .Size(kFeedSize.x, kFeedSize.y)
        .Do(AddManager);
}

}  // namespace content::screens
