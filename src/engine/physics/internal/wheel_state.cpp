#include "engine/physics/internal/wheel_state.h"

#include "engine/physics/internal/body_state.h"
#include "engine/physics/internal/collide.h"
#include "engine/physics/internal/space.h"
#include "engine/scene/object.h"

// Everything here is an impulse over one step, found from the velocity at the step's END. That is what makes any
// spring, any mass and any grip stable at 0.02 s: too strong a force can at worst bring a motion to a stop, never
// reverse it.
namespace engine::detail {
namespace {

constexpr int kIterations = 6;
/// Slip is a sliding speed over the rolling speed, but over at least this, in m/s, so that it is 0 at rest.
constexpr float kSlowestSlipReference = 4.f;
/// The share of its peak grip that a tyre has before it slips at all.
constexpr float kGripAtRest = 0.7f;
/// No tyre gives more than this times its load. Curves that reach thousands mean "do not slide further"; taken at
/// their word they would stop a car as a wall does.
constexpr float kMostGrip = 3.f;
/// Scales the sideways grip of the wheels behind the middle. With equal grip at both ends, nothing would straighten a
/// vehicle that has begun to slide; this way the nose gives first.
constexpr float kTailGrip = 1.5f;
/// The same for a car whose back wheels alone are locked: what lets a handbrake swing the tail out.
constexpr float kTailGripOnHandbrake = 0.6f;
/// The tyre's forces act this share of the way from the ground up to the centre of mass. What is left makes the body
/// lean and dive, but cannot overturn it.
constexpr float kForceLift = 0.7f;
/// The most, in m/s, by which the rim outruns the ground. A wheel left to race would go on driving long after the
/// throttle was released.
constexpr float kMostWheelspin = 4.f;
/// The most spin mass, in kg, of a wheel that is neither driven nor braked. Wheels are made heavy to tame a strong
/// motor; one that only rolls along must not weigh the vehicle down.
constexpr float kMostIdleSpinMass = 10.f;
constexpr float kRollingResistance = 0.5f;  // N m
constexpr float kSteepestGround = 0.3f;     // the cosine between the ground's normal and the body's up
/// A wheel pressed beyond its travel, as by a kerb, lifts the body out at this rate, and no faster than the speed.
constexpr float kLiftRate = 10.f;    // 1/s
constexpr float kFastestLift = 1.f;  // m/s
/// A wheel rolls through bodies lighter than this share of its own, and leaves them to the hull.
constexpr float kLightestGround = 0.5f;

float SlipReference(float rollingSpeed) {
    return std::max(std::abs(rollingSpeed), kSlowestSlipReference);
}

/// The most force per unit of load.
float Grip(const GripCurve& curve, float slip) {
    const float floor = slip < curve.extremumSlip ? kGripAtRest * curve.extremumValue : 0.f;
    const float value = std::max(curve.At(slip), floor);
    return value > 0.f ? std::min(value * curve.stiffness, kMostGrip) : 0.f;
}

float ForwardSpeed(const BodyState& body) {
    return Dot(body.Velocity(), body.pose.rotation * kForward);
}

Vec3 MountOf(const BodyState& body, const WheelState& wheel) {
    return body.pose.Unapply(wheel.owner.Self().Position());
}

bool CanStandOn(const BodyState& body, int layer, const Proxy& proxy) {
    return !proxy.isTrigger && proxy.body != &body && proxy.meets.Contains(layer) &&
           !(proxy.body && proxy.body->carrier == &body) &&
           !(proxy.IsDynamic() && proxy.body->mass < kLightestGround * body.mass);
}

}  // namespace

/// How a body's wheels are spread, in its own space.
struct WheelState::Layout {
    static constexpr float kInLine = 0.01f;  // m²: wheels with less variance stand in one line

    Vec3 middle;
    Vec3 variance;
    float rearmost = kInfinity;
    float count;

    explicit Layout(const BodyState& body) : count(static_cast<float>(body.wheels.size())) {
        for (const WheelState* wheel : body.wheels) {
            const Vec3 mount = MountOf(body, *wheel);
            middle += mount / count;
            variance += mount * mount / count;
            rearmost = std::min(rearmost, mount.z);
        }
        variance -= middle * middle;
    }

