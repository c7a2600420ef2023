/*
 * Walks through the main menu and the garage by tapping named buttons, and checks coins, unlocked
 * heroes, settings and the scene that follows. Progress lives in a store that outlasts a restart,
 * so tests write to it or move the clock on, reopen the game and look at what it makes of that.
 * The later tests kill the game instead, to see what had been saved by then. The small pieces at
 * the end run in scenes of their own.
 */
#include <gmock/gmock.h>

#include "content/levels/level.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/menus/garage.h"
#include "game/mission/menus/pop_ups.h"
#include "game/mission/menus/scene_loaders.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/mission/save/database.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace game;
using namespace std::chrono_literals;

constexpr float kVideoAndReward = 6.f;  // seconds

class Menus : public testing::Test, public Playtest {
protected:
    explicit Menus(std::string scene = "MainMenu") : Playtest{std::move(scene)} { Wait(0.5f); }

    static int Coins() { return Manager::database->Coin(); }
    // Starts the game again with its stored progress, as a returning player would. Values put in
    // the store beforehand take effect here.
    void Reopen() {
        Restart();
        Wait(0.5f);
    }
    void Taps(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap(name);
            // The pause lets the panel opened by one tap come up before the next name is looked
            // for.
            Wait(0.3f);
        }
    }
    void WaitForScene(std::string_view name) {
        WaitUntil([&] { return scenes::CurrentName() == name; });
        Wait(0.5f);
    }
    /// The more-games tile rings now and then, when a random wait is over, and leans out of its row as it rings. The
    /// home screen is judged as a ring ends, which is more than a second before the next.
    void ExpectCleanHome(std::source_location where = std::source_location::current()) {
        const Animator& bell = *FindComponent<MoregameControl>()->_anim;
        // Waits for a ring to begin and then for it to end. Waiting for the end alone could
        // succeed late in a quiet spell, just before the next ring. The caller's location is
        // passed on, so that a failure points at the test.
        WaitUntil([&] { return bell.Current().phase < 1.f; }, 10.f, where);
        WaitUntil([&] { return bell.Current().phase >= 1.f; }, 10.f, where);
        ExpectCleanLayout(where);
    }
};

TEST_F(Menus, AFreshProfileClaimsItsFirstDayAndStartsLevelOne) {
    ExpectCleanHome();
    Taps({"Claim"});
    EXPECT_TRUE(Shows("Successfully!"));
    Taps({"OK"});
    EXPECT_EQ(Coins(), 1000);
    Wait(4.f);
    ExpectCleanHome();

    Taps({"Missions"});
    EXPECT_TRUE(Shows("LEVEL 1"));
    Taps({"Level 2"});
    // A locked level can be selected but not started.
    EXPECT_FALSE(CanTap("Start"));
    ExpectCleanLayout();
    Taps({"Level 1"});
    EXPECT_TRUE(Shows("UNLOCKED 11/11"));
    ExpectCleanLayout();
    // Back from the heroes leads to the list of levels here; when they were opened from free mode,
    // it leads to the main panel.
    Taps({"Back"});
    EXPECT_FALSE(Shows("Choose your hero"));
    EXPECT_TRUE(Shows("LEVEL 1") && CanTap("Level 1")) << "back on the list of levels";
    Taps({"Level 1"});
    Taps({FindComponent<CanvasManagment>()->characters[9].Name});
    EXPECT_TRUE(Shows("Type : Legendary"));

    Tap("Start");
    WaitUntil([&] { return ShowsPart(" %"); });
    WaitForText("Kill : 0/3");
    EXPECT_EQ(GameConfigration::Skin(), 9);
    EXPECT_FALSE(LevelManager::IsFreeMode());
}

TEST_F(Menus, SevenLoginDaysPayTheirRewardsAndThenTheButtonIsGone) {
    int day = 0;
    for (const int reward : {1000, 1500, 2000, 2000, 3000, 6000, 6000}) {
        ++day;
        // Days three and seven offer no doubling.
        EXPECT_EQ(CanTap("Claim x2"), day != 3 && day != 7) << day;
        const int before = Coins();
        Taps({"Claim"});
        EXPECT_EQ(Coins() - before, reward) << day;
        if (day == 2) {
            // Opened again on the same day, the calendar must not pay twice.
            Reopen();
            Taps({"Daily reward"});
            EXPECT_FALSE(CanTap("Claim"));
        }
        // After the fourth day three days go by, and the fifth reward of 3000 must still come
        // next: a missed day neither skips a reward nor starts the row over.
        SkipAhead(day == 4 ? 72h : 24h);
        Reopen();
    }
    EXPECT_TRUE(CanTap("Missions"));
    EXPECT_FALSE(CanTap("Daily reward"));
}

