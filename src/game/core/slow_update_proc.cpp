#include "game/core/slow_update_proc.h"

#include "engine/scene/time.h"

namespace KavoGame::GlobalComponent {

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0.f) {
        slowUpdate();
        updateCurrentTime += updateTime;  // the overrun is carried, so that the average interval is the period
    }
    updateCurrentTime -= engine::time::Delta();
}

}  // namespace KavoGame::GlobalComponent
