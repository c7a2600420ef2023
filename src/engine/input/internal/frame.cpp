/*
 * Starts the frame's input: the devices take their new state before axes and bindings update.
 */
#include "engine/input/internal/frame.h"

#include "engine/input/bindings.h"
#include "engine/input/internal/devices.h"

namespace engine::detail {

void UpdateInput() {
    Devices::Get().BeginFrame();
    UpdateDesktopAxes();
    Binding::UpdateAll();
}

}  // namespace engine::detail