TEST_F(Menus, TheCalendarOpenedPastMidnightOffersTheNewDay) {
    Taps({"Claim", "OK"});
    // The menu stays open while the day changes, so the calendar has to notice the new date when
    // it is opened.
    SkipAhead(24h);
    Taps({"Daily reward"});
    const int before = Coins();
    Taps({"Claim", "OK"});
    EXPECT_EQ(Coins() - before, 1500) << "the first day was paid again";
    Reopen();
    EXPECT_FALSE(CanTap("Claim")) << "the second day is still to claim";
}

TEST_F(Menus, TheLastDayKeepsItsButtonUntilItIsClaimed) {
    // With six logins stored, the day that is skipped next makes the seventh.
    store::SetInt("count_login", 6);
    store::SetInt("login_7_claimed", 1);
    SkipAhead(24h);
    Reopen();
    ASSERT_TRUE(CanTap("Claim")) << "the seventh day is not offered";
    Taps({"Close"});
    // The panel was closed without a claim, so the reward must still be on offer after a restart.
    Reopen();
    EXPECT_TRUE(CanTap("Claim")) << "the panel that was closed does not come back";
    Taps({"Close", "Daily reward"});
    const int before = Coins();
    Taps({"Claim", "OK"});
    EXPECT_EQ(Coins() - before, 6000) << "the seventh day's hero is unlocked by the menu already";
    Reopen();
    EXPECT_FALSE(CanTap("Daily reward"));
}

TEST_F(Menus, VideosDoubleADayAndGiveCoinsAndALockedDayGivesItsHero) {
    Tap("Claim x2");
    Wait(kVideoAndReward);
    Taps({"OK", "Gift", "Watch"});
    Wait(kVideoAndReward);
    // The doubled first day gives 2 x 1000 and the gift's video 1500, which makes 3500.
    EXPECT_TRUE(Shows("3500"));

    store::SetInt("count_login", 2);
    // Two logins are stored, so the next day is the third. With its hero locked the day gives the
    // hero and no coins; with the hero already free, as in the test of seven days, it pays 2000.
    GameConfigration::SetPlayerUnlock(1, false);
    SkipAhead(24h);
    Taps({"Daily reward", "Claim"});
    EXPECT_TRUE(GameConfigration::PlayerUnlock(1));
    EXPECT_EQ(Coins(), 3500);
}

TEST_F(Menus, TheSecondSessionBringsNoGiftForEveryHeroIsFreeAlready) {
    Taps({"Claim", "OK"});
    store::SetInt("session", 1);
    // Opening the menu frees this hero again, which leaves nothing to give. It is also why the
    // tests that need a locked hero lock one after the last reopening.
    GameConfigration::SetPlayerUnlock(2, false);
    Reopen();
    ASSERT_EQ(store::Int("session"), 2);
    EXPECT_FALSE(Shows("A gift for you"));
    EXPECT_TRUE(GameConfigration::PlayerUnlock(2));
}

TEST_F(Menus, TheListOpensAtTheCurrentLevelAndEndsInComingSoon) {
    Taps({"Claim"});
    store::SetInt("LevelClear", 11);
    Reopen();
    // The second visit checks that the list finds its place again after it was left with Escape.
    for (int visit = 0; visit < 2; ++visit) {
        Taps({"Missions"});
        EXPECT_TRUE(Shows("LEVEL 12") && Shows("6500") && CanTap("Level 12") && CanTap("Level 11"));
        Taps({"Level 13"});
        EXPECT_FALSE(CanTap("Start"));
        Press(Key::Escape);
    }

    const int count = static_cast<int>(content::levels::Campaign().size());
    // With all levels but one cleared the last can be started. With the last cleared too, the
    // place after it shows only that more is to come.
    store::SetInt("LevelClear", count - 1);
    Reopen();
    Taps({"Missions", fmt::format("Level {}", count)});
    EXPECT_TRUE(CanTap("Start")) << "the last level";

    store::SetInt("LevelClear", count);
    Reopen();
    Taps({"Missions", fmt::format("Level {}", count + 1)});
    EXPECT_TRUE(Shows("Coming Soon"));
    EXPECT_FALSE(CanTap("Start"));
}

