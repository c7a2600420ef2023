/*
 * Runs the game's own ad panels: showing one starts a wait in real time, after which each frame
 * keeps its close button on. Closing hides all panels under the same parent.
 */
#include "game/ads_telemetry/ads/ad_panels.h"

#include "engine/scene/time.h"
#include "engine/services/device.h"

namespace game {
namespace {

using namespace engine;

constexpr float kLeastShowTime = 5.f;  // real seconds

}  // namespace

void OfflineAdsFullscreen::ShowAd() {
    Self().Parent()->SetActive(true);
    // The parent goes first, since a panel under an inactive parent would stay hidden.
    Self().SetActive(true);
    CloseButton->SetActive(false);
    // Shown at 10 seconds, the panel gets its button just after 15.
    timeToEnableCoseButton = time::RealNow() + kLeastShowTime;
}

void OfflineAdsFullscreen::OnFrame() {
    if (time::RealNow() > timeToEnableCoseButton) CloseButton->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    CloseButton->SetActive(false);
    for (const auto panel : Self().Parent()->GetAllInChildren<OfflineAdsFullscreen>(Search::InactiveToo)) {
        panel->Self().SetActive(false);
    }
}

void ExternalLinkFullscreen::Click() {
    services::Device().OpenLink(ExternalLink);
}

void AdsPrefabController::OnCreate() {
    // A later copy must leave before it is marked to outlive scene loads.
    if (*created) return Destroy(Self());
    KeepAcrossLoads(Self());
    *created = true;
}

}  // namespace game
