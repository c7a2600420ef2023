#include "content/screens/message_feed.h"

#include "content/screens/kit/kit.h"
#include "game/core/in_game_log_manager.h"

namespace content::screens {
namespace {

using namespace engine;
using KavoGame::GlobalComponent::InGameLogManager;

constexpr float kLineHeight = 32.f;
constexpr Vec2 kFeedSize{320.f, 3 * kLineHeight + 2 * theme::kTightGap};

/// On a dark ground, because the purple and the blue of some lines are lost against the sky.
void BuildLine(Object& line) {
    constexpr ui::Shape kGround{.radius = ui::Shape::kRound, .fill = theme::kNight.WithAlpha(0.78f)};
    Part{"Line"}.On(kGround).PassThrough().Wide().Height(kLineHeight).PopsIn().BuildOn(line);
    line.Add<ui::Text>("", theme::kLabel).SetOverflow(ui::Overflow::Shrink);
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
