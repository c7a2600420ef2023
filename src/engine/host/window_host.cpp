/*
 * Runs the game in an SDL window on a desktop, with the real clocks and input devices. `Poll`
 * drains SDL's queue: input becomes engine events, while window changes only update flags and
 * sizes inside the host. Those flags decide whether the player counts as attending, which `Poll`
 * reports and `WaitForNextFrame` uses to slow down. Positions leave here in pixels with y growing
 * upwards, whereas SDL counts points or shares of the window from the top. `ShowRefusal` stands
 * apart and needs no host.
 */
#include "engine/host/window_host.h"

#include <csignal>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/host/internal/gl_window.h"
#include "engine/host/internal/sdl_keys.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using detail::GlWindow;

constexpr Int2 kSmallestWindow{320, 200};
/// While the player is away, the game only looks for their return.
constexpr double kUnattendedFrameSeconds = 0.05;

class WindowHost final : public Host {
public:
    explicit WindowHost(const WindowSettings& wanted)
        : settings(wanted),
          window(settings.fullscreen ? GlWindow::Kind::Fullscreen : GlWindow::Kind::Resizable, settings.title,
                 settings.size) {
        SDL_SetWindowMinimumSize(window.Handle(), kSmallestWindow.x, kSmallestWindow.y);
        SetUpRefreshSync();
        // Has to run before the host is used: it gives `points` and `pixels` their first real
        // values, and `ScreenDensity` divides one by the other.
        Measure();
    }

    // Counts seconds from the opening of the window on a steady clock, so setting the system's
    // time does not disturb the pacing.
    double Clock() override { return chrono::duration<double>{chrono::steady_clock::now() - openedAt}.count(); }
    chrono::system_clock::time_point Date() override { return chrono::system_clock::now(); }
    void Sleep(double seconds) override { std::this_thread::sleep_for(chrono::duration<double>{seconds}); }
    std::uint64_t RandomSeed() override { return settings.seed ? *settings.seed : std::random_device{}(); }

    chrono::seconds UtcOffset() override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return chrono::seconds{local.tm_gmtoff};
    }

    void WaitForNextFrame(int frameRateTarget) override {
        if (!IsAttended()) return Sleep(kUnattendedFrameSeconds);
        if (settings.uncapped || frameRateTarget <= 0) return;

        // Each frame is due one period after the last was due, so that oversleeping does not lower the rate. Time that
        // a slow frame lost is not made up for.
        const double now = Clock();
        // With a target of 50, a frame due at 1.00 sets the next for 1.02, even if the sleep lasts
        // until 1.003. If the game then comes back at 1.05, the frame is due at once and the next
        // at 1.07.
        frameDueAt = std::max(frameDueAt, now);
        Sleep(frameDueAt - now);
        frameDueAt += 1.0 / frameRateTarget;
    }

    Status Poll(std::vector<InputEvent>& events) override {
        for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
        // `closed` is never taken back, so each later poll reports the same.
        if (closed) return Status::Closed;
        return IsAttended() ? Status::Attended : Status::Unattended;
    }

    void SetCursor(Cursor wanted) override {
        // An unchanged wish makes no SDL calls, so this may be called every frame.
        if (std::exchange(cursor, wanted) == wanted) return;
        SDL_SetRelativeMouseMode(wanted.captured ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window.Handle(), wanted.confined ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
    }

    bool IsDevice() override { return false; }

    void OpenLink(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0) log::Warning("Could not open {}: {}", address, SDL_GetError());
    }

    Int2 ScreenSize() override { return pixels; }
    // A window 1280 points and 2560 pixels wide has a density of 2.
    float ScreenDensity() override { return static_cast<float>(pixels.x) / static_cast<float>(points.x); }
    void KeepScreenAwake() override { SDL_DisableScreenSaver(); }
    bool HasWindow() override { return true; }
    void RequireGraphics() override {}
    bool NeedsRepaint() override { return pictureIsStale; }

    void Present() override {
        SDL_GL_SwapWindow(window.Handle());
        pictureIsStale = false;
    }

