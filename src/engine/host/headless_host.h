#pragma once

#include "engine/host/host.h"

namespace engine {

/// A host without a window, whose clocks move only as frames are run. Its owner plays the part of the outside world.
class HeadlessHost final : public Host {
public:
    double frameSeconds = 0.02;
    std::uint64_t seed = 1;
    Int2 screenSize{1280, 720};
    std::chrono::seconds utcOffset{0};
    Status status = Status::Attended;
    bool isDevice = false;
    /// The addresses that a host with a window would have opened.
    std::vector<std::string> requestedLinks;

    void SetDate(std::chrono::system_clock::time_point date) { dateAtZero = date - Elapsed(); }
    /// The next frame receives it.
    void Send(InputEvent event) { unread.push_back(std::move(event)); }

    double Clock() override { return clock; }
    std::chrono::system_clock::time_point Date() override { return dateAtZero + Elapsed(); }
    std::chrono::seconds UtcOffset() override { return utcOffset; }
    void Sleep(double seconds) override { clock += seconds; }
    std::uint64_t RandomSeed() override { return seed; }
    void WaitForNextFrame(int) override { clock += frameSeconds; }

    Status Poll(std::vector<InputEvent>& events) override;
    void SetCursor(Cursor) override {}
    bool IsDevice() override { return isDevice; }
    void OpenLink(const std::string& address) override { requestedLinks.push_back(address); }

    Int2 ScreenSize() override { return screenSize; }
    float ScreenDensity() override { return 1.f; }
    void KeepScreenAwake() override {}
    bool HasWindow() override { return false; }
    void RequireGraphics() override;
    /// Ends what `RequireGraphics` started for every headless host of the process. Call it once the last one is gone.
    static void ReleaseGraphics();
    bool NeedsRepaint() override { return false; }
    void Present() override {}

private:
    std::chrono::system_clock::duration Elapsed() const {
        return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>{clock});
    }

    std::vector<InputEvent> unread;
    double clock = 0.0;
    std::chrono::system_clock::time_point dateAtZero =
        std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} + std::chrono::hours{12};
};

}  // namespace engine
