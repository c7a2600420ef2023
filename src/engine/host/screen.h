#pragma once

#include <filesystem>

#include "engine/math/vector.h"

namespace engine {
class Picture;
}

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

/// The game as it stands, at `enlargement` times the screen's size. Throws without OpenGL.
Picture TakePicture(int enlargement = 1);
/// The same as a PNG. A failure is a logged error.
void Save(const std::filesystem::path& file, int enlargement = 1);
/// For game code, whose frame is not complete yet.
void SaveAtEndOfFrame(std::filesystem::path file, int enlargement = 1);
/// Whether `file` is still to be written at the end of this frame.
bool IsToBeSaved(const std::filesystem::path& file);

}  // namespace engine::screen
