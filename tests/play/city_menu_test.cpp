/*
 * Plays through the menus as a user would, by tapping controls by their text and pressing keys,
 * then checks the scene, the saved profile and the quality settings that result. Most cases build
 * a Visitor, skip the performance test through OpenMenu and go on from there. Progress lives in
 * the profile and the store, so reopening the menu within a case shows what was kept. Simulated
 * time moves only while a case waits or runs frames, which lets delays be checked to a fraction of
 * a second.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/services/local.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/ads/free_money.h"
#include "game/character/stats/stats_profile.h"
#include "game/core/levels/level_select.h"
#include "game/core/menus/credits_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/scene_flow/m_application.h"
#include "game/core/sector_manager.h"
#include "game/core/sound/background_music.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "game/world/shop/player_store_profile.h"
#include "support/full_disk.h"
#include "support/on_foot.h"

namespace {

using namespace engine;
using game::BaseProfile;
using KavoGame::Character::Stats::StatsProfile;
using KavoGame::GlobalComponent::Quality::QualityManager;

// Adds menu steps to a Playtest that starts in the MainMenu scene. Training is switched off on
// construction; a case that needs the hints has to switch it back on before it enters the city.
class Visitor : public Playtest {
public:
    explicit Visitor(const RunSettings& settings = {}) : Playtest(std::string{"MainMenu"}, settings) {
        BaseProfile::SetSkipTraining(true);
    }

    void WaitForScene(std::string_view name) {
        // The name changes as soon as the scene is current, so a further 0.3 s lets its screen
        // settle before a caller taps or reads it.
        WaitUntil([&] { return scenes::CurrentName() == name; }, 20.f);
        Wait(0.3f);
    }
    /// As someone who has been through the performance test.
    void OpenMenu() {
        // The flag has to be stored before the restart, as the Menu scene otherwise sends the
        // visitor to PerformanceDetecting.
        BaseProfile::StoreValue(true, "PerformanceDetected");
        Restart("Menu");
        Wait(0.3f);
    }
    // Taps in the given order, with a pause and a layout check after each, so a list of names also
    // tests the look of the screens it passes through. A plain Tap skips both.
    void Taps(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Tap(control);
            Wait(0.3f);
            ExpectCleanLayout();
        }
    }
    void Escape() {
        Press(Key::Escape);
        Wait(0.3f);
    }
    void EnterCity() {
        Taps({"Play", "1"});
        WaitForScene("Game");
    }
    static bool IsOpen(std::size_t level) {
        // Days count from 1 and the buttons from 0, so day 2 is read at index 1. at() throws if
        // the list of days is not on screen.
        return FindComponents<game::LevelButtonController>().at(level - 1)->Button->IsInteractive();
    }
    static void Slide(std::string_view slider, float value) { FindObject(slider)->Get<ui::Slider>()->SetValue(value); }

    /// The credits' lines on screen, and where they are.
    static std::vector<std::pair<Ref<Object>, Vec3>> CreditLines() {
        // Each position is a copy taken at the call, while the Ref follows its object and turns
        // false once that object is destroyed. A caller can thus compare an old list with the
        // present state.
        std::vector<std::pair<Ref<Object>, Vec3>> lines;
        for (const Ref<Object>& child : FindComponent<KavoGame::GlobalComponent::CreditsManager>()->Self().Children()) {
            if (child->Name() == "Line(Clone)") lines.emplace_back(child, child->Position());
        }
        return lines;
    }
};

TEST(CityMenu, TheFirstVisitMeasuresTheMachineOnce) {
    Visitor game;
    // 0.69 * 48 is 33.12 frames a second, or about 30 ms a frame. The quality level and clip
    // distance expected below depend on this pace.
    game.Host().frameSeconds = 1.0 / (0.69 * 48.0);
    scenes::Load("Menu");
    game.WaitForScene("PerformanceDetecting");
    game.WaitUntil([&] { return game.Shows("50%") || game.Shows("51%"); });
    game.WaitForScene("Menu");
    EXPECT_EQ(QualityManager::QualityLevel(), 7);
    EXPECT_EQ(QualityManager::FarClipPlane(), 265);
    const SoundSource& music = *game::BackgroundMusic::instance->GetAudioSource();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 0.5f);

    // The case itself stores no flag, so reaching Play within a second shows that the first visit
    // saved its result.
    game.Restart("Menu");
    game.Wait(1.f);
    EXPECT_TRUE(game.CanTap("Play"));
    game.Escape();
    game.WaitForScene("MainMenu");
}

TEST(CityMenu, ASlowMachineIsMeasuredEveryTimeAndMayStillPlay) {
    Visitor game;
    // Both rounds share one profile. The second must be measured again although the first has
    // already ended in a scene, so the button has to turn up twice.
    for (const auto& [button, scene] : {std::pair{"Visit the island", "BonusGame"}, {"Play anyway", "Game"}}) {
        game.Restart("Menu");
        game.Host().frameSeconds = 1.0 / 9.0;
        game.WaitUntil([&] { return game.CanTap(button); }, 20.f);
        // The slow pace is needed only until the verdict is on screen; the remaining steps run at
        // 50 frames a second.
        game.Host().frameSeconds = 0.02;
        game.Wait(0.5f);
        game.Tap(button);
        game.WaitForScene(scene);
    }
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
}

class CityMenuOn : public testing::TestWithParam<RunSettings> {};

TEST_P(CityMenuOn, AWonDayOpensTheNextAndALostOneDoesNot) {
    Visitor game{GetParam()};
    game.OpenMenu();
    for (const char* panel : {"Settings", "Credits", "Follow us"}) game.Taps({panel, "Back"});
    game.Taps({"Play"});
    EXPECT_FALSE(game.IsOpen(2));
    game.Press(Key::Enter);  // the furthest open day, as the button that the screen invites to
    // WaitUntil returns the seconds it took, so this checks the length of the change of scene as
    // well as its target.
    EXPECT_NEAR(game.WaitUntil([] { return scenes::CurrentName() == "Game"; }), 0.5f, 0.1f);
    EXPECT_EQ(game::MApplication::CurrentLevel(), 1);

    game.Wait(0.5f);
    game.Taps({"Map", "Close", "Quests", "Done", "Pause", "Settings", "Done", "Call it a day"});
    EXPECT_EQ(time::Scale(), 0.f);
    game.Tap("Back");
    game.WaitForScene("Menu");
    EXPECT_TRUE(game.IsOpen(2));

    // Reopening the menu shows that the won day was saved. Enter now has to pick day 2, where it
    // picked day 1 before.
    game.OpenMenu();
    game.Taps({"Play"});
    game.Press(Key::Enter);
    game.WaitForScene("Game");
    EXPECT_EQ(game::MApplication::CurrentLevel(), 2);
    game.Taps({"Pause", "Give up"});
    game.Tap("Back");
    game.WaitForScene("Menu");
    EXPECT_FALSE(game.IsOpen(3));
    // The fallback is 0, so a 2 can only come from a stored value, and giving up the later day
    // must have left it alone.
    EXPECT_EQ(BaseProfile::ResolveValue("LevelInfo_1_LevelInfo.StarsCount", 0), 2);
}

// Test names are built from the screen size alone and must be unique within the suite. A second
// 1920x1080 entry would clash even if it differed in touch controls.
INSTANTIATE_TEST_SUITE_P(Screens, CityMenuOn,
                         testing::Values(RunSettings{}, RunSettings{.screenSize = {1920, 1080}},
                                         RunSettings{.screenSize = {1024, 768}},
                                         RunSettings{.screenSize = {2340, 1080}, .touchControls = true}),
                         [](const auto& test) {
                             return fmt::format("{}x{}", test.param.screenSize.x, test.param.screenSize.y);
                         });

TEST(CityMenu, QualityChangesInTheCityBehindAWaitingPanel) {
    Visitor game;
    game.OpenMenu();
    game.EnterCity();
    game.Escape();
    game.Taps({"Settings"});
    // The reference stays tied to the current atmosphere, so the same variable shows the fog of
    // Ultra first and of Low later.
    const Fog& fog = Atmosphere::Current().fog;

    game.Tap("Ultra");
    // The new quality takes hold behind the panel, so the values are read once it has gone, after
    // about 0.2 s.
    EXPECT_NEAR(game.WaitUntil([&] { return !game.Shows("One moment"); }), 0.2f, 0.05f);
    EXPECT_EQ(render::CurrentQuality(), render::Quality::Ultra);
    EXPECT_EQ(Camera::Main()->farClip, 450.f);
    EXPECT_TRUE(fog.enabled && fog.start == 112.f && fog.end == 450.f);

    // The slider is moved away first, so that the counts of 3 must come from choosing Low.
    game.Slide("Traffic density", 8.f);
    game.Taps({"Low"});
    EXPECT_EQ(Camera::Main()->farClip, 165.f);
    EXPECT_FALSE(fog.enabled);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
    EXPECT_EQ(QualityManager::CountPedestrians(), 3);
}

TEST(CityMenu, APanelWhooshesOpen) {
    const auto hears = [] {
        return std::ranges::count(audio::AudibleClips(), content::ClipOf(content::Sound::PanelOpen)->Name()) > 0;
    };
    Visitor game;
    game.OpenMenu();
    // Silence before the tap is checked too; a clip that was already playing would make the later
    // check pass without the panel.
    EXPECT_FALSE(hears());
    game.Tap("Follow us");
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shows("follow us to get bonuses 2000"));
    EXPECT_TRUE(hears());
}

TEST(CityMenu, TheBonusAndItsMarkAreSavedAtOnce) {
    Visitor game;
    game.OpenMenu();
    game.Taps({"Follow us"});
    {
        const FullDisk full;  // each save is refused, and told
        FindComponent<KavoGame::FollowUs::FollowUs>()->openFBPage();
    }
    // One refused save means that money and mark went out in a single write. The disk has room
    // again once the block above ends, so the flush can then store both, and the kill proves that
    // they are read back from storage.
    EXPECT_EQ(game.TakeError("could not be saved"), 1) << "a kill between two saves would mark the bonus unpaid";
    store::Flush();
    game.Kill();
    game.OpenMenu();
    EXPECT_TRUE(KavoGame::FollowUs::FollowUs::BonusUsed());
    EXPECT_EQ(StatsProfile::Money(), 2000);
}

TEST(CityMenu, BonusesPayAndAResetKeepsTheSettings) {
    Visitor game;
    // Written before the menu opens, with an address for the page but none for the community. Both
    // buttons are tapped below, yet one link is requested.
    files::Write(game.ProfileFolder() / "services.json", R"({"socialPage": "https://example.org/kavo"})");
    game.OpenMenu();
    game.Taps({"Follow us"});
    EXPECT_TRUE(game.Shows("follow us to get bonuses 2000"));
    game.Taps({"Our page", "Our community"});
    EXPECT_EQ(game.Host().requestedLinks, std::vector<std::string>{"https://example.org/kavo"});
    // Once the bonus is paid, the text drops its offer of 2000.
    EXPECT_TRUE(game.Shows("follow us"));
    game.Escape();

    game.EnterCity();
    EXPECT_TRUE(game.Shows("2000"));
    game.Escape();
    game.Tap("Watch a video for 100$");
    game.Wait(services::kVideoLength + 1.f);
    game.Escape();
    game.WaitUntil([&] { return game.ShowsPart("100$"); }, 2.f);
    // 2000 for the follow and 100 for the video. The weapon granted next gives the reset something
    // besides money to take away.
    EXPECT_EQ(StatsProfile::Money(), 2100);
    KavoGame::Shop::PlayerStoreProfile::Instance().ChangeWeaponStatus("Ak74", true);

    game.OpenMenu();
    game.Taps({"Settings", "High"});
    game.Slide("Sound volume", 0.6f);
    game.Taps({"Start the city anew"});
    // The menu is opened afresh so that the checks see what the reset left in the profile: no
    // money or weapon, but the chosen quality and volume.
    game.OpenMenu();
    EXPECT_EQ(StatsProfile::Money(), 0);
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.6f);
    game.EnterCity();
    EXPECT_FALSE(KavoGame::Shop::PlayerStoreProfile::Instance().GetWeaponAvaible("Ak74"));
}

TEST(CityMenu, ErasingAllWipesTheMissionsToo) {
    Visitor game;
    game.OpenMenu();
    StatsProfile::SetMoney(500);
    // Goes straight into the store, past the profile's own calls, to stand for data that an
    // erasure must reach as well. OpenMenu has already stored the performance flag.
    store::SetInt("LevelClear", 4);
    game.Taps({"Settings", "Erase all, missions too"});
    EXPECT_FALSE(store::Has("LevelClear"));
    EXPECT_FALSE(store::Has("v1_3_PerformanceDetected"));
    EXPECT_EQ(StatsProfile::Money(), 0);
}

TEST(CityMenu, TheCreditsNameTheMusicAndStartAgainAndTheHouseAdWaits) {
    Visitor game;
    game.Restart("splpage");
    game.WaitForScene("MainMenu");
    BaseProfile::StoreValue(true, "PerformanceDetected");
    scenes::Load("Menu");
    game.WaitForScene("Menu");
    game.Tap("Credits");
    game.WaitForText("Used music:", 15.f);
    for (const auto& clip : game::BackgroundMusic::instance->Clips) game.WaitForText(clip->Name());

    // In the frame in which a line fades out, the others stand still.
    bool hasFaded = false;
    // Takes the lines before each frame and looks for a Ref that has died during it. Only in that
    // frame are the survivors compared with their old positions; in other frames the loop just
    // goes on. 1000 frames bound the search, and the check after it fails if no line ever faded.
    for (int frame = 0; frame < 1000 && !hasFaded; ++frame) {
        const auto before = game.CreditLines();
        game.RunFrames(1);
        hasFaded = std::ranges::any_of(before, [](const auto& line) { return !line.first; });
        if (!hasFaded) continue;
        for (const auto& [line, position] : before) {
            if (line) {
                EXPECT_EQ(line->Position(), position) << line->Get<ui::Text>()->Value();
            }
        }
    }
    EXPECT_TRUE(hasFaded);
    // The heading has to vanish before it is awaited again, or the first showing would pass for
    // the second.
    game.WaitUntil([&] { return !game.Shows("Built with:"); });
    game.WaitForText("Built with:", 15.f);
    game.Escape();

    game.Tap("More from us");
    // The advertisement holds its Close button back for about five seconds.
    EXPECT_NEAR(game.WaitUntil([&] { return game.CanTap("Close"); }), 5.f, 0.2f);
}

TEST(CityMenu, GivingUpWhileAHintShowsLeavesTheBackKeyWorking) {
    Visitor game;
    // Undoes the Visitor's setting, so that entering the city brings up a training hint.
    BaseProfile::SetSkipTraining(false);
    game.OpenMenu();
    game.EnterCity();
    game.WaitForText("Try it yourself to continue");
    for (const char* control : {"Pause", "Give up", "Back"}) {
        game.Tap(control);
        game.Wait(0.3f);
    }
    game.WaitForScene("Menu");
    ASSERT_TRUE(game.Shows("Choose a day"));
    // Back from the list of days to the front of the menu. A hint that still held the key would
    // keep the list open.
    game.Escape();
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST(CityMenu, PropsFollowTheSectorsAndAKeyThatDoesNotJumpSavesAScreenshot) {
    OnFoot game;
    const auto& sectors = KavoGame::GlobalComponent::SectorManager::Instance();
    for (const char* place : {"Plaza", "Old Town", "Dock Road"}) {
        game.Teleport(content::city::TheLayout().PlaceNamed(place).position);
        game.Wait(5.f);
        // Inactive props are searched as well; without them, a prop wrongly switched off inside an
        // active sector would go unnoticed.
        for (const auto& prop : FindComponents<KavoGame::GlobalComponent::PseudoDynamicObject>(Search::InactiveToo)) {
            ASSERT_EQ(prop->Self().IsActive(), sectors.IsInActiveSector(prop->Self().Position())) << place;
        }
    }

    const auto pictures = [&] {
        // A directory iterator is used up by one pass, so each call makes a new one and counts
        // afresh.
        const std::filesystem::recursive_directory_iterator folder{game.ProfileFolder()};
        return std::ranges::count(folder, ".png", [](const auto& file) { return file.path().extension(); });
    };
    game.Press(Key::Space);
    game.Wait(1.f);
    EXPECT_EQ(pictures(), 0) << "a jump saved a screenshot";
    game.Press(Key::F12);
    game.RunFrames(2);
    EXPECT_EQ(pictures(), 1);
}

}  // namespace
