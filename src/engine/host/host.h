#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// What the application runs on. All that differs between a desktop and a test comes from here, so that a run without a
/// window is exact and fast.
class Host {
public:
    virtual ~Host() = default;

    /// Seconds since some fixed moment; it never runs backwards.
    virtual double Clock() = 0;
    virtual std::chrono::system_clock::time_point Date() = 0;
    virtual void Sleep(double seconds) = 0;
    virtual std::uint64_t RandomSeed() = 0;
    /// Returns when the next frame is due. A target of 0 or less means at once.
    virtual void WaitForNextFrame(int frameRateTarget) = 0;
};

}  // namespace engine
