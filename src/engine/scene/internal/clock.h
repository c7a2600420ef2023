#pragma once

#include <cstdint>

#include "engine/scene/time.h"

namespace engine::detail {

/// The state behind `engine::time`. Sums are kept in 64 bits, so that they are still exact after hours.
struct Clock {
    /// Absorbs the rounding of 32-bit durations: a wait of 0.3 s ends after fifteen frames of 0.02 s, not sixteen.
    static constexpr double kTolerance = 1e-5;

    static Clock& Get();

    void Advance(double realSeconds);
    /// Enters the next fixed step if game time has reached its end.
    bool BeginStep();
    void EndStep() { inStep = false; }
    double Now() const { return inStep ? stepTime : gameTime; }
    bool HasReached(double time) const { return gameTime + kTolerance >= time; }

    std::int64_t frame = 0;
    double gameTime = 0.0;
    double stepTime = 0.0;
    double realTime = 0.0;
    double sceneLoadTime = 0.0;
    float delta = time::kDefaultStep;
    float realDelta = time::kDefaultStep;
    float scale = 1.f;
    float step = time::kDefaultStep;
    int frameRateTarget = time::kDefaultFrameRate;
    bool inStep = false;
};

}  // namespace engine::detail
