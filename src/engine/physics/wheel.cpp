/*
 * Holds a wheel's settings and reports its motion. Each setter goes through one template that
 * validates, stores and wakes the body, while the readings come from the state that the simulation
 * works on. Enabling and disabling add that state to the simulation and take it out again.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/internal/checks.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using detail::BodyState;
using detail::IsPositive;
using detail::IsZeroOrMore;
using detail::Simulation;

namespace {

bool IsValid(const GripCurve& curve) {
    // The stiffness has a plain comparison because it may be infinite; a NaN still fails it.
    return IsZeroOrMore(curve.extremumSlip) && IsZeroOrMore(curve.extremumValue) && IsZeroOrMore(curve.asymptoteSlip) &&
           IsZeroOrMore(curve.asymptoteValue) && curve.stiffness >= 0.f;
}

void WakeBodyOf(const Wheel& wheel) {
    if (BodyState* body = BodyState::Above(wheel.Self())) body->Wake();
}

}  // namespace

// Both pieces are level at the extremum, and the second is level where it meets the asymptote.
float GripCurve::At(float slip) const {
    // With an extremum of 1 at slip 0.4, a slip of 0.2 gives 1 - 0.5² = 0.75. If the extremum is
    // at 0, slips from 0 up skip this line and its division.
    if (slip < extremumSlip) return extremumValue * (1.f - Square(1.f - slip / extremumSlip));
    // Must come before the blend: past this line the slip lies between two distinct ends, so the
    // interpolation has a width to divide by.
    if (slip >= asymptoteSlip) return asymptoteValue;
    return SmoothStep(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
}

Wheel::Wheel() : state(std::make_unique<detail::WheelState>(*this)) {}

Wheel::~Wheel() = default;

// Wakes the body only when the value differs, so setting the same torque every frame lets a
// resting car sleep.
template <class T>
Wheel& Wheel::Change(T& setting, const T& value, bool isValid) {
    if (detail::Accepts(*this, "a wheel setting", isValid) && std::exchange(setting, value) != value) WakeBodyOf(*this);
    return *this;
}

Wheel& Wheel::SetRadius(float metres) {
    return Change(radius, metres, IsPositive(metres));
}

Wheel& Wheel::SetMass(float kilograms) {
    return Change(mass, kilograms, IsPositive(kilograms));
}

Wheel& Wheel::SetSuspension(const engine::Suspension& value) {
    return Change(suspension, value,
                  IsZeroOrMore(value.distance) && IsZeroOrMore(value.spring) && IsZeroOrMore(value.damper) &&
                      IsZeroOrMore(value.target));
}

Wheel& Wheel::SetForwardGrip(const GripCurve& value) {
    return Change(forwardGrip, value, IsValid(value));
}

Wheel& Wheel::SetSidewaysGrip(const GripCurve& value) {
    return Change(sidewaysGrip, value, IsValid(value));
}

void Wheel::SetMotorTorque(float value) {
    Change(motorTorque, value, std::isfinite(value));
}

void Wheel::SetBrakeTorque(float value) {
    // The sign is dropped: -300 is stored as 300.
    Change(brakeTorque, std::abs(value), std::isfinite(value));
}

void Wheel::SetSteerAngle(float value) {
    Change(steerAngle, value, std::isfinite(value));
}

float Wheel::Rpm() const {
    constexpr float kSecondsPerMinute = 60.f;
    // Turns per second times 60: at radius 0.35 the rim is about 2.2 m round, so 11 m/s is some
    // 300 rpm. SetRadius keeps the divisor above zero.
    return state->rimSpeed / (2.f * kPi * radius) * kSecondsPerMinute;
}

const std::optional<WheelHit>& Wheel::GroundHit() const {
    return state->hit;
}

Pose Wheel::WorldPose() const {
    const Ref<Body> body = Self().GetInParents<Body>();
    // Down is the body's and not the wheel object's, which may be turned against it; without a
    // body the object's own rotation serves.
    const Quat hull = (body ? body->Self() : Self()).Rotation();
    // In the air there is no drop, and the wheel hangs at the full travel.
    return {Self().Position() + hull * kDown * state->drop.value_or(suspension.distance),
            hull * Euler(state->spinAngle, steerAngle, 0.f)};
}

void Wheel::OnEnable() {
    Simulation::Get().wheels.Add(*state);
    WakeBodyOf(*this);
}

void Wheel::OnDisable() {
    Simulation::Get().wheels.Remove(*state);
    state->Reset();
    // A sleeping body would otherwise not notice that its support is gone.
    WakeBodyOf(*this);
}

}  // namespace engine
