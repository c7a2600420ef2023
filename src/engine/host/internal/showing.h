#pragma once

namespace engine::detail {

/// Draws the game as it stands into the window, if there is one.
void ShowFrame();
/// Writes the screenshots that were asked for in this frame.
void SaveScreenshots();

}  // namespace engine::detail
