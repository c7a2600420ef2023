/*
 * Derives the eagle's look from the hero's motion alone. Each late frame compares heading and
 * height with those of the frame before, and turns the differences into lean, wing clip and wind
 * volume. OnEnable has to set the stored values first, or the first frame would show a jump.
 */
#include "game/mission/hero/eagle_poise.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFullSpeed = 15.f;  // metres a second
constexpr float kHoveringPace = 0.2f;
constexpr float kClimbing = 0.5f;       // metres a second
constexpr float kStrokeSeconds = 3.5f;  // of a few beats and a glide
constexpr float kBeatingShare = 0.55f;

constexpr float kBankPerTurn = 0.3f;  // degrees, for each degree a second
constexpr float kSteepestBank = 45.f;
constexpr float kClimbPitch = 16.f;
constexpr float kLeanRate = 6.f;  // the share of its way that the lean covers, per second

Symbol WingsFor(float pace, float climb) {
    if (pace < kHoveringPace) return "Hover";
    // Of each 3.5 seconds, the first 1.925 beat and the rest glide, unless a climb or a descent
    // decides it.
    const bool beats = Wrap(time::Now() / kStrokeSeconds, 1.f) < kBeatingShare;
    return climb > kClimbing || (beats && climb > -kClimbing) ? Symbol{"Flap"} : Symbol{"Glide"};
}

}  // namespace

void EaglePoise::OnEnable() {
    hero = Self().GetInParents<Body>();
    wings = Self().Get<ClipPlayer>();
    lastHeading = hero->Self().Forward();
    lastHeight = hero->Self().Position().y;
    Self().SetLocalRotation(kNoRotation);
    wings->Play("Hover");
}

void EaglePoise::OnLateFrame() {
    const float seconds = time::Delta();
    // A paused frame has no length to divide by, and the wind falls silent at once.
    if (seconds == 0.f) return wind->SetVolume(0.f);
    const Vec3 heading = hero->Self().Forward();
    const float height = hero->Self().Position().y;
    const float turn = SignedAngle(std::exchange(lastHeading, heading), heading, kUp) / seconds;
    // Limited to one metre a second either way, which also keeps the pitch within 16 degrees.
    const float climb = Clamp((height - std::exchange(lastHeight, height)) / seconds, -1.f, 1.f);
    // Only motion along the heading counts, and flying backwards gives 0.
    const float pace = Clamp01(Dot(hero->Velocity(), heading) / kFullSpeed);

    // The bank reaches its limit of 45 degrees at a turn of 150 degrees a second.
    const Quat lean = Euler(-climb * kClimbPitch, 0.f, Clamp(-turn * kBankPerTurn, -kSteepestBank, kSteepestBank));
    Self().SetLocalRotation(Slerp(Self().LocalRotation(), lean, kLeanRate * seconds));
    wings->CrossFade(WingsFor(pace, climb));
    // The volume changes by at most 1 a second, so a sudden stop fades out.
    wind->SetVolume(MoveTowards(wind->Volume(), pace, seconds));
}

}  // namespace game
