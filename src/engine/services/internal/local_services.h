#pragma once

#include <functional>

#include "engine/scene/object.h"

// What the local services share.
namespace engine::detail {

/// Gives the answers that are due, and carries on the video. Once a frame, before time moves on.
void UpdateServices();
void UpdateLocalVideo();

/// Calls `answer` in the next `UpdateServices`. An exception from it is logged.
void AnswerLater(std::function<void()> answer);

/// Spawns a screen that survives scene loads. Empty if the game has no such screen.
template <class Panel>
Ref<Panel> SpawnPanel(const Template& screen) {
    if (!screen) return {};
    Object& root = Spawn(screen);
    KeepAcrossLoads(root);
    return root.Get<Panel>();
}

}  // namespace engine::detail
