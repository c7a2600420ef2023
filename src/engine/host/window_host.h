#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/host.h"

namespace engine {

struct WindowSettings {
    std::string title;
    Int2 size{1280, 720};  ///< in points
    bool fullscreen = false;
    /// Heeds neither the frame-rate target nor the display's refresh.
    bool uncapped = false;
    /// A random one if there is none.
    std::optional<std::uint64_t> seed;
};

/// A host with a window, the real clocks and the real devices. Throws a `StartError` without a display or OpenGL.
std::unique_ptr<Host> OpenWindow(const WindowSettings& settings);

/// Tells a player who started the game from a desktop menu, and sees nothing of what it prints, why it cannot start.
/// Waits until they close the box; does nothing where there is no display to show it on. The box goes with the
/// program, however that ends.
void ShowRefusal(const std::string& title, const std::string& reason);

}  // namespace engine
