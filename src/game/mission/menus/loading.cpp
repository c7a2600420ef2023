/*
 * Holds a background scene load until it is ready, then lets it go on, and shows its progress
 * meanwhile.
 */
#include "game/mission/menus/loading.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

void Loading::Hold(SceneLoad load) {
    asynchOperation = std::move(load);
    asynchOperation.SetHeld(true);
}

void Loading::OnFrame() {
    if (!asynchOperation) return;
    const float progress = asynchOperation.Progress();
    if (progress == SceneLoad::kReady) asynchOperation.SetHeld(false);
    // Rounded to two decimals: 0.45678 gives 45.68.
    LoadingPercentage->SetValue(fmt::format("{} %", RoundToInt(progress * 10'000.f) / 100.0));
}

}  // namespace game
