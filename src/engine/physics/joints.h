#pragma once

#include <memory>
#include <optional>

#include "engine/physics/body.h"

namespace engine {

namespace detail {
class JointState;
}

/// In degrees from the pose in which a joint was connected; positive is the way that `AroundAxis` turns.
struct AngleRange {
    float min = 0.f;
    float max = 0.f;
};

/// Ties the body of its object to another at one point. The two do not collide with each other.
class Joint : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    ~Joint() override;

    /// Ties the two as they stand now. `anchor` and `axis` are in this object's space.
    Joint& Connect(Body& other, Vec3 anchor, Vec3 axis);
    /// The torque, in N m, that it takes to turn the joint at all. A little lets a ragdoll come to rest.
    Joint& SetFriction(float torque);

protected:
    Joint();

    /// No range means free to turn.
    void LimitTwist(std::optional<AngleRange> range);
    void LimitSwing(float degrees);

private:
    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<detail::JointState> state;
};

/// Turns about its axis only: a turret, a knee.
class Hinge final : public Joint {
public:
    /// Without limits, as at first, it turns freely.
    Hinge& SetLimits(std::optional<AngleRange> range);
};

/// Twists about its axis, which should run along the limb, and swings away from it: a shoulder, a neck.
class BallJoint final : public Joint {
public:
    /// Both in degrees to either side. A swing can be 85 at most.
    BallJoint& SetLimits(float twist, float swing);
};

}  // namespace engine
