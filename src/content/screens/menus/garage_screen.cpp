/*
 * Builds the garage, where the player flicks through the heroes and can try, buy or play one, and
 * the caption that describes a hero. The shop component holds the logic: the parts fill its fields
 * through Bind, and the buttons and arrows call its methods. The caption has a canvas of its own,
 * apart from the main one.
 */
#include "content/screens/menus/menu_screens.h"
#include "content/screens/mission/mission_parts.h"
#include "content/screens/mission/shared_panels.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/menus/garage.h"
#include "game/mission/pieces/small_behaviours.h"

namespace content::screens {

using namespace engine;
using game::ShopPlayer;

namespace {

/// It answers to the press, and not to the release, for a quick flick through the heroes.
Part Arrow(ShopPlayer& shop, std::string name, ui::Icon icon, const keys::Action& key, int step) {
    return Keyed(PadButton(std::move(name), icon), key)
        .Add<game::AlphaButton>([](game::AlphaButton& it) { it._mainImg = it.Self().Get<ui::Image>(); })
        .Add<game::ButtonOnDown>([&shop, step](game::ButtonOnDown& press) {
            // `step` is captured by value, because a press comes long after this function has
            // returned. The shop is held by reference, so it has to outlive the arrow.
            press.OnDownEvents.Add(shop, [&shop, step] { shop.ChangePlayer(step); });
        });
}

}  // namespace

// Each call adds another canvas and takes the words from the character at that moment. The canvas
// is returned so that the caller can remove it before showing the next hero.
Object& AddHeroCaption(const game::Character& character) {
    Object& canvas = AddCanvas("Caption");
    const Part words = Panel({Row({Title(character.Name), Badge(character.type)}), Label(character.norvale)});
    words.Gap(4.f).Align(ui::kMidLeft).PassThrough().Pin(ui::kBottomLeft).AddTo(canvas);
    return canvas;
}

void AddGarageScreen(ShopPlayer& shop) {
    const Part play = Keyed(Button("Free mode", Kind::Primary, icons::kPlay).Size(240.f, 72.f), keys::kConfirm);
    const Part actions = Row({
        Button("Try", Kind::Secondary, icons::kVideo).Bind(shop._btVideo).OnClick(shop, &ShopPlayer::TrySkin),
        Button("Buy", Kind::Reward, icons::kCoin).Bind(shop._btPurchase).OnClick(shop, &ShopPlayer::BuySkin),
        play.Bind(shop._btPlay).OnClick(shop, &ShopPlayer::PlayGame),
    });
    // The arrows pass -1 and 1 to ChangePlayer. The coin offer is given no handler for a refusal,
    // as its "No thanks" button hides it anyway.
    Part{"Garage",
         {BackBar("Garage", {shop, &ShopPlayer::BackToMenu}),
          Counter(icons::kCoin, theme::kAccent).Bind(shop._cashText).Pin(ui::kTopRight),
          Arrow(shop, "Previous", icons::kLeft, keys::kLeft, -1).Pin(ui::kMidLeft),
          Arrow(shop, "Next", icons::kRight, keys::kRight, 1).Pin(ui::kMidRight),
          Toast("Drag to look around", icons::kTouch).Pin(ui::kTop).Add<game::AutoDeactive>(),
          actions.Pin(ui::kBottomRight),
          Sounding(CoinOffer("Not enough coins", {shop, &ShopPlayer::VideoFreeCash}), Sound::Denied)
              .Bind(shop.watchvideoNotEnough)}}
        .AddTo(AddCanvas("Canvas", 1));
    shop._loading = AddLoadingPanel();
}

}  // namespace content::screens
