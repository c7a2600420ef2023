/*
 * Creates the objects that serve the whole run, and the splash picture that covers the wait.
 * BuildSplash and BuildStartUp both go through AddRunServices, which makes the save record first,
 * then the ads, then the analytics. They differ in that the splash hands its length to the
 * AdsManager and adds a picture and a jingle, while the plain start-up hands over no time at all.
 * The picture is moved by one clip, which finds the parts by name.
 */
#include "content/scenes/splash.h"

#include "content/screens/animated.h"
#include "content/screens/house_ads.h"
#include "content/screens/kit/kit.h"
#include "content/screens/title_art.h"
#include "content/sound/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/services/configuration.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/ads_telemetry/analytics/analytics_manager.h"
#include "game/ads_telemetry/analytics/tracker.h"
#include "game/ads_telemetry/remote_config_control.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"

namespace content {
namespace {

using namespace engine;
using namespace screens;

// The clip and the AdsManager both take their time from here, so the picture and the wait stay
// equally long.
constexpr float kSplashTime = 6.f;  // seconds

void AddSaveRecord() {
    CreateObject("Manager").Add<game::Manager>().forceAdsCollect = 10;
    CreateObject("GameConfigration").Add<game::GameConfigration>();
}

void AddAds(std::optional<float> splashTime) {
    auto& ads = CreateObject("AdsManager").Add<game::AdsManager>();
    ads.idAds = services::Configured("idAds");
    ads.splashTime = splashTime;
    AddHouseAds();
}

void AddAnalytics() {
    Object& tracker = CreateObject("Tracker");
    tracker.Add<Analytics::TrackerController>();
    tracker.Add<game::RemoteConfigControl>();  // here, so that it is kept across loads with the tracker

    Object& hub = CreateObject("AnalyticsManager");
    hub.Add<UITemplate::Analytics::AnalyticsManager>();
    hub.Add<UITemplate::Analytics::EngineAnalyticsAdapter>();
}

void AddRunServices(std::optional<float> splashTime) {
    AddSaveRecord();
    AddAds(splashTime);
    AddAnalytics();
}

/// The picture comes out of the dark, the logo lands on it, and the bar fills as the wait runs out.
Clip Opening() {
    // The dark lifts by 0.6 s and returns over the last 0.4 s, from 5.6 to 6. The bar is full at
    // 5.5 s, so it is seen complete before the picture goes.
    return Clip{"Opening", kSplashTime}
        .Drive(Opacity("Dark"), {{0.f, 1.f}, {0.6f, 0.f}, {kSplashTime - 0.4f, 0.f}, {kSplashTime, 1.f}})
        .Drive(Opacity("Logo"), {{0.1f, 0.f}, {0.4f, 1.f}})
        .Drive(screens::Scale("Logo"),
               {{0.1f, 1.35f}, {0.65f, 0.97f, Ease::OutBack}, {kSplashTime, 1.03f, Ease::Linear}})
        .Drive(Opacity("Motto"), {{0.9f, 0.f}, {1.6f, 1.f}})
        .Drive(Fill("Bar/Fill"), {{0.3f, 0.f}, {kSplashTime - 0.5f, 1.f}});
}

void AddPicture() {
    constexpr ui::Font kMotto{19.f, ui::Weight::SemiBold, 0.32f};
    // The names must match the paths in Opening, and a part whose opacity is driven there needs a
    // ui::Group. Dark comes last so that it covers the rest.
    const Part picture{
        "Picture",
        {
            EveningSkyline(),
            Logo(600.f).Pin(ui::kCenter, {0.f, 130.f}).Add<ui::Group>(),
            Text("ROBOT  ·  EAGLE  ·  CAR", kMotto).Named("Motto").Pin(ui::kCenter, {0.f, -56.f}).Add<ui::Group>(),
            Bar(theme::kAccent).Size(280.f, 10.f).Pin(ui::kBottom),
            Part{"Dark"}.On({}).Tint(theme::kNight).Add<ui::Group>(),
        }};
    Playing(Opening(), picture).AddTo(AddCanvas("Splash"));
}

void AddJingle() {
    Object& jingle = CreateObject("Jingle");
    // Nothing here calls for the sound to play; it starts when the object is enabled.
    jingle.Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::Logo), .playsOnEnable = true});
    jingle.Add<game::BaseSoundController>();
}

}  // namespace

void BuildSplash() {
    AddRunServices(kSplashTime);
    AddPicture();
    AddJingle();
}

void BuildStartUp() {
    AddRunServices(std::nullopt);
}

}  // namespace content
