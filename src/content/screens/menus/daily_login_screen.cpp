/*
 * Builds the dialog for the daily reward and the coins that fly when a day is claimed. The login
 * component sits on a hidden panel, and the parts fill its fields through Bind while their buttons
 * call back into it. The menu has to have its cash text by then, because the coins take that as
 * their target.
 */
#include "content/screens/menus/menu_screens.h"
#include "content/screens/mission/mission_parts.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/menus/daily_login.h"

namespace content::screens {

using namespace engine;
using game::UILogin7Day;

namespace {

constexpr int kCoinCount = 9;

// Seven tiles of 108 with gaps of 8 take 804 points, which fits the 816 that the dialog below has
// between its paddings. Days count from 1.
Part DayTile(UILogin7Day& login, int day) {
    const Part claimed = Part{"Claimed", {Glyph(icons::kCheck, 56.f, palette::kMoney)}}.On(theme::kPlate);
    return Card({Highlight().Hidden(), Caption(fmt::format("DAY {}", day)),
                 Emblem(day == UILogin7Day::kDays ? icons::kTrophy : icons::kCoin, theme::kAccent, 52.f),
                 Heading(std::to_string(UILogin7Day::CoinsOf(day))),
                 claimed.Stretch().Hidden().Bind(login._listCheckClaim)})
        .Pad({4.f, theme::kGap})
        .Gap(theme::kTightGap)
        .Width(108.f)
        .Bind(login.listUIReward);
}

Part Coin(UILogin7Day& login, int index) {
    // Spreads the coins evenly on a circle with a radius of 56: with nine of them, each stands 40
    // degrees on from the last, and the first is straight above the centre.
    const Vec3 place = Euler(0.f, 0.f, 360.f * static_cast<float>(index) / kCoinCount) * kUp * 56.f;
    // The coins fly only when a day is claimed, and the first of them rings for all.
    const Part coin = Glyph(icons::kCoin, 40.f, theme::kAccent);
    return (index == 0 ? Sounding(coin, Sound::Reward) : coin)
        .Pin(ui::kCenter, place)
        .Hidden()
        .Add<game::CoinEff>([&login](game::CoinEff& coin) {
            coin._target = login.mainUI->txtCash->Self();
            login._coinEff.emplace_back(coin);
        });
}

}  // namespace

void AddDailyLogin(game::CanvasManagment& menu, Object& canvas) {
    Object& panel = Part{"Daily login"}.Hidden().AddTo(canvas);
    auto& login = panel.Add<UILogin7Day>();
    // Has to be set before the coins are built, since their set-up reads the cash text through it.
    login.mainUI = menu;
    menu.uiLogin7Day = panel;

    // Claim passes the number 1 to its handler, so it needs a lambda where the others can name a
    // method. Claim and OK share the confirm key, and each has its own field through which the
    // login can reach it.
    const Part buttons = Row({
        Button("Claim x2", Kind::Reward, icons::kVideo)
            .Bind(login.btnActiveClaimX2)
            .OnClick(login, &UILogin7Day::ButtonClaimX2Ads),
        Keyed(Button("Claim", Kind::Primary).Width(200.f), keys::kConfirm)
            .Bind(login.btnActiveClaim)
            .OnClick(login, [&login] { login.ButtonClaim(1); }),
        Keyed(Button("OK", Kind::Primary).Width(200.f), keys::kConfirm)
            .Bind(login._btOk)
            .OnClick(login, &UILogin7Day::CloseLogin),
    });
    const Part days =
        Row(Repeat(UILogin7Day::kDays, [&](int index) { return DayTile(login, index + 1); })).Gap(theme::kTightGap);
    const Part close =
        Keyed(IconButton("Close", icons::kClose, Kind::Quiet), keys::kPause).OnClick(login, &UILogin7Day::CloseLogin);
    Dialog("Daily reward", {days, buttons, close.Pin(ui::kTopRight)}, 880.f).AddTo(panel);

    // Beside the panel, so that they finish their flight if it is closed.
    Part{"Coins", Repeat(kCoinCount, [&](int index) { return Coin(login, index); })}.PassThrough().AddTo(canvas);
}

}  // namespace content::screens
