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

}  // namespace engine
