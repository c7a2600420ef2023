/*
 * Builds two panels, each on a canvas of its own: the loading picture with its percentage, and the
 * dialog that asks for a rating. In both, the component is added first, because the parts bind to
 * its fields and send presses to it.
 */
#include "content/screens/mission/shared_panels.h"

#include "content/screens/kit/kit.h"
#include "content/screens/title_art.h"
#include "game/mission/menus/loading.h"
#include "game/mission/menus/rate_game.h"

namespace content::screens {

using namespace engine;
using namespace game;

namespace {

constexpr int kRatingDepth = 5;
// Above kRatingDepth, so the loading panel also covers an open rating dialog.
constexpr int kLoadingDepth = 10;

}  // namespace

Object& AddLoadingPanel() {
    Object& panel = TouchArea("Loading").Hidden().AddTo(AddCanvas("Loading screen", kLoadingDepth));
    auto& loading = panel.Add<Loading>();
    const Part progress =
        Plate({Caption("LOADING"), Heading("0 %").Width(104.f).Align(ui::kMidRight).Bind(loading.LoadingPercentage)});
    Part{"Art", {EveningSkyline(), Logo(480.f).Pin(ui::kCenter, {0.f, 150.f}), progress.Pin(ui::kBottom, {0.f, 48.f})}}
        .AddTo(panel);
    return panel;
}

RateGame& AddRatePanel() {
    constexpr ui::Icon kHollowStar{0xE83A};
    Object& canvas = AddCanvas("Rating", kRatingDepth);
    // Sits on the canvas, not on the dialog, so hiding the dialog leaves the object with this
    // component active.
    auto& rating = canvas.Add<RateGame>();
    rating.starGold = icons::kStar;
    rating.starFail = kHollowStar;

    const auto star = [&](int index) {
        // Repeat counts from 0 and ratings from 1: index 0 becomes "Star 1" and calls
        // ButtonStar(1). The handler copies the count, since this local is gone by the time of a
        // press.
        const int count = index + 1;
        return Tile(fmt::format("Star {}", count), {Glyph(kHollowStar, 48.f, theme::kAccent)})
            .Pad(theme::kTightGap)
            .About("Glyph")
            .Bind(rating.star)
            .OnClick(rating, [&rating, count] { rating.ButtonStar(count); });
    };
    Dialog(
        "Enjoying Kavo?",
        {Paragraph("Tell us how many stars it has earned.").Align(ui::kCenter), Row(Repeat(RateGame::kMostStars, star)),
         Button("Later", Kind::Quiet).Wide().OnClick(rating, [&rating] { rating.OpenPopUp(false); })})
        .Hidden()
        .Bind(rating.main)
        .AddTo(canvas);
    return rating;
}

}  // namespace content::screens
