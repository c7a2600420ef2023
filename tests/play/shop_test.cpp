/*
 * Buys weapons and ammunition at the weapon shop with keys and taps, and checks money, prices, the
 * wares on the rack and what is left after a restart. The fixture walks the player up to the
 * stand, and each test then gives out just the money it needs and enters. A ware goes from its
 * weapon to its ammunition once bought, or to "Bought" if there is nothing more to sell, and the
 * tests follow these steps through the price text.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/services/local.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_utils.h"
#include "game/core/in_game_log_manager.h"
#include "game/world/shop/ammo_shop.h"
#include "support/armed.h"

namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using namespace KavoGame::Shop;

struct Shopping : testing::Test {
    Shopping() {
        const content::city::Place& place = content::city::TheLayout().PlaceNamed("Weapon Shop");
        game.Teleport(place.position + kForward * 4.f, place.yaw);
        game.Wait(1.f);
        EXPECT_FALSE(game.CanTap("Browse weapons"));
        // The player is put down just out of reach, so the button must be missing at first and
        // appear while walking up.
        game.KeyDown(Key::W);
        game.WaitUntil([&] { return game.CanTap("Browse weapons"); }, 3.f);
        game.KeyUp(Key::W);
        game.Wait(0.5f);
    }

    void Enter() {
        game.Press(Key::B);
        game.Wait(1.5f);
    }

    float Money() const { return game.Player().stats.money.Current; }
    static const ui::Text& Price() { return *ShopManager::Instance().UiLinks.PriceText; }
    // Looks at the green part alone: it is zero only while the price blinks red.
    static bool IsPriceRed() { return Price().color.g == 0.f; }

    // The order matters: the stand is found in the world that the game has set up, and the pistol
    // is the first ware of that stand. All three are ready before the constructor's body runs.
    Armed game;
    const AmmoShop& stand = *FindComponent<AmmoShop>();
    const WeaponInSale& glock = stand.Weapons.front();
};

TEST_F(Shopping, AGlockAndItsAmmunitionAreBoughtFiredAndKept) {
    game.Player().ChangeMoney(glock.Price);
    Enter();
    game.ExpectCleanLayout();
    game.Tap("Buy");
    EXPECT_EQ(Money(), 0.f);
    EXPECT_EQ(Price().Value(), std::to_string(glock.BulletPrice));
    game.Wait(1.f);
    EXPECT_LT(Distance(Camera::Main()->Self().Position(), glock.BulletsObject->Position()), 0.6f);

    // There is no money left for the bullets, so this try to buy brings up the offer of a video
    // and pauses the game.
    game.Press(Key::Enter);
    game.Wait(1.f);
    game.ExpectCleanLayout();
    ASSERT_TRUE(game::GameplayUtils::OnPause());
    game.Tap("No thanks");
    int blinks = 0;
    bool wasRed = false;
    for (int frame = 0; frame < 60; ++frame) {
        // The exchange stores the present colour and returns the one before, so a blink counts
        // only on the frame where the price turns red. Red for ten frames in a row is still one
        // blink.
        if (!std::exchange(wasRed, IsPriceRed()) && wasRed) ++blinks;
        game.RunFrames();
    }
    EXPECT_EQ(blinks, 3);

    game.Player().ChangeMoney(glock.BulletPrice);
    game.Press(Key::Enter);
    EXPECT_TRUE(game.Shows("24"));
    game.Press(Key::Escape);
    game.Wait(1.5f);
    game.Press(Key::X);
    game.Wait(0.5f);
    for (int shot = 0; shot < 5; ++shot) {
        game.Press(Key::MouseLeft);
        game.Wait(0.7f);
    }
    // Of the 24 bullets 12 were in the magazine, and five shots leave 7 there.
    EXPECT_TRUE(game.Shows("7 / 12"));

    game.Wait(5.f);
    game.Restart();
    game.Wait(0.5f);
    game.Press(Key::X);
    // The restart keeps the 19 bullets left but fills the magazine first: 12 in it and 7 beside
    // it.
    game.WaitForText("12 / 7", 1.f);
}

TEST_F(Shopping, AVideoPaysForTheLastWareAndBrowsingEndsTheBlink) {
    const WeaponInSale& last = stand.Weapons.back();
    // Exactly 300 short, so the purchase works and leaves nothing only if the video pays 300.
    game.Player().ChangeMoney(last.Price - 300);
    // Still on the feed when the shop opens; the end of the test checks that it does not stay
    // there for good.
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Money, "95");
    game.WaitForText("95$");
    Enter();
    // One step back from the first ware leads round to the last.
    game.Press(Key::A);
    EXPECT_TRUE(game.Shows(NameOf(last.WeaponName)));
    game.Tap("Buy");
    game.Wait(0.5f);
    game.Tap("Watch video");
    game.Wait(services::kVideoLength + 2.f);
    game.Tap("Buy");
    EXPECT_EQ(Price().Value(), "Bought");
    EXPECT_EQ(Money(), 0.f);

    // Nothing is left to buy here, so the price blinks; moving on to another ware must end that at
    // once.
    game.Tap("Buy");
    ASSERT_TRUE(IsPriceRed());
    game.KeyDown(Key::D);
    game.RunFrames();
    game.KeyUp(Key::D);
    game.Wait(1.f);
    EXPECT_TRUE(game.Shows("Glock"));
    EXPECT_FALSE(IsPriceRed());

    game.Tap("Leave shop");
    game.Wait(10.f);
    EXPECT_FALSE(game.ShowsPart("$")) << "lines outlive a feed that was hidden for a while";
}

TEST_F(Shopping, QuickTapsLeaveEveryWareOnTheRackButTheOneOnOffer) {
    const WeaponInSale& magnum = stand.Weapons[1];
    const WeaponInSale& knife = stand.Weapons.back();
    game.Player().ChangeMoney(glock.Price + magnum.Price + knife.Price);
    // Waits for the slides to end, then checks the whole rack: what is on offer stands at -1 and
    // everything else at 0. A ware may have no ammunition object.
    const auto onOffer = [&](Ref<Object> shown) {
        game.Wait(1.f);
        for (const WeaponInSale& ware : stand.Weapons) {
            for (const Ref<Object> each : {ware.WeaponObject, ware.BulletsObject}) {
                if (each) {
                    EXPECT_NEAR(each->LocalPosition().x, each == shown ? -1.f : 0.f, 0.15f) << each->Name();
                }
            }
        }
    };
    Enter();
    game.Press(Key::D);
    game.Press(Key::A);
    game.RunFrames(3);
    game.Tap("Buy");  // while the pistol still slides out
    onOffer(glock.BulletsObject);

    game.Press(Key::D);
    game.Wait(0.5f);
    game.Tap("Buy");
    game.Press(Key::D);  // while the revolver slides back
    onOffer(stand.Weapons[2].WeaponObject);

    // Two steps back lead from the third ware to the pistol, which is already bought and so shows
    // its ammunition.
    game.Press(Key::A);
    game.Press(Key::A);
    game.Wait(0.5f);
    game.Tap("Leave shop");
    game.Press(Key::B);  // while the pistol's ammunition slides back
    onOffer(glock.BulletsObject);

    // Back from the pistol to the knife, which is bought, then away and back again, with no wait
    // between the keys.
    game.Press(Key::A);
    game.Tap("Buy");
    game.Press(Key::D);
    game.Press(Key::A);
    EXPECT_EQ(Price().Value(), "Bought");
    EXPECT_FALSE(ShopManager::Instance().UiLinks.CurrentAmmoText->Self().Parent()->IsActive())
        << "a club with the pistol's ammunition beside it";
}

}  // namespace
