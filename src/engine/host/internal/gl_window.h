#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/math/vector.h"

namespace engine::detail {

/// SDL's video system with one window and its OpenGL ES 3.0 context, which is current.
class GlWindow {
public:
    enum class Kind {
        Resizable,
        Fullscreen,
        Offscreen,  ///< needs no display
    };

    /// `size` is in points. Throws a `StartError`.
    GlWindow(Kind kind, const std::string& title, Int2 size);

    /// Opens the one offscreen window, unless it is open. A driver is slow to load, so it serves every run of the
    /// process until another window needs the video system.
    static void RequireOffscreen();
    /// Closes the offscreen window, if it is open, and with it the driver's threads. A process that is done with
    /// graphics calls it before it ends, so that nothing of the driver is still running while the process exits.
    static void CloseOffscreen();

    SDL_Window* Handle() const { return window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine::detail
