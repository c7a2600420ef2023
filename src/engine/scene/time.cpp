/*
 * Holds the run's clock and answers the time queries from it. `Advance` adds a frame's length to
 * real and game time; `BeginStep` then lets the fixed steps catch up with game time, one per call,
 * until it returns false.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/math/scalar.h"
#include "engine/scene/internal/clock.h"

namespace engine {
namespace {

// A step of zero or less would never catch up with game time, and `StepBlend` divides by the step.
constexpr float kShortestStep = 0.0001f;
constexpr double kShortestFrame = 1e-5;

PerRun<detail::Clock> state;

}  // namespace

detail::Clock& detail::Clock::Get() {
    return *state;
}

void detail::Clock::Advance(double realSeconds) {
    realSeconds = std::max(realSeconds, kShortestFrame);
    // The cap comes before the scale: a frame of 0.25 s at half speed adds 0.25 to real time, but
    // 0.1 * 0.5 = 0.05 to game time.
    const double gameSeconds = std::min<double>(realSeconds, time::kLongestFrame) * scale;
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
}

// With a step of 0.02, the last step at 0 and game time at 0.05, two calls succeed, for the steps
// ending at 0.02 and 0.04.
bool detail::Clock::BeginStep() {
    if (scale == 0.f || !HasReached(stepTime + step)) return false;
    stepTime += step;
    // Frames of one step's length stay locked to the steps, though 0.02 is not exact in binary.
    if (std::abs(gameTime - stepTime) <= kTolerance) stepTime = gameTime;
    inStep = true;
    return true;
}

namespace time {

float Delta() {
    return state->inStep ? state->step : state->delta;
}
float Now() {
    return static_cast<float>(state->Now());
}
float StepNow() {
    return static_cast<float>(state->stepTime);
}
float SinceSceneLoad() {
    // Steps lag behind game time, so one that ends at 1.04 after a load at 1.05 would otherwise
    // give a negative time.
    return static_cast<float>(std::max(0.0, state->Now() - state->sceneLoadTime));
}
float RealDelta() {
    return state->realDelta;
}
float RealNow() {
    return static_cast<float>(state->realTime);
}
std::int64_t Frame() {
    return state->frame;
}
float Scale() {
    return state->scale;
}
float Step() {
    return state->step;
}
bool InStep() {
    return state->inStep;
}
float StepBlend() {
    return Clamp01(static_cast<float>(state->gameTime - state->stepTime) / state->step);
}
void SetFrameRateTarget(int framesPerSecond) {
    state->frameRateTarget = framesPerSecond;
}

void SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f) return log::Error("The time scale cannot be {}", scale);
    state->scale = scale;
}

void SetStep(float seconds) {
    if (!std::isfinite(seconds)) return log::Error("The fixed step cannot be {}", seconds);
    state->step = std::max(seconds, kShortestStep);
}

}  // namespace time
}  // namespace engine
