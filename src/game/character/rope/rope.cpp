#include "game/character/rope/rope.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"

namespace RopeNamespace {

using namespace engine;

void Rope::OnCreate() {
    lr = Self().Get<LineRenderer>();
    Disable();
}

void Rope::ShootTarget(Vec3 target, float incTime, float strTime) {
    constexpr float kShortest = 1.f;  // metres
    movingTarget = nullptr;
    if (Distance(HookPlaceholder->Position(), target) <= kShortest) return;
    staticTarget = target;
    Shoot(false, incTime, strTime);
}

void Rope::ShootMovingTarget(Object& target, Vec3 targetOffset, float incTime, float strTime) {
    movingTarget = target;
    offset = targetOffset;
    Shoot(false, incTime, strTime);
}

// The rope follows itself, so its far end keeps its direction and distance from the hand.
void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime) {
    movingTarget = Self();
    offset = direction * maxDistance;
    Shoot(true, incTime, strTime);
}

void Rope::Shoot(bool fails, float incTime, float strTime) {
    FollowHandAndTarget();
    failShoot = fails;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = time::Now();
    state = State::increasing;
    lr->points = maker.CreateCurve(Distance(Self().Position(), Target()));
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

    const float elapsed = time::Now() - startTime;
    if (state == State::increasing) {
        if (elapsed >= increasingTime) state = State::straightening;
    } else if (state == State::straightening) {
        Straighten(straighteningTime > 0.f ? Clamp01((elapsed - increasingTime) / straighteningTime) : 1.f);
    } else if (state == State::decreasing) {
        lr->points.back() = Self().PointToLocal(Target());
    } else if (elapsed >= dragDecreasingTime) {
        Disable();
    }
}

void Rope::FollowHandAndTarget() {
    Self().SetPosition(HookPlaceholder->Position());
    staticTarget = Target();  // where the rope stays if what it caught is destroyed
    Self().SetRotation(LookRotation(staticTarget - Self().Position()));
}

void Rope::Straighten(float progress) {
    if (progress < 1.f) {
        lr->points = maker.straighteningPoints(progress);
        return;
    }
    state = failShoot ? State::dragDecreasing : State::decreasing;
    lr->points = {kZero, Self().PointToLocal(Target())};
}

}  // namespace RopeNamespace
