#pragma once

namespace engine::detail {

/// Advances every tween by the frame's game time.
void AdvanceTweens();

}  // namespace engine::detail
