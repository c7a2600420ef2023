/*
 * Sets up the offers of help in return for a video. One manager object holds a child for each kind
 * of help, and all kinds share a single dialog, whose text and visibility are bound to the
 * manager. The two buttons report the player's choice back to it.
 */
#include "content/screens/city/help_offers.h"

#include "content/screens/controls/key_map.h"
#include "content/screens/kit/kit.h"
#include "engine/input/bindings.h"
#include "game/ads_telemetry/help/help_kinds.h"

namespace content::screens {
namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent::HelpfulAds;

constexpr int kInFrontOfTheHud = 5;

// Works for a type with a Message that a string can be moved into. Each kind gets a child object
// of its own below the manager's.
template <class Help>
void AddKind(Object& manager, std::string name, std::string message) {
    manager.AddChild(std::move(name)).Add<Help>().Message = std::move(message);
}

Part OfferPanel(HelpfullIntegrationManager& manager) {
    // The two answers take different ways into the manager: yes calls WatchVideo, no calls
    // SelectionChoosed with false. The confirm and pause keys do the same as the buttons.
    const Part accept = Button("Watch video", Kind::Reward, icons::kVideo)
                            .OnClick(manager, &HelpfullIntegrationManager::WatchVideo)
                            .Do([](Object& it) { it.Add<TapBinding>(keys::kConfirm.Bound()); });
    const Part decline = Button("No thanks", Kind::Quiet)
                             .OnClick(manager, [&manager] { manager.SelectionChoosed(false); })
                             .Do([](Object& it) { it.Add<TapBinding>(keys::kPause.Bound()); });
    // Empty here, because the words depend on the kind that makes the offer.
    const Part message = Paragraph("").Align(ui::kCenter).Bind(manager.MessageText);
    return Dialog("Need a hand?", {Emblem(icons::kGift, theme::kAccent, 72.f), message, accept.Wide(), decline.Wide()});
}

}  // namespace

void AddHelpOffers() {
    Object& object = CreateObject("HelpfullIntegrationManager");
    auto& manager = object.Add<HelpfullIntegrationManager>();
    manager.HelpTimerLength = 120.f;
    AddKind<HealingAds>(object, "Heal", "You are going down! Watch a video to fight on with a quarter of your health.");
    AddKind<TimeAds>(object, "Time", "The clock is running out. Watch a video to get more time.");
    AddKind<SecondBreathAds>(object, "Stamina", "Out of breath? Watch a video to get half of your stamina back.");
    AddKind<RepairAds>(object, "Repair", "Your vehicle is about to catch fire. Watch a video to have it repaired.");
    AddKind<MoneyAds>(object, "Money", "Short of cash? Watch a video to get 300$.");
    AddKind<AmmoAds>(object, "Ammo", "Your gun is empty. Watch a video to get a fresh magazine.");
    // Stays hidden until it is switched on through AcceptPanel. The canvas has a number of its
    // own, so the offer lies over the HUD.
    OfferPanel(manager).Hidden().Bind(manager.AcceptPanel).AddTo(AddCanvas("Help", kInFrontOfTheHud));
}

}  // namespace content::screens
