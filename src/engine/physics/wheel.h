#pragma once

#include <memory>
#include <optional>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

namespace detail {
class WheelState;
}

/// The spring and damper that a wheel hangs from. They carry the body's weight by themselves, so any mass rests at
/// `target`; the spring only sets how firmly.
struct Suspension {
    float distance = 0.3f;    ///< of travel, in m
    float spring = 35'000.f;  ///< N/m
    float damper = 4'500.f;   ///< N s/m
    float target = 0.5f;      ///< where the wheel rests, from 0 at the top of the travel to 1 at the bottom

    bool operator==(const Suspension&) const = default;
};

/// The most force that a tyre gives in one direction, as a multiple of its load, by how much it slips. The curve runs
/// from the origin to the extremum, on to the asymptote, and then flat.
struct GripCurve {
    float extremumSlip = 0.f;
    float extremumValue = 0.f;
    float asymptoteSlip = 0.f;
    float asymptoteValue = 0.f;
    /// Scales the whole curve; may be infinite.
    float stiffness = 1.f;

    /// Before the stiffness.
    float At(float slip) const;
    bool operator==(const GripCurve&) const = default;
};

/// Where a wheel stands.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// The speed of sliding to the right over the speed of rolling: near 0 in ordinary cornering, and beyond 0.4 either
    /// way in a slide.
    float sidewaysSlip = 0.f;
};

/// A sprung wheel with a tyre, which carries the nearest body at or above its object. The object is the top of the
/// suspension's travel; the wheel hangs below it along the body's own down, and rolls along the body's forward.
///
/// What is set stays until it is set again; a value that is not a number is refused with a logged error. What is read
/// is as of the end of the last step. docs/physics.md derives the model.
class Wheel final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    Wheel();
    ~Wheel() override;

    float Radius() const { return radius; }
    Wheel& SetRadius(float metres);
    /// Only makes the wheel harder to spin up; it adds nothing to the body.
    float Mass() const { return mass; }
    Wheel& SetMass(float kilograms);
    const engine::Suspension& Suspension() const { return suspension; }
    Wheel& SetSuspension(const engine::Suspension& value);
    const GripCurve& ForwardGrip() const { return forwardGrip; }
    Wheel& SetForwardGrip(const GripCurve& value);
    const GripCurve& SidewaysGrip() const { return sidewaysGrip; }
    Wheel& SetSidewaysGrip(const GripCurve& value);

    /// In N m; positive drives forward.
    float MotorTorque() const { return motorTorque; }
    void SetMotorTorque(float value);
    /// In N m. It stops the spin and never reverses it.
    float BrakeTorque() const { return brakeTorque; }
    void SetBrakeTorque(float value);
    /// In degrees; positive steers right.
    float SteerAngle() const { return steerAngle; }
    void SetSteerAngle(float value);

    /// Of its own spin; positive when it rolls forward.
    float Rpm() const;
    bool IsGrounded() const { return GroundHit().has_value(); }
    const std::optional<WheelHit>& GroundHit() const;
    /// Where to draw it: lowered, steered and spun.
    Pose WorldPose() const;

private:
    template <class T>
    Wheel& Change(T& setting, const T& value, bool isValid);

    void OnEnable() override;
    void OnDisable() override;

    float radius = 0.35f;
    float mass = 20.f;
    engine::Suspension suspension;
    GripCurve forwardGrip{0.4f, 1.f, 0.8f, 0.5f};
    GripCurve sidewaysGrip{0.2f, 1.f, 0.5f, 0.75f};
    float motorTorque = 0.f;
    float brakeTorque = 0.f;
    float steerAngle = 0.f;
    std::unique_ptr<detail::WheelState> state;
};

}  // namespace engine