private:
    bool IsAttended() const { return !lostFocus && !minimised; }

    void SetUpRefreshSync() const {
        constexpr int kNever = 0, kAlways = 1, kUnlessLate = -1;
        if (settings.uncapped) {
            SDL_GL_SetSwapInterval(kNever);
        } else if (SDL_GL_SetSwapInterval(kUnlessLate) != 0) {
            SDL_GL_SetSwapInterval(kAlways);
        }
    }

    void Measure() {
        SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
        // A size of 0 would spoil the divisions by `points` and leave the screen empty.
        points = glm::max(points, 1);
        pixels = glm::max(pixels, 1);
        pictureIsStale = true;
    }

    /// `share` runs from 0 to 1 across the window, from the top left.
    Vec2 ShareToPixels(Vec2 share) const { return Vec2{share.x, 1.f - share.y} * Vec2{pixels}; }
    // Aims at the middle of the point: with 1280 x 720 points and twice as many pixels each way,
    // (0, 0) becomes (1, 1439).
    Vec2 PointToPixels(int x, int y) const { return ShareToPixels((Vec2{x, y} + 0.5f) / Vec2{points}); }

    void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
        const auto finger = [&](FingerEvent::Action action) {
            return FingerEvent{event.tfinger.fingerId, action, ShareToPixels({event.tfinger.x, event.tfinger.y})};
        };
        switch (event.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_WINDOWEVENT: Follow(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The key is still held, so a repeat would report a second press without a
                // release.
                if (event.key.repeat) break;
                events.emplace_back(
                    KeyEvent{detail::KeyOfScancode(event.key.keysym.scancode), event.key.state == SDL_PRESSED});
                break;
            case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
            case SDL_MOUSEMOTION:
                // Motion stays in points and only has its y turned upwards.
                events.emplace_back(MouseMoveEvent{PointToPixels(event.motion.x, event.motion.y),
                                                   {event.motion.xrel, -event.motion.yrel}});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A window that opens under a resting mouse has heard of no motion.
                events.emplace_back(MouseMoveEvent{PointToPixels(event.button.x, event.button.y), {}});
                events.emplace_back(
                    KeyEvent{detail::KeyOfMouseButton(event.button.button), event.button.state == SDL_PRESSED});
                break;
            case SDL_MOUSEWHEEL: events.emplace_back(WheelEvent{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN: events.emplace_back(finger(FingerEvent::Action::Down)); break;
            case SDL_FINGERMOTION: events.emplace_back(finger(FingerEvent::Action::Move)); break;
            case SDL_FINGERUP: events.emplace_back(finger(FingerEvent::Action::Up)); break;
            default: break;
        }
    }

    // Focus and minimising are tracked apart because both must be right: a window that is restored
    // without focus stays unattended.
    void Follow(const SDL_WindowEvent& change) {
        switch (change.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
            case SDL_WINDOWEVENT_EXPOSED: pictureIsStale = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: lostFocus = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: lostFocus = false; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
            default: break;
        }
    }

    // Must stay ahead of `window`, which is constructed from it: members are initialised in this
    // order.
    WindowSettings settings;
    GlWindow window;
    chrono::steady_clock::time_point openedAt = chrono::steady_clock::now();
    // On the scale of `Clock`. At 0 the first frame is overdue and starts without a wait.
    double frameDueAt = 0.0;
    Int2 points;
    Int2 pixels;
    Cursor cursor;
    bool lostFocus = false;  // a window that never had it, as under a bare X server, plays on
    bool pictureIsStale = true;
    bool minimised = false;
    bool closed = false;
};

}  // namespace

std::unique_ptr<Host> OpenWindow(const WindowSettings& settings) {
    return std::make_unique<WindowHost>(settings);
}

void ShowRefusal(const std::string& title, const std::string& reason) {
    // The box is drawn by a child process, which would stay on the desktop after a signal has ended this one.
    [[maybe_unused]] static const int tiedToThisProcess = pthread_atfork(nullptr, nullptr, [] {
        // The signal is sent only for a death after `prctl`, so the parent's id is read before and
        // after it: a change shows that the parent ended in between. Being the initialiser of a
        // static, the registration happens once, however many boxes are shown.
        const pid_t parent = getppid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(EXIT_FAILURE);  // it has gone already
    });
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

}  // namespace engine
