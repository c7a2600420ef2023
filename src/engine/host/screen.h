#pragma once

#include "engine/math/vector.h"

// What the game is shown on. A run without a window has a screen too, which nobody sees.
namespace engine::screen {

/// In pixels, and never empty. It changes only between frames.
Int2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// Pixels per point: 1 on an ordinary display, 2 on a dense one.
float Density();

/// Whether there is a window, into which every frame is drawn.
bool IsShown();
/// Makes sure that an OpenGL ES 3.0 context is current, or throws. Without a window, the first call makes one that has
/// no picture of its own: draw into a framebuffer object.
void RequireGraphics();

}  // namespace engine::screen
