#pragma once

// The mouse pointer. What a scene sets here ends with the scene.
namespace engine::cursor {

enum class Mode {
    Automatic,  ///< captured while a `LookBinding` is live, unless a `CursorRequest` is running or Alt is held
    Confined,   ///< free, but kept inside the window
    Locked,     ///< captured
};

Mode CurrentMode();
/// Takes effect from the next frame.
void SetMode(Mode mode);
/// A captured cursor is never seen.
void SetVisible(bool visible);

/// A captured mouse has no pointer: it gives motion and buttons only, and neither hovers nor clicks.
bool IsCaptured();

}  // namespace engine::cursor
