#include "content/screens/house_ads.h"

#include "content/screens/kit/kit.h"
#include "engine/services/configuration.h"
#include "game/ads_telemetry/ads/ad_buttons.h"
#include "game/ads_telemetry/ads/ad_panels.h"

namespace content::screens {
namespace {

using namespace engine;
using game::OfflineAdsFullscreen;

/// In front of every screen of the game, and behind the toast and the video.
constexpr int kDepth = 500;

/// The panel takes a press anywhere but on its close button.
template <class Ad>
Ad& AddAd(Object& parent, const std::string& name, const std::string& slogan) {
    Object& panel = Veil({}).Named(name).Hidden().Add<ui::Button>().AddTo(parent);
    Ad& ad = panel.Add<Ad>();
    panel.Get<ui::Button>()->Clicked.Add(ad, &Ad::Click);

    Panel({Emblem(icons::kRobot, palette::kEnergy, 96.f), Display("Kavo"), Heading(slogan)})
        .Pad(48.f)
        .Pin(ui::kCenter)
        .AddTo(panel);
    IconButton("Close", icons::kClose)
        .Pin(ui::kTopRight)
        .OnClick(ad, &OfflineAdsFullscreen::CloseButtonClick)
        .Bind(ad.CloseButton)
        .AddTo(panel);
    return ad;
}

}  // namespace

void AddHouseAds() {
    Object& canvas = AddCanvas("HouseAds", kDepth);
    canvas.Add<game::AdsPrefabController>();
    canvas.Add<game::AdsProfiler>();
    Object& panels = Part{"Panels"}.AddTo(canvas);
    AddAd<OfflineAdsFullscreen>(panels, "OfflineAd", "Twenty missions. One city. Three forms.");
    AddAd<game::ExternalLinkFullscreen>(panels, "LinkAd", "Tap to see more from the makers").ExternalLink =
        services::Configured("houseAdLink");
}

}  // namespace content::screens
