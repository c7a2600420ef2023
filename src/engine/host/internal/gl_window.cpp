#include "engine/host/internal/gl_window.h"

#include <utility>

#include <fmt/core.h>

#include "engine/host/host.h"

#ifdef __SANITIZE_ADDRESS__
// SDL's video system opens the desktop's message bus, whose library keeps a buffer beyond SDL_Quit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// What the graphics driver keeps in its globals would look lost once the driver was unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine::detail {
namespace {

constexpr int kDepthBits = 24;

GlWindow* offscreen = nullptr;  // owned; closed by a call, never by a static destructor, when the driver may be gone

/// Left to itself, SDL falls back on a driver that shows nothing, and asks for Wayland where that only prints an error.
const char* VisibleDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

Uint32 WindowFlags(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return kind == GlWindow::Kind::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) {
    CloseOffscreen();

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());  // unless the environment names one
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    SDL_Quit();
    throw StartError("There is no display to open a window on. Start the game from a desktop, or pass --headless.");
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

void GlWindow::RequireOffscreen() {
    if (!offscreen) offscreen = new GlWindow{Kind::Offscreen, "", {1, 1}};
}

void GlWindow::CloseOffscreen() {
    delete std::exchange(offscreen, nullptr);
}

GlWindow::GlWindow(Kind kind, const std::string& title, Int2 size) : video(kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  WindowFlags(kind)));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        throw StartError(fmt::format(
            "OpenGL ES 3.0 is not available ({}). Install your graphics driver, or the package libgl1-mesa-dri.",
            SDL_GetError()));
    }
}

}  // namespace engine::detail
