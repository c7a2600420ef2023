/*
 * Draws a shot as a line in its object's own space, so moving and turning the object carries the
 * whole rope. The kinds of shot differ in what target() will return, then meet in Shoot, which
 * starts the clock and has the maker shape a curve of the right length. OnLateFrame then re-aims
 * the object and takes the state from increasing through straightening to decreasing, or to
 * dragDecreasing after a failed shot.
 */
#include "game/character/rope/rope.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"

namespace RopeNamespace {

using namespace engine;

void Rope::OnCreate() {
    lr = Self().Get<LineRenderer>();
    Disable();
}

void Rope::ShootTarget(Vec3 target, float incTime, float strTime, bool) {
    constexpr float kShortest = 1.f;  // metres
    Self().SetPosition(HookPlaceholder->Position());
    Self().SetRotation(LookRotation(target - Self().Position()));
    // target() prefers movingTarget, so one left from an earlier shot would hide staticTarget.
    movingTarget = nullptr;
    if (Distance(Self().Position(), target) <= kShortest) return;
    staticTarget = target;
    Shoot(false, incTime, strTime);
}

void Rope::ShootMovingTarget(Object& target, Vec3 targetOffset, float incTime, float strTime, bool) {
    movingTarget = target;
    offset = targetOffset;
    Shoot(false, incTime, strTime);
}

// The rope follows itself, so its far end keeps its direction and distance from the hand.
void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime, bool) {
    movingTarget = Self();
    offset = direction * maxDistance;
    Shoot(true, incTime, strTime);
}

void Rope::Shoot(bool fails, float incTime, float strTime) {
    // Comes first, because the curve's length is measured from the object, which must already be
    // at the hand.
    FollowHandAndTarget();
    failShoot = fails;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = time::Now();
    state = State::increasing;
    lr->points = maker.CreateCurve(Distance(Self().Position(), target()));
    lr->SetEnabled(true);
}

void Rope::Decrease() {
    startTime = time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    lr->SetEnabled(false);
}

bool Rope::RopeEnabled() const {
    return lr->IsEnabled();
}

void Rope::OnLateFrame() {
    if (state == State::disabled) return;
    FollowHandAndTarget();

    const auto progress = [](float since, float length) { return Clamp01(since / length); };
    const float elapsed = time::Now() - startTime;
    if (state == State::increasing) {
        t = progress(elapsed, increasingTime);
        if (t >= 1.f) state = State::straightening;
    } else if (state == State::straightening) {
        // startTime is still that of the shot: with both times at 0.5, 0.75 seconds after it gives
        // 0.25 / 0.5 = 0.5.
        t = progress(elapsed - increasingTime, straighteningTime);
        Straighten(t);
    } else if (state == State::decreasing) {
        lr->points.back() = Self().PointToLocal(target());
    } else {
        // Decrease restarts the clock but a failed shot does not, so that rope goes in the next
        // frame if its earlier phases took dragDecreasingTime or longer.
        t = progress(elapsed, dragDecreasingTime);
        if (t >= 1.f) Disable();
    }
}

void Rope::FollowHandAndTarget() {
    Self().SetPosition(HookPlaceholder->Position());
    Self().SetRotation(LookRotation(target() - Self().Position()));
}

void Rope::Straighten(float progress) {
    lr->points = maker.straighteningPoints(progress);
    if (progress < 1.f) return;
    state = failShoot ? State::dragDecreasing : State::decreasing;
    lr->points.resize(2);
    lr->points.front() = kZero;
}

}  // namespace RopeNamespace
