#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/scalar.h"
#include "engine/scene/component.h"
#include "game/ads_telemetry/ads/reward_result.h"

namespace engine::ui {
class Text;
}

namespace KavoGame::GlobalComponent::HelpfulAds {

class HelpfulAds;

using game::RewardResult;

/// Offers the player help at a moment of need, in exchange for watching a video. An offer pauses the game until it is
/// answered, and all kinds share one cool-down.
class HelpfullIntegrationManager final : public engine::Component {
public:
    enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo };
    /// Learns whether help was given.
    using HelpCallback = engine::Delegate<bool>;

    /// Empty when the scene has none.
    static engine::Ref<HelpfullIntegrationManager> Instance() { return instance; }
    /// `OfferAssistance`, or an immediate refusal in a scene without a manager.
    static void Offer(HelpfullAdsType helpType, HelpCallback helpCallback = {});

    engine::Ref<engine::Object> AcceptPanel;
    engine::Ref<engine::ui::Text> MessageText;
    /// Seconds of game time from an answer to the next offer. Some are made at every step, so it must not be small.
    float HelpTimerLength = 0.f;

    /// Refused at once within the cool-down. It replaces an open offer, unless only that one has a callback.
    /// Throws for a kind that is not among the manager's children.
    void OfferAssistance(HelpfullAdsType helpType, HelpCallback helpCallback = {});
    /// Plays a video, and accepts the offer once that has been watched. Until then the offer stays open.
    void WatchVideo();
    /// Closes the offer. The outcome of an accepted one comes through `Callback`.
    void SelectionChoosed(bool accepted);
    void Callback(RewardResult result);

private:
    void OnCreate() override;
    bool IsOfferOpen() const;

    static inline engine::Ref<HelpfullIntegrationManager> instance;
    std::vector<engine::Ref<HelpfulAds>> helps;
    float lastHelpTime = 0.f;
    HelpCallback lastCallback;
    engine::Ref<HelpfulAds> lastHelpfulAds;
    int answerCount = 0;  // tells one offer from the next
};

using HelpfullAdsType = HelpfullIntegrationManager::HelpfullAdsType;

/// A kind of help, at or below the manager's object.
class HelpfulAds : public engine::Component {
public:
    /// What the offer says.
    std::string Message;

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

}  // namespace KavoGame::GlobalComponent::HelpfulAds
