#pragma once

#include <cstdint>

// Game time is scaled and stands still in a pause; real time is neither. Both are sampled once a frame, in seconds.
namespace engine::time {

inline constexpr float kDefaultStep = 0.02f;
inline constexpr int kDefaultFrameRate = 50;
/// A longer frame counts as this long in game time, so that a stall slows the game and never spirals.
inline constexpr float kLongestFrame = 0.1f;

/// The time to advance by: the fixed step inside a step, elsewhere the scaled length of this frame.
float Delta();
/// Game time since the run began; inside a step, the time at that step's end.
float Now();
/// Game time at the end of the last step, inside a step or not.
float StepNow();
float SinceSceneLoad();

/// The true length of this frame, neither scaled nor capped.
float RealDelta();
float RealNow();
/// Counts the frames of this run; the first is 1.
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame, except that 0 stops the steps at once. A negative scale is refused.
void SetScale(float scale);

float Step();
void SetStep(float seconds);
bool InStep();
/// How far game time has come, in 0..1, from the last step towards the next.
float StepBlend();

/// Many speeds in the game are per frame, so this is a real limit. 0 or less means none.
void SetFrameRateTarget(int framesPerSecond);

}  // namespace engine::time
