/*
 * Plays out the offers that pause the game at a death, an empty gun or spent stamina, and checks
 * that a video watched to its end brings relief while Escape lets the death go ahead. The
 * fixture's tests share one helper that taps the offer and waits for the pause to lift; the last
 * test runs its own session on foot.
 */
#include "content/screens/city/help_offers.h"

#include <gtest/gtest.h>

#include "engine/services/local.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/core/gameplay_utils.h"
#include "support/armed.h"
#include "support/on_foot.h"

namespace {

using namespace engine;

struct HelpOffers : testing::Test {
    static bool IsPaused() { return game::GameplayUtils::OnPause(); }

    void WatchVideo() {
        game.Wait(0.5f);
        game.Tap("Watch video");
        game.WaitUntil([] { return !IsPaused(); }, services::kVideoLength + 2.f);
    }

    Armed game{Armed::Yard(content::screens::AddHelpOffers)};
    // Bound to `game`, so it has to stay declared after it.
    KavoGame::Character::CharacterController::Player& player = game.Player();
};

TEST_F(HelpOffers, OnlyAWatchedVideoAvertsADeathAndOnlyOnceInTheCoolDown) {
    player.Die();
    game.Wait(0.5f);
    game.Tap("Watch video");
    game.Wait(1.f);
    game.Tap("Close video");
    // A full video's length passes after the early close, which shows that time alone earns
    // nothing: the offer goes on holding the death back.
    game.Wait(services::kVideoLength);
    EXPECT_TRUE(IsPaused());
    EXPECT_FALSE(player.Dead);

    WatchVideo();
    EXPECT_NEAR(player.Health.Current, player.Health.Max / 4.f, 0.1f);
    game.WaitForText("+25% HP", 1.f);

    // The second death falls inside the cool-down, so no offer pauses it; the refill test waits
    // 121 seconds before it expects another.
    game.Wait(115.f);
    player.Die();
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(player.Dead);
}

TEST_F(HelpOffers, DecliningRunsADeathThatNoOtherOfferHasReplaced) {
    using namespace KavoGame::GlobalComponent::HelpfulAds;
    player.Die();
    // The stamina offer comes while the death's is open and must not take its place, or Escape
    // would dismiss the wrong one.
    HelpfullIntegrationManager::Offer(HelpfullAdsType::Stamina);
    game.Wait(0.5f);
    game.Press(Key::Escape);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(player.Dead);
}

TEST_F(HelpOffers, AnEmptyGunAndSpentLungsAreRefilled) {
    game.Wield(Armed::Name::Glock);
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil(IsPaused);
    game.KeyUp(Key::MouseLeft);
    WatchVideo();
    EXPECT_EQ(game.Gun().AmmoCount(), 12);

    game.Wait(121.f);
    player.stats.stamina.Set(0.f);
    game.WaitUntil(IsPaused, 0.1f);
    WatchVideo();
    EXPECT_NEAR(player.stats.stamina.Current, player.stats.stamina.Max / 2.f, 1.f);
}

TEST(HelpOffersInTheCity, AVideoAvertsADeathOnFoot) {
    OnFoot game;
    game.Wait(1.f);
    game.Player().Die();
    game.Wait(0.5f);
    EXPECT_TRUE(game::GameplayUtils::OnPause());
    game.Tap("Watch video");
    game.WaitUntil([] { return !game::GameplayUtils::OnPause(); }, services::kVideoLength + 2.f);
    EXPECT_FALSE(game.Player().Dead);
    game.WaitForText("+25% HP", 1.f);
}

}  // namespace
