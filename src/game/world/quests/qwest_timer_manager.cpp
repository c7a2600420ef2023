/*
 * Runs one countdown at a time for one quest, and fails that quest through the manager when the
 * time is used up. Each step first checks the time left, then subtracts and displays it. Starting
 * again simply replaces the quest and its time.
 */
#include "game/world/quests/qwest_timer_manager.h"

#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/core/constants.h"
#include "game/core/in_game_log_manager.h"
#include "game/world/quests/qwest_manager.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;

QwestTimerManager& QwestTimerManager::Instance() {
    if (!instance) throw std::runtime_error("Qwest Timer Manager not found!");
    return *instance;
}

// maxTimerValue keeps the starting time, and added time does not raise it: after a start at 60, a
// share of 0.25 adds 15 however often it is given.
void QwestTimerManager::StartCountdown(float timerValue, Qwest& qwest) {
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = qwest;
    ShowTime();
    TimerText->Self().SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    TimerText->SetValue("");
    TimerText->Self().SetActive(false);
    currentTimerValue = 0.f;
    currentQwest = nullptr;
}

void QwestTimerManager::AddAdditionalTime(float value) {
    currentTimerValue += value;
    InGameLogManager::Instance().RegisterNewMessage(MessageType::AddQuestTime, std::to_string(static_cast<int>(value)));
}

void QwestTimerManager::QwestCanceled(const Qwest& qwest) {
    if (currentQwest.Pointer() == &qwest) EndCountdown();
}

void QwestTimerManager::OnStep() {
    constexpr float kHelpBelow = 5.f;  // seconds
    if (!countdown) return;
    // Checked before the subtraction, so the step that reaches zero still shows 0 and the quest
    // fails on the next one. Time added in between keeps it running.
    if (currentTimerValue <= 0.f) {
        // Must come before EndCountdown, which clears currentQwest.
        QwestManager::Instance().QwestFailed(*currentQwest);
        return EndCountdown();
    }
    currentTimerValue -= time::Delta();
    if (currentTimerValue < kHelpBelow)
        HelpfulAds::HelpfullIntegrationManager::Offer(HelpfulAds::HelpfullAdsType::Time);
    ShowTime();
}

// The last step may go below zero, which is shown as 0. Fractions are cut off, so 0.9 also shows
// as 0.
void QwestTimerManager::ShowTime() {
    TimerText->SetValue(game::Constants::GetTimeFromSecond(static_cast<int>(std::max(currentTimerValue, 0.f))));
}

}  // namespace KavoGame::GlobalComponent::Qwest
