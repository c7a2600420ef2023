/*
 * Builds the shop's panel and the button on the play display that leads to it. Opening calls
 * `InitShop` and then switches to the panel; leaving calls `DeInitShop` and goes back to the panel
 * manager's first panel. In between, the arrows and the Buy button call the `ShopManager`, which
 * shows its data through the widgets bound into `UiLinks`.
 */
#include "content/screens/city/shop_screen.h"

#include "content/art/kit/palette.h"
#include "content/screens/animated.h"
#include "content/screens/controls/key_map.h"
#include "content/screens/gauges.h"
#include "content/screens/kit/kit.h"
#include "content/screens/mission/mission_parts.h"
#include "engine/animation/animator.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/world/shop/shop_manager.h"

namespace content::screens {
namespace {

using namespace engine;
using KavoGame::Shop::ShopManager;

// What fills a bar. The heaviest weapons are off the scale.
constexpr float kFullDamage = 120.f;
// At 6 attacks a second the bar is half full, as 6 is half of 12.
constexpr float kFullAttackSpeed = 12.f;  // a second

// `text` and `slider` are fields of the shop, filled when the part is built. `full` is the value
// at the right end of the bar.
Part Rating(Ref<ui::Text>& text, Ref<ui::Slider>& slider, Color color, float full) {
    return Column({Label("").Bind(text), Gauge("Rating", color, full).Height(10.f).Wide().Bind(slider)})
        .Align(ui::kTopLeft)
        .Gap(6.f)
        .Wide();
}

// `links` has to be a reference: bound into a copy, the widgets would not reach the shop's own
// fields. The texts start empty, for the shop to fill.
Part Offer(ShopManager& shop) {
    ShopManager::Links& links = shop.UiLinks;
    const Part stock = Row({Caption("ROUNDS OWNED"), Heading("").Bind(links.CurrentAmmoText)}).Gap(theme::kTightGap);
    const Part ratings =
        Row({Rating(links.DamageText, links.DamageSlider, palette::kDanger, kFullDamage),
             Rating(links.AttackSpeedText, links.AttackSpeedSlider, palette::kEnergy, kFullAttackSpeed)});
    const Part facts = Column({Row({Title("").Bind(links.WeaponNameText), Spacer(), stock}).Wide(), ratings.Wide()});
    const Part price = Row({Glyph(icons::kCash, 32.f, palette::kMoney), Title("").Bind(links.PriceText)});
    const Part buy = Button("Buy", Kind::Reward).Wide().OnClick(shop, &ShopManager::BuyWeapon);
    const Part till = Column({price.Gap(theme::kTightGap), Keyed(buy, keys::kConfirm)}).Gap(theme::kTightGap);
    return Panel({Row({facts.Wide(), till.Width(190.f)}).Gap(2.f * theme::kGap).Wide()}).Width(720.f);
}

// Previous and Next differ in icon, key and delegate, and share size and kind.
Part Browsing(std::string name, ui::Icon icon, const keys::Action& action, Delegate<> turn) {
    return Keyed(IconButton(std::move(name), icon, Kind::Primary).Size(72.f).OnClick(std::move(turn)), action);
}

}  // namespace

Object& AddShopScreen(const CityHud& hud, ShopManager& shop) {
    // The panel manager is held by a copied `Ref`, as the handler outlives this call. `shop` is
    // captured by reference, so it must outlive the buttons.
    const auto leave = [&shop, panels = Ref{hud.panels}] {
        shop.DeInitShop();
        panels->OpenPanel(panels->FirstOpen);
    };
    const Parts parts{
        Counter(icons::kCash, palette::kMoney).Bind(shop.UiLinks.currentMoney).Pin(ui::kTopLeft),
        Keyed(IconButton("Leave shop", icons::kClose, Kind::Primary).OnClick(shop, leave), keys::kPause)
            .Pin(ui::kTopRight),
        Browsing("Previous", icons::kLeft, keys::kLeft, {shop, &ShopManager::PrevWeapon}).Pin(ui::kMidLeft),
        Browsing("Next", icons::kRight, keys::kRight, {shop, &ShopManager::NextWeapon}).Pin(ui::kMidRight),
        Offer(shop).Pin(ui::kBottom),
    };
    // The panel is built before the button that opens it, because `enter` copies this animator.
    const Ref<Animator> screen = MenuPanel(Part{"Shop", parts}.Add<CursorRequest>()).AddTo(hud.canvas).Get<Animator>();

    // The shop is set up before its panel opens, so that the panel does not appear ahead of its
    // contents.
    const auto enter = [&shop, panels = Ref{hud.panels}, screen] {
        shop.InitShop();
        panels->OpenPanel(screen);
    };
    const Part invitation = Button("Browse weapons", Kind::Primary, icons::kShop).OnClick(shop, enter);
    // The button belongs to the play display rather than the panel, since it must show while the
    // panel is closed. It starts hidden, and the caller gets the object to switch it on and off.
    return Keyed(invitation, keys::kShop).Pin(ui::kBottom, {0.f, 150.f}).PopsIn().Hidden().AddTo(hud.play);
}

}  // namespace content::screens
