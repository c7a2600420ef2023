#pragma once

#include "engine/scene/object.h"
#include "game/character/rope/rope_points_maker.h"

namespace engine {
class LineRenderer;
}

namespace RopeNamespace {

enum class State {
    disabled,
    increasing,  ///< a spiral
    straightening,
    decreasing,      ///< a taut line from the hand to the target
    dragDecreasing,  ///< about to vanish
};

/// The grappling rope as it is seen. It has an object of its own, with a line in that object's space, and keeps the
/// object at the hand and pointed at the target.
///
/// A shot shows a spiral for `incTime` seconds, which straightens in `strTime`.
class Rope final : public engine::Component {
public:
    /// After the animation has placed the hand.
    static constexpr engine::Order kOrder = engine::Order::Late;

    /// Where the rope leaves the hand.
    engine::Ref<engine::Object> HookPlaceholder;
    /// Seconds from `Decrease` until it is gone.
    float dragDecreasingTime = 0.1f;

    /// Shows nothing for a target within a metre.
    void ShootTarget(engine::Vec3 target, float incTime, float strTime, bool useDelay = false);
    void ShootMovingTarget(engine::Object& target, engine::Vec3 targetOffset, float incTime, float strTime,
                           bool useDelay = false);
    /// Into the void: it vanishes once it is straight.
    void ShootFail(engine::Vec3 direction, float maxDistance, float incTime, float strTime, bool useDelay = false);
    void Decrease();
    void Disable();

    bool RopeEnabled() const;
    State Phase() const { return state; }
    engine::Vec3 target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Shoot(bool fails, float incTime, float strTime);
    void FollowHandAndTarget();
    void Straighten(float progress);

    engine::Ref<engine::LineRenderer> lr;
    RopePointsMaker maker{engine::kPi / 5.f, 0.1f, 20.f, 0.1f};  // one turn a metre
    State state = State::disabled;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float startTime = 0.f;
    bool failShoot = false;
    engine::Vec3 staticTarget;
    engine::Ref<engine::Object> movingTarget;
    engine::Vec3 offset;
    float t = 0.f;  // how far the phase has come, 0 to 1
};

}  // namespace RopeNamespace
