#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/host_event.h"

namespace engine {

/// The game cannot start. The text is one line for the player, and says what to do.
class StartError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the application runs on. All that differs between a desktop and a test comes from here, so that a run without a
/// window is exact and fast. Game code asks `screen::`, `platform::` and `calendar::` instead.
class Host {
public:
    enum class Status {
        Attended,
        Unattended,  ///< minimised, or without the focus that it had
        Closed,
    };

    struct Cursor {
        bool captured = false;
        bool confined = false;
        bool visible = true;

        bool operator==(const Cursor&) const = default;
    };

    virtual ~Host() = default;

    /// Seconds since some fixed moment; it never runs backwards.
    virtual double Clock() = 0;
    virtual std::chrono::system_clock::time_point Date() = 0;
    /// How far local time is ahead of UTC now.
    virtual std::chrono::seconds UtcOffset() = 0;
    virtual void Sleep(double seconds) = 0;
    virtual std::uint64_t RandomSeed() = 0;
    /// Returns when the next frame is due. A target of 0 or less means at once.
    virtual void WaitForNextFrame(int frameRateTarget) = 0;

    /// Appends what the player has done since the last call.
    virtual Status Poll(std::vector<InputEvent>& events) = 0;
    virtual void SetCursor(Cursor cursor) = 0;
    virtual bool IsDevice() = 0;
    virtual void OpenLink(const std::string& address) = 0;

    /// In pixels, as of the last `Poll`.
    virtual Int2 ScreenSize() = 0;
    virtual float ScreenDensity() = 0;
    virtual void KeepScreenAwake() = 0;
    virtual bool HasWindow() = 0;
    /// Throws a `StartError` if there is no OpenGL to be had.
    virtual void RequireGraphics() = 0;
    /// Whether the window has been uncovered or resized since the last `Present`.
    virtual bool NeedsRepaint() = 0;
    /// Shows what has been drawn.
    virtual void Present() = 0;
};

}  // namespace engine
