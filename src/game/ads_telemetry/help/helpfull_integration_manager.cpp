/*
 * Runs one offer of help at a time, from the request to the answer. An offer pauses the game and
 * shows the panel; a refusal ends it at once, while acceptance goes through a rewarded video, then
 * closes the panel, gives the help and tells the requester. The kind and callback of the latest
 * offer are kept as shared state until the next one replaces them.
 */
#include "game/ads_telemetry/help/helpfull_integration_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/core/gameplay_utils.h"

namespace KavoGame::GlobalComponent::HelpfulAds {

using namespace engine;

void HelpfullIntegrationManager::OnCreate() {
    instance = this;
    helps = Self().GetAllInChildren<HelpfulAds>();
    // With a length of 60 and a clock at 0 this gives -60, and the test 0 < -60 + 60 fails, so the
    // offer passes.
    lastHelpTime = time::Now() - HelpTimerLength;  // so that the first offer comes at once
}

void HelpfullIntegrationManager::Offer(HelpfullAdsType helpType, HelpCallback helpCallback) {
    instance ? instance->OfferAssistance(helpType, std::move(helpCallback)) : helpCallback(false);
}

bool HelpfullIntegrationManager::IsOfferOpen() const {
    return AcceptPanel->IsActiveItself();
}

void HelpfullIntegrationManager::OfferAssistance(HelpfullAdsType helpType, HelpCallback helpCallback) {
    if (time::Now() < lastHelpTime + HelpTimerLength) return helpCallback(false);
    // An offer without a callback would drop a held death or vehicle hit, and leave the player neither dead nor helped.
    if (IsOfferOpen() && lastCallback && !helpCallback) return;

    game::GameplayUtils::PauseGame();
    const auto kind = std::ranges::find(helps, helpType, [](Ref<HelpfulAds> help) { return help->HelpType(); });
    lastHelpfulAds = kind == helps.end() ? nullptr : *kind;
    if (!lastHelpfulAds) throw std::runtime_error(fmt::format("HelpfullAds for {} type not found!", NameOf(helpType)));
    lastCallback = std::move(helpCallback);
    MessageText->SetValue(lastHelpfulAds->Message);
    AcceptPanel->SetActive(true);
}

void HelpfullIntegrationManager::WatchVideo() {
    // The count is copied when the video starts. If it was 3 and the player refuses meanwhile, it
    // becomes 4, and the late reward is ignored instead of answering twice.
    const auto onReward = [this, answersBefore = answerCount] {
        if (answerCount != answersBefore) return;
        // Closes and resumes first, so that the help is given in a running game.
        SelectionChoosed(true);
        Callback(RewardResult::Finished);
    };
    game::AdsManager::instance->ShowReward({*this, onReward},
                                           fmt::format("help_{}", NameOf(lastHelpfulAds->HelpType())));
}

void HelpfullIntegrationManager::SelectionChoosed(bool accepted) {
    ++answerCount;
    // The cool-down runs from the answer, whether yes or no, and not from the moment of the offer.
    lastHelpTime = time::Now();
    game::GameplayUtils::ResumeGame();
    AcceptPanel->SetActive(false);
    // An accepted offer is not reported here, since `Callback` does that after the help has been
    // given.
    if (!accepted) lastCallback(false);
}

void HelpfullIntegrationManager::Callback(RewardResult result) {
    const bool success = result == RewardResult::Finished;
    if (success) lastHelpfulAds->HelpAccepted();
    lastCallback(success);
}

}  // namespace KavoGame::GlobalComponent::HelpfulAds
