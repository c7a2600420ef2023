#pragma once

namespace engine {
class Overlay;
}

// The interface's parts of a frame, in their order.
namespace engine::ui {

/// Turns this frame's touches, mouse and wheel into pointer events.
void DispatchPointers();
/// Lays out what has changed, and runs the debug GUI's hooks.
void FinishFrame();
/// Paints the screen's overlay anew: the canvases, then the debug GUI. A canvas in a camera's space goes to its own
/// renderer instead. Only a frame that is drawn needs it.
void Paint();

}  // namespace engine::ui

namespace engine::gui {

void RunHooks();
void Paint(Overlay& overlay);

}  // namespace engine::gui
