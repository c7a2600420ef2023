#pragma once

#include "engine/scene/object.h"

namespace engine::ui {
class Text;
}

namespace KavoGame::GlobalComponent::Qwest {

class Qwest;

/// The countdown of a timed quest, which fails when that has run out. It counts game time.
class QwestTimerManager final : public engine::Component {
public:
    /// Throws when the scene has none.
    static QwestTimerManager& Instance();

    /// Its object shows only during a countdown.
    engine::Ref<engine::ui::Text> TimerText;

    void StartCountdown(float timerValue, Qwest& qwest);
    void EndCountdown();
    /// Both tell the player.
    void AddAdditionalTime(float value);
    /// `procent` is a share of the time that the quest began with.
    void AddAdditionalTimeOfProcentMaxTime(float procent) { AddAdditionalTime(maxTimerValue * procent); }
    /// Ends the countdown if it is that quest's.
    void QwestCanceled(const Qwest& qwest);

private:
    void OnCreate() override { instance = this; }
    void OnStep() override;

    void ShowTime();

    static inline engine::Ref<QwestTimerManager> instance;

    bool countdown = false;
    engine::Ref<Qwest> currentQwest;
    float currentTimerValue = 0.f;
    float maxTimerValue = 0.f;
};

}  // namespace KavoGame::GlobalComponent::Qwest
