#pragma once

#include "engine/host/host.h"

namespace engine {

/// A host without a window, whose clocks move only as frames are run.
class HeadlessHost final : public Host {
public:
    double frameSeconds = 0.02;
    std::uint64_t seed = 1;

    void SetDate(std::chrono::system_clock::time_point date) { dateAtZero = date - Elapsed(); }

    double Clock() override { return clock; }
    std::chrono::system_clock::time_point Date() override { return dateAtZero + Elapsed(); }
    void Sleep(double seconds) override { clock += seconds; }
    std::uint64_t RandomSeed() override { return seed; }
    void WaitForNextFrame(int) override { clock += frameSeconds; }

private:
    std::chrono::system_clock::duration Elapsed() const {
        return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>{clock});
    }

    double clock = 0.0;
    std::chrono::system_clock::time_point dateAtZero =
        std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} + std::chrono::hours{12};
};

}  // namespace engine