    /// The shares must add up to 1 and balance about the centre of mass c. The most even ones that do are linear in the
    /// wheel's place p: (1 + (p - middle)(c - middle) / variance) / count, with one such term for x and one for z.
    float ShareOfWeight(Vec3 mount, Vec3 centerOfMass) const {
        float share = 1.f;
        for (const int axis : {0, 2}) {
            if (variance[axis] > kInLine) share += ((mount - middle) * (centerOfMass - middle))[axis] / variance[axis];
        }
        return std::max(share, 0.f) / count;
    }

    bool IsAtTail(Vec3 mount) const { return variance.z > kInLine && mount.z < middle.z; }

    float TailGrip(const BodyState& body) const {
        if (variance.x <= kInLine) return kTailGrip;  // a two-wheeler locks its back wheel whenever it brakes
        float handbrake = 0.f;
        for (const WheelState* wheel : body.wheels) {
            handbrake += wheel->Lockedness(body) * (IsAtTail(MountOf(body, *wheel)) ? 2.f : -2.f) / count;
        }
        return Lerp(kTailGrip, kTailGripOnHandbrake, handbrake);
    }

    /// Two wheels at one angle would fight each other, because the inner runs on a tighter circle. The angle a is that
    /// of a wheel midway between them, whose circle about a point on the rear axle has the radius R = base / tan a. A
    /// wheel x further right needs tan a' = base / (R - x).
    float Heading(Vec3 mount, float steerAngle) const {
        constexpr float kShortestBase = 0.2f;  // m
        const float base = mount.z - rearmost;
        if (steerAngle == 0.f || base < kShortestBase) return steerAngle;
        const float sine = std::sin(Radians(steerAngle));
        return Degrees(std::atan2(base * sine, base * std::cos(Radians(steerAngle)) - (mount.x - middle.x) * sine));
    }
};

void WheelState::Row::Aim(const BodyState& body, Vec3 point, Vec3 unitDirection, Vec3 groundVelocity) {
    direction = ToBullet(unitDirection);
    lever = ToBullet(Cross(point - body.WorldCenter(), unitDirection));
    turning = body.rigid.getInvInertiaTensorWorld() * lever;
    yield = 1.f / body.mass + lever.dot(turning);
    groundSpeed = Dot(groundVelocity, unitDirection);
}

float WheelState::Row::Speed(const BodyState& body) const {
    return direction.dot(body.rigid.getLinearVelocity()) + lever.dot(body.rigid.getAngularVelocity()) - groundSpeed;
}

void WheelState::Row::SetImpulse(BodyState& body, float value) {
    const float change = value - std::exchange(impulse, value);
    body.rigid.setLinearVelocity(body.rigid.getLinearVelocity() + direction * (change / body.mass));
    body.rigid.setAngularVelocity(body.rigid.getAngularVelocity() + turning * change);
}

void WheelState::Prepare(BodyState& body, const Space& space, float seconds) {
    const Layout layout{body};
    const float lookAhead = std::max(0.f, Dot(body.Velocity(), body.pose.rotation * kDown) * seconds);
    const float tailGrip = layout.TailGrip(body);
    for (WheelState* wheel : body.wheels) {
        const Vec3 mount = MountOf(body, *wheel);
        wheel->heading = layout.Heading(mount, wheel->owner.SteerAngle());
        wheel->PrepareSpin(seconds);
        const std::optional<Ground> ground = wheel->FindGround(body, space, lookAhead);
        wheel->carries = ground.has_value();
        if (!ground) continue;
        wheel->EaseSteering(body, *ground);
        wheel->AimRows(body, *ground);
        wheel->PrepareSuspension(body, *ground, body.mass * layout.ShareOfWeight(mount, body.centerOfMass), seconds);
        wheel->PrepareTyre(body, layout.IsAtTail(mount) ? tailGrip : 1.f);
    }
    // Starting from the last step's impulses lets a few iterations hold a car on a slope exactly.
    for (WheelState* wheel : body.wheels) {
        for (Row* row : {&wheel->support, &wheel->sideways, &wheel->forward}) {
            const float last = std::exchange(row->impulse, 0.f);
            if (wheel->carries) row->SetImpulse(body, last);
        }
    }
}

void WheelState::Solve(BodyState& body) {
    for (int i = 0; i < kIterations; ++i) {
        for (const auto solve : {&WheelState::SolveSuspension, &WheelState::SolveForward, &WheelState::SolveSideways}) {
            for (WheelState* wheel : body.wheels) {
                if (wheel->carries) (wheel->*solve)(body);
            }
        }
    }
}

void WheelState::Finish(BodyState& body, const Space& space, float seconds) {
    for (WheelState* wheel : body.wheels) {
        wheel->FinishSpin(body, seconds);
        wheel->ReadGround(body, space);
    }
}

void WheelState::Reset() {
    hit.reset();
    drop.reset();
    rimSpeed = support.impulse = sideways.impulse = forward.impulse = 0.f;
}

// The ray starts a radius above the top of the travel, so that it still finds a kerb that is higher than that.
std::optional<WheelState::Ground> WheelState::FindGround(const BodyState& body, const Space& space,
                                                         float lookAhead) const {
    const Vec3 up = body.pose.rotation * kUp;
    const Vec3 origin = owner.Self().Position() + up * owner.Radius();
    float length = 2.f * owner.Radius() + owner.Suspension().distance + lookAhead;
    std::optional<Ground> nearest;
    space.VisitPath(origin, -up, kZero, length, [&](const Proxy& proxy) {
        if (!CanStandOn(body, owner.Self().Layer(), proxy)) return;
        const std::optional<Impact> impact = Pierce(origin, -up, length, proxy.shape);
        if (!impact || Dot(impact->gap.normal, up) < kSteepestGround) return;
        length = impact->distance;
        const Vec3 velocity = proxy.body ? proxy.body->VelocityAt(impact->gap.point) : kZero;
        nearest = {proxy.collider, impact->gap.point, impact->gap.normal, velocity, length - 2.f * owner.Radius()};
    });
    return nearest;
}

// A key steers to full lock at any speed, far beyond the slip at which a tyre grips best, and would turn the vehicle
// less than a gentle hand does. So the tyre is turned no further from its direction of travel than that slip.
void WheelState::EaseSteering(const BodyState& body, const Ground& ground) {
    if (heading == 0.f) return;
    const Vec3 velocity = ProjectOnPlane(body.VelocityAt(owner.Self().Position()) - ground.velocity, ground.normal);
    const Vec3 local = Inverse(body.pose.rotation) * velocity;
    const float rolling = std::abs(local.z);
    const float bestSlide = owner.SidewaysGrip().extremumSlip * SlipReference(rolling);
    const float side = Sign(heading);
    const float widest = Degrees(std::atan2(local.x * Sign(local.z) * side + bestSlide, rolling));
    heading = side * Clamp(widest, 0.f, std::abs(heading));
}

void WheelState::AimRows(const BodyState& body, const Ground& ground) {
    const Vec3 facing = body.pose.rotation * Vec3{std::sin(Radians(heading)), 0.f, std::cos(Radians(heading))};
    const Vec3 along = Normalized(ProjectOnPlane(facing, ground.normal));
    const Vec3 lifted = ground.point + Project(body.WorldCenter() - ground.point, ground.normal) * kForceLift;
    support.Aim(body, ground.point, ground.normal, ground.velocity);
    sideways.Aim(body, lifted, Cross(ground.normal, along), ground.velocity);
    forward.Aim(body, lifted, along, ground.velocity);
}

// With x the compression beyond the target and v the speed away from the ground at the step's end, the force is
//     weight + spring (x - v dt) - damper v,
// so the impulse is springImpulse - damping v, with the two values below.
void WheelState::PrepareSuspension(const BodyState& body, const Ground& ground, float sprungMass, float seconds) {
    const Suspension& suspension = owner.Suspension();
    const bool reaches = ground.drop <= suspension.distance;
    const float weight = sprungMass * Length(physics::kGravity);
    const float compression = suspension.target * suspension.distance - std::max(ground.drop, 0.f);
    springImpulse = reaches ? (weight + suspension.spring * compression) * seconds : 0.f;
    damping = reaches ? (suspension.spring * seconds + suspension.damper) * seconds : 0.f;

    const float travelLeft = ground.drop * Dot(ground.normal, body.pose.rotation * kUp);
    lowestSpeed = travelLeft >= 0.f ? -travelLeft / seconds : std::min(-travelLeft * kLiftRate, kFastestLift);
}

// An impulse J makes v = v0 + yield J, where v0 is the speed without this wheel. The spring asks for
// J = springImpulse - damping v, the end of the travel for v >= lowestSpeed, and the ground can only push.
void WheelState::SolveSuspension(BodyState& body) {
    const float unsupported = support.Speed(body) - support.yield * support.impulse;
    const float spring = (springImpulse - damping * unsupported) / (1.f + damping * support.yield);
    const float stop = (lowestSpeed - unsupported) / support.yield;
    support.SetImpulse(body, std::max({spring, stop, 0.f}));
}

/// From 0 for a wheel that keeps up with the body to 1 for one that stands still at speed.
float WheelState::Lockedness(const BodyState& body) const {
    const float rolling = std::abs(ForwardSpeed(body));
    return Clamp01((rolling - std::abs(rimSpeed)) / SlipReference(rolling));
}

void WheelState::PrepareTyre(const BodyState& body, float sidewaysScale) {
    const float rolling = forward.Speed(body);
    const float reference = SlipReference(rolling);
    forwardGrip = Grip(owner.ForwardGrip(), std::abs(rimSpeed - rolling) / reference);
    sidewaysGrip = Grip(owner.SidewaysGrip(), std::abs(sideways.Speed(body)) / reference) * sidewaysScale;
}

// The impulse that ends the sliding, as far as the grip allows. Gravity is already in the velocity, so it is held too.
void WheelState::SolveSideways(BodyState& body) {
    const float limit = sidewaysGrip * support.impulse;
    sideways.SetImpulse(body, Clamp(sideways.impulse - sideways.Speed(body) / sideways.yield, -limit, limit));
}

void WheelState::PrepareSpin(float seconds) {
    spinMass = owner.Mass() * 0.5f;  // a disc's inertia is m r² / 2, so its rim feels like half its mass
    if (owner.MotorTorque() == 0.f && owner.BrakeTorque() == 0.f) spinMass = std::min(spinMass, kMostIdleSpinMass);
    freeRimSpeed = rimSpeed + owner.MotorTorque() / owner.Radius() * seconds / spinMass;
    brakeImpulse = (owner.BrakeTorque() + kRollingResistance) / owner.Radius() * seconds;
}

/// The ground's push on the body slows the rim, and the brake takes what it can of the rest.
float WheelState::RimSpeedAfter(float groundImpulse) const {
    return MoveTowards(freeRimSpeed - groundImpulse / spinMass, 0.f, brakeImpulse / spinMass);
}

// Rolling means u + yield J = RimSpeedAfter(J), where u is the speed without this wheel. If the brake can hold the
// wheel, the right side is 0. Otherwise the brake gives its whole impulse B against the spin, and with M the spin mass
//     u + yield J = freeRimSpeed - (J + B) / M.
// Solving both at once matters: taking turns, a light wheel would pass on only a little of its brake in each.
void WheelState::SolveForward(BodyState& body) {
    const float unpushed = forward.Speed(body) - forward.yield * forward.impulse;
    const float toStandStill = -unpushed / forward.yield;
    const float brake = Clamp(freeRimSpeed * spinMass - toStandStill, -brakeImpulse, brakeImpulse);
    const float toRoll = (freeRimSpeed - unpushed - brake / spinMass) / (forward.yield + 1.f / spinMass);
    const float limit = forwardGrip * support.impulse;
    forward.SetImpulse(body, Clamp(toRoll, -limit, limit));
}

void WheelState::FinishSpin(const BodyState& body, float seconds) {
    const float rolling = carries ? forward.Speed(body) : ForwardSpeed(body);
    const float wheelspin = std::min(owner.ForwardGrip().extremumSlip * SlipReference(rolling), kMostWheelspin);
    rimSpeed =
        Clamp(RimSpeedAfter(forward.impulse), std::min(rolling, 0.f) - wheelspin, std::max(rolling, 0.f) + wheelspin);
    spinAngle = Wrap(spinAngle + Degrees(rimSpeed / owner.Radius() * seconds), 360.f);
}

void WheelState::ReadGround(const BodyState& body, const Space& space) {
    const std::optional<Ground> ground = FindGround(body, space, 0.f);
    hit.reset();
    drop.reset();
    if (!ground) return;
    AimRows(body, *ground);
    hit = {ground->collider, ground->point, ground->normal, sideways.Speed(body) / SlipReference(forward.Speed(body))};
    drop = std::max(ground->drop, 0.f);
}

}  // namespace engine::detail