TEST_F(Menus, ALockedHeroIsBoughtOnceThereAreCoinsOrTriedForAVideo) {
    const auto& characters = FindComponent<CanvasManagment>()->characters;
    GameConfigration::SetPlayerUnlock(1, false);
    GameConfigration::SetPlayerUnlock(2, false);
    Taps({"Claim", "OK", "Free mode", "Back"});
    EXPECT_FALSE(Shows("Choose your hero"));
    EXPECT_TRUE(CanTap("Missions") && CanTap("Free mode")) << "back on the main panel";
    Taps({"Free mode", characters[1].Name});
    EXPECT_TRUE(Shows("UNLOCKED 9/11"));
    // Looking at a locked hero must not make him the chosen one.
    EXPECT_EQ(GameConfigration::Skin(), 0);
    Taps({"Buy", "No thanks"});

    // Exactly the price, so the purchase has to go through and leave 0.
    Manager::database->SetCoin(characters[1].price);
    Taps({"Buy"});
    EXPECT_TRUE(Shows("Buy Successful!"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GameConfigration::Skin(), 1);

    Taps({characters[2].Name, "Try"});
    // Checked before the scene is awaited, because a game that starts sets the trial back to 0.
    WaitUntil([] { return GameConfigration::SkinTry() == 2; });
    WaitForScene("GamePlay");
    EXPECT_TRUE(LevelManager::IsFreeMode());
}

TEST_F(Menus, AClaimedDayRingsAndAPurchaseWithoutTheCoinsIsRefusedAloud) {
    const auto hears = [](content::Sound sound) {
        return std::ranges::count(audio::AudibleClips(), content::ClipOf(sound)->Name()) > 0;
    };
    GameConfigration::SetPlayerUnlock(1, false);
    // A copy that outlives the loop, since the moments below hold only views of the name.
    const std::string locked = FindComponent<CanvasManagment>()->characters[1].Name;
    struct Moment {
        std::vector<std::string_view> before;
        std::string_view tap;
        content::Sound sound;
    };
    // The second moment goes on from the panel that the first one leaves open.
    for (const Moment& moment : {Moment{{}, "Claim", content::Sound::Reward},
                                 Moment{{"OK", "Free mode", locked}, "Buy", content::Sound::Denied}}) {
        SCOPED_TRACE(moment.tap);
        for (const std::string_view name : moment.before) {
            Tap(name);
            Wait(0.3f);
        }
        EXPECT_FALSE(hears(moment.sound));
        Tap(moment.tap);
        Wait(0.1f);
        EXPECT_TRUE(hears(moment.sound));
        Wait(3.f);
    }
    EXPECT_TRUE(Shows("Not enough coins"));
}

TEST_F(Menus, SettingsLastAndOnlyTheLatestQuestionIsAnswered) {
    // The button is named after the present state, so tapping it flips the sound. Three flips from
    // on end at off, which is why the volume is 0.
    Taps({"Claim", "OK", "Quit", "No", "Settings", "Sound on", "Sound off", "Sound on"});
    EXPECT_EQ(audio::Volume(), 0.f);
    EXPECT_TRUE(CanTap("Sound off") && !CanTap("Sound on")) << "one icon tells whether the sound is on";
    Wait(4.f);
    ExpectCleanLayout();
    Drag(Locate("Sensitivity"), Locate("Sensitivity") - Vec2{400.f, 0.f});

    Taps({"Rate us"});
    EXPECT_TRUE(Shows("Rate Us"));
    // The question about quitting was answered before. This Yes must go to the question about
    // rating, or the game would quit.
    Taps({"Yes"});
    EXPECT_TRUE(FindComponent<CanvasManagment>()->rate5stars->IsActive()) << "and the game has not quit";

    Reopen();
    EXPECT_EQ(audio::Volume(), 0.f);
    EXPECT_FLOAT_EQ(GameConfigration::Sensitivity(), 0.2f);
    EXPECT_FLOAT_EQ(FindComponent<CanvasManagment>()->Senstivity->Value(), 0.2f) << "the slider forgot the setting";
    Tap("City");
    WaitForScene("PerformanceDetecting");
}

TEST_F(Menus, MoreGamesAsksAndThenOffersTheOtherGameInTheStore) {
    // The settings are written first and the game is reopened after, so that it starts with them
    // in place.
    files::Write(ProfileFolder() / "services.json", R"({"storeDetailsPrefix": "https://example.org/details?id="})");
    Taps({"Claim", "OK"});
    Reopen();
    const MoregameControl& tile = *FindComponent<MoregameControl>();
    EXPECT_FALSE(tile.Self().Get<checkInstall>()->CheckInstallPackage(tile.pkn));
    Taps({"More games"});
    EXPECT_TRUE(Shows("Do you want to try more games from our store ?"));
    Taps({"Yes"});
    EXPECT_THAT(Host().requestedLinks, testing::ElementsAre("https://example.org/details?id=" + tile.pkn));
}

TEST_F(Menus, TheGarageWrapsRoundSellsAndStartsFreeMode) {
    // Copied, because the canvas belongs to the menu and the garage is another scene.
    const std::string last = FindComponent<CanvasManagment>()->characters.back().Name;
    Taps({"Claim", "OK", "Garage"});
    WaitForScene("Garage");
    GameConfigration::SetPlayerUnlock(10, false);
    Wait(4.f);
    ExpectCleanLayout();
    // Going back from the first hero leads to the last, number 10, who was locked above and so
    // cannot be taken into free mode.
    Taps({"Previous"});
    EXPECT_TRUE(Shows(last));
    EXPECT_FALSE(CanTap("Free mode"));

    Taps({"Buy", "Watch"});
    WaitForText("Rewarded Successful!");
    // The 1000 of the first day and the 1500 of the video.
    EXPECT_TRUE(Shows("2500"));

    const Object& turntable = *FindComponent<ShopPlayer>()->_listPlayerObj;
    Drag({640.f, 340.f}, {540.f, 340.f});
    // A drag of 100 to the left turns the table by 50 degrees, half a degree for each unit.
    EXPECT_NEAR(EulerAngles(turntable.Rotation()).y, 50.f, 3.f);
    Press(Key::D);
    // Moving on to another hero puts the table straight again.
    EXPECT_EQ(turntable.Rotation(), kNoRotation);

    Taps({"Free mode"});
    WaitForScene("GamePlay");
    EXPECT_TRUE(LevelManager::IsFreeMode());
}

TEST_F(Menus, TheCoinsOfAFreeVideoOutliveAKill) {
    Taps({"Claim", "OK", "Gift", "Watch"});
    Wait(kVideoAndReward);
    Kill();
    Restart("MainMenu");
    Wait(0.5f);
    EXPECT_EQ(Coins(), 1000 + 1500) << "the gift's video";

    Manager::database->SetCoin(0);
    // Saved at once, so that the coins found after the kill can come only from the garage's video.
    Manager::instance->SaveData();
    Taps({"Garage"});
    WaitForScene("Garage");
    GameConfigration::SetPlayerUnlock(1, false);
    // Steps through the heroes to the locked one. The limit of 20 ends the search if no hero is
    // for sale.
    for (int hero = 0; hero < 20 && !CanTap("Buy"); ++hero) Taps({"Next"});
    Taps({"Buy", "Watch"});
    WaitForText("Rewarded Successful!");
    Kill();
    Restart("Garage");
    Wait(0.5f);
    EXPECT_EQ(Coins(), 1500) << "the garage's video";
}

// What coins pay for must not reach the store without them.
TEST_F(Menus, AKillKeepsWhatWasPaidForAndTheCoinsThatPaidForItTogether) {
    Taps({"Claim", "OK", "Missions", "Level 1"});
    Kill();
    Restart("MainMenu");
    Wait(0.5f);
    // Two outcomes are right: the claim and its coins were both saved, or neither was and the day
    // can be claimed again.
    EXPECT_TRUE(Coins() == 1000 || CanTap("Claim")) << "the day is claimed, and its coins are gone";

    const auto buy = [&](int hero, int price, std::initializer_list<std::string_view> taps) {
        GameConfigration::SetPlayerUnlock(hero, false);
        Manager::database->SetCoin(price);
        Manager::instance->SaveData();
        Taps(taps);
        ASSERT_TRUE(Shows("Buy Successful!"));
        Kill();
        Restart("Garage");
        Wait(0.5f);
        // The purchase must be saved whole or not at all. For a price of 3000 that means a free
        // hero and 0 coins, or a locked hero and 3000.
        EXPECT_EQ(Coins(), GameConfigration::PlayerUnlock(hero) ? 0 : price) << "hero " << hero;
    };
    if (CanTap("OK")) Taps({"OK"});
    const auto& menuHero = FindComponent<CanvasManagment>()->characters[1];
    // The reference leads into the menu's canvas, so it is read only up to this call, which ends
    // in the garage.
    buy(1, menuHero.price, {"Free mode", menuHero.Name, "Buy"});
    const ShopPlayer& garage = *FindComponent<ShopPlayer>();
    const int skins = static_cast<int>(garage._characterPrice.size());
    // Wraps round as the garage does: with 11 skins and number 10 chosen, the next is 0.
    const int next = (GameConfigration::Skin() + 1) % skins;
    // A price of 0 would prove nothing, since the coins would be the same whether or not the
    // purchase was saved.
    ASSERT_GT(garage._characterPrice[static_cast<std::size_t>(next)], 0);
    buy(next, garage._characterPrice[static_cast<std::size_t>(next)], {"Next", "Buy"});
}

TEST(SmallPieces, TimedLoadersSpinnersAndABar) {
    Playtest game{[] {
        CreateObject("Loader").Add<NextLevel>();
        CreateObject("Spinner", kZero, Euler(20.f, 0.f, 0.f)).Add<Rotate>();
        CreateObject("Star", kZero, Euler(0.f, 90.f, 0.f)).Add<RotateZ>().speed = -30.f;
        CreateObject("Bar").Add<ui::Image>();
    }};
    const Ref<ui::Image> bar = FindObject("Bar")->Get<ui::Image>();
    bar->Run(CanvasManagment::FillImagePower(bar, 0.6f));
    game.Wait(0.5f);
    // Half a second brings the bar halfway to its 0.6, and turns the star by -30 x 0.5 = -15
    // degrees.
    EXPECT_NEAR(bar->Fill(), 0.3f, 0.02f);
    EXPECT_LT(AngleBetween(FindObject("Spinner")->Rotation(), Euler(20.f, 52.f, 0.f)), 2.5f);
    EXPECT_LT(AngleBetween(FindObject("Star")->Rotation(), Euler(0.f, 90.f, -15.f)), 1.f) << "about its own z axis";
    // The wait answers how long it took. With the half second already gone, the loader changes the
    // scene 2 seconds after its start.
    EXPECT_NEAR(game.WaitUntil([] { return scenes::CurrentName() == "MainMenu"; }), 1.5f, 0.1f);

    CreateObject("Loader").Add<SceneLoader>().sceneNum = 3;
    EXPECT_NEAR(game.WaitUntil([] { return scenes::CurrentName() == "Garage"; }), 3.f, 0.1f);
}

TEST(SmallPieces, TheLevelListScrollsTwoLevelsToAColumnWhenShown) {
    Playtest game{[] {
        Object& list = CreateObject("Levels");
        list.Add<LevelPosition>()._recTransform = ui::Box::Of(list).SetOffset({0.f, 36.f});
    }};
    Object& list = *FindObject("Levels");
    const struct {
        int level;
        float x;
    } cases[] = {{0, -340.f}, {1, -640.f}, {2, -640.f}, {3, -640.f}, {4, -940.f}, {5, -940.f}, {11, -1840.f}};
    // Columns are 300 apart, starting from -340: level 5 lies in column 5 / 2 = 2, at -340 - 2 x
    // 300 = -940. Level 1 already counts with levels 2 and 3.
    for (const auto& [level, x] : cases) {
        // The list takes its place when it is shown, so the level is changed while it is hidden.
        // Its height of 36 must stay as it was.
        list.SetActive(false);
        GameConfigration::SetCurrentLevel(level);
        list.SetActive(true);
        EXPECT_EQ(ui::Box::Of(list).Offset(), Vec2(x, 36.f)) << level;
    }
}

}  // namespace
