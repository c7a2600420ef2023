#include "game/mission/hero/timer_manager.h"

#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

void TimerManager::SlowMotion() {
    isSlowMotion = true;
    time::SetScale(slowdownFactor);
    time::SetStep(slowdownFactor * time::kDefaultStep);
}

void TimerManager::OnFrame() {
    if (!isSlowMotion) return;
    // Without this, a pause during slow motion would lift itself within two seconds.
    if (time::Scale() == 0.f) return End();
    time::SetScale(Clamp01(time::Scale() + time::RealDelta() / slowdownLength));
    if (time::Scale() == 1.f) End();
}

void TimerManager::OnDestroy() {
    // Without this, leaving the level in slow motion would run the next scene's physics at a fiftieth of its step.
    if (isSlowMotion) End();
}

void TimerManager::End() {
    isSlowMotion = false;
    time::SetStep(time::kDefaultStep);
}

}  // namespace game
