#pragma once

#include "engine/scene/component.h"

namespace game {

/// Slow motion that wears off in real time. `SlowMotion` is also an animation event.
class TimerManager final : public engine::Component {
public:
    static inline engine::Ref<TimerManager> instance;

    TimerManager() { Listen("SlowMotion", &TimerManager::SlowMotion); }

    void SlowMotion();

    /// The time scale that it starts from.
    float slowdownFactor = 0.05f;
    /// Real seconds in which the scale would climb from 0 to 1.
    float slowdownLength = 2.f;
    bool isSlowMotion = false;

private:
    void OnStart() override { instance = *this; }
    void OnFrame() override;
    void OnDestroy() override;
    void End();
};

}  // namespace game
