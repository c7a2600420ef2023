#include "engine/physics/internal/body_state.h"

#include "engine/physics/internal/proxy.h"
#include "engine/scene/object.h"

namespace engine::detail {
namespace {

constexpr float kMaxSpeed = 1000.f;            // m/s: keeps an absurd push within what floats can simulate
constexpr float kRestingSpeed = 0.05f;         // m/s
constexpr float kRestingAngularSpeed = 0.25f;  // rad/s
constexpr float kSecondsBeforeSleep = 0.5f;
/// A write that moves or turns the object by more than this puts it somewhere; a smaller one nudges it.
constexpr float kLongestNudge = 1.f;  // m
constexpr float kWidestNudge = 30.f;  // degrees

bool IsSamePlace(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

Quat FromRotationVector(Vec3 radians) {
    const float angle = Length(radians);
    return angle > 0.f ? glm::angleAxis(angle, radians / angle) : kNoRotation;
}

Vec3 ToRotationVector(Quat q) {
    const Vec3 axis = Vec3{q.x, q.y, q.z} * Sign(q.w);
    const float sine = Length(axis);
    return sine > 0.f ? axis * (2.f * std::atan2(sine, std::abs(q.w)) / sine) : kZero;
}

Vec3 FreeAxes(RotationLocks locks) {
    return {locks.x ? 0.f : 1.f, locks.y ? 0.f : 1.f, locks.z ? 0.f : 1.f};
}

/// `velocity` without what is left in it of `lent`, which was added to `own` before things got in the way.
Vec3 TakeBack(Vec3 velocity, Vec3 lent, Vec3 own) {
    const Vec3 direction = Normalized(lent);
    return velocity - direction * Clamp(Dot(velocity - own, direction), 0.f, Length(lent));
}

/// A solid of even density, in the space of its body.
struct Lump {
    float volume;
    Vec3 center;
    /// The mean of the squared distance from the centre, along each axis.
    Vec3 spread;
};

Lump LumpOf(const Shape& shape) {
    constexpr float kLeastVolume = 1e-9f;
    if (shape.kind == Shape::Kind::Round) {
        const float ball = 4.f / 3.f * kPi * shape.radius * Square(shape.radius);
        const float barrel = 2.f * kPi * Square(shape.radius) * Length(shape.half);
        const Vec3 reach = shape.half + Normalized(shape.half) * (shape.radius * 0.5f);
        // A thin limb counts as stouter than it is: with its true inertia about its axis, a ragdoll trembles for ever.
        const float girth = Square(shape.radius) / 5.f + LengthSquared(reach) / 6.f;
        return {ball + barrel + kLeastVolume, shape.center, girth + reach * reach / 3.f};
    }
    const Bounds box = shape.geometry ? shape.geometry->bounds : Bounds{-shape.half, shape.half};
    const Vec3 size = box.Size();
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    return {size.x * size.y * size.z + kLeastVolume, shape.ToWorld(box.Center()),
            glm::matrixCompMult(axes, axes) * (size * size / 12.f)};
}

}  // namespace

BodyState::BodyState(Body& body, float kilograms) : owner(body), mass(kilograms) {
    rigid.setFlags(0);  // no gyroscopic term: it divides by the inverse inertia, which a lock makes 0
}

BodyState* BodyState::Above(const Object& object) {
    BodyState* found = nullptr;
    for (const Object* holder = &object; holder && !found; holder = holder->Parent().Pointer()) {
        holder->ForEach<Body>([&](const Body& body) {
            if (body.IsRunning()) found = body.state.get();
        });
    }
    return found;
}

void BodyState::TakeObjectPose() {
    shown = owner.Self().WorldPose();
    pose = previous = requested = {shown.position, shown.rotation};
    wasWritten = false;
}

// Game code reads the interpolated pose, changes a little and writes it back, many bodies in every frame. Taking that
// as the new pose would undo part of a step each time, so a nudge is applied as a difference.
void BodyState::AbsorbWrite() {
    if (!std::exchange(wasWritten, false)) return;
    const Pose written = owner.Self().WorldPose();
    if (IsSamePlace(written, shown)) return;
    Wake();
    const Vec3 shift = written.position - shown.position;
    if (isKinematic || Length(shift) > kLongestNudge) return TakeObjectPose();

    const bool showsLatest = IsSamePlace(requested, pose);
    const bool isNudged = AngleBetween(shown.rotation, written.rotation) <= kWidestNudge;
    const Quat nudge = Inverse(shown.rotation) * written.rotation;
    for (Pose* end : {&previous, &pose}) {
        end->position += shift;
        end->rotation = isNudged ? Normalized(end->rotation * nudge) : written.rotation;
    }
    if (showsLatest) pose = {written.position, written.rotation};  // the same, without the rounding
    shown = requested = written;
}

void BodyState::Show(float blend) {
    const bool glides = isInterpolated && blend < 1.f && !IsSamePlace(previous, pose);
    const Pose wanted =
        glides ? Pose{Lerp(previous.position, pose.position, blend), Lerp(previous.rotation, pose.rotation, blend)}
               : pose;
    if (!wasWritten && IsSamePlace(wanted, requested)) return;
    wasWritten = true;  // keeps this write out of the queue of those to absorb
    requested = wanted;
    shown = owner.Self().SetPositionAndRotation(wanted.position, wanted.rotation).WorldPose();
    wasWritten = false;
}

void BodyState::NoteNewShape() {
    isMassStale = true;
    Wake();
}

void BodyState::UpdateMass() {
    if (!std::exchange(isMassStale, false)) return;
    FitMassToShapes();
    centerOfMass = setCenterOfMass.value_or(centerOfMass);
    inertia = setInertia.value_or(inertia);

    rigid.setMassProps(isKinematic ? 0.f : mass, ToBullet(isKinematic ? kZero : inertia * FreeAxes(locks)));
    rigid.setCollisionFlags(isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
}

void BodyState::FitMassToShapes() {
    float volume = 0.f;
    Vec3 firstMoment;
    Vec3 secondMoment;
    for (const Proxy* proxy : proxies) {
        if (proxy->isTrigger || !proxy->IsPlaced()) continue;
        const Lump lump = LumpOf(proxy->ShapeInBody());
        volume += lump.volume;
        firstMoment += lump.volume * lump.center;
        secondMoment += lump.volume * (lump.spread + lump.center * lump.center);
    }
    constexpr Vec3 kSpreadWithoutShapes{0.1f};  // m²
    constexpr float kLeastSpread = 1e-4f;
    centerOfMass = volume > 0.f ? firstMoment / volume : kZero;
    const Vec3 spread = volume > 0.f ? glm::max(secondMoment / volume - centerOfMass * centerOfMass, kLeastSpread)
                                     : kSpreadWithoutShapes;
    inertia = mass * Vec3{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
}

void BodyState::BeginStep(float seconds) {
    previous = pose;
    isTouching = false;
    if (!isAwake) return;
    PrepareSolving();
    if (!isKinematic) ApplyPushes(seconds);
    if (destination) StartTravel(seconds);
    velocityBeforeSolving = Velocity();
}

void BodyState::PrepareSolving() {
    UpdateMass();
    solverFrame = ToBullet(WorldCenter(), pose.rotation);
    rigid.setWorldTransform(solverFrame);
    rigid.updateInertiaTensor();
}

void BodyState::ApplyPushes(float seconds) {
    const Vec3 velocity = Velocity() + push.velocityChange + (push.impulse + push.force * seconds) / mass;
    const Vec3 spin = AngularVelocity() + twist.velocityChange +
                      FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(twist.impulse + twist.force * seconds));
    push = twist = {};
    const Vec3 freeSpin = pose.rotation * (FreeAxes(locks) * (Inverse(pose.rotation) * spin));
    rigid.setLinearVelocity(ToBullet(velocity * Clamp01(1.f - drag * seconds)));
    rigid.setAngularVelocity(ToBullet(freeSpin * Clamp01(1.f - angularDrag * seconds)));
    LimitVelocities(0.f);
}

void BodyState::LimitVelocities(float angularAllowance) {
    const auto limited = [](Vec3 v, float limit) { return ToBullet(IsFinite(v) ? ClampLength(v, limit) : kZero); };
    rigid.setLinearVelocity(limited(Velocity(), kMaxSpeed));
    rigid.setAngularVelocity(limited(AngularVelocity(), maxAngularSpeed + angularAllowance));
}

// The velocity that reaches the destination is lent for one step, so that contacts and joints see a real motion.
void BodyState::StartTravel(float seconds) {
    travel = (destination->Apply(centerOfMass) - WorldCenter()) / seconds;
    turn = ToRotationVector(destination->rotation * Inverse(pose.rotation)) / seconds;
    velocityBesidesTravel = Velocity();
    spinBesidesTurn = AngularVelocity();
    rigid.setLinearVelocity(ToBullet(velocityBesidesTravel + travel));
    rigid.setAngularVelocity(ToBullet(spinBesidesTurn + turn));
}

void BodyState::EndTravel() {
    rigid.setLinearVelocity(ToBullet(TakeBack(Velocity(), travel, velocityBesidesTravel)));
    rigid.setAngularVelocity(ToBullet(TakeBack(AngularVelocity(), turn, spinBesidesTurn)));
    travel = turn = kZero;
    destination.reset();
}

void BodyState::Fall(float seconds) {
    if (hasGravity) rigid.setLinearVelocity(ToBullet(Velocity() + physics::kGravity * seconds));
}

void BodyState::EndSolving() {
    LimitVelocities(Length(turn));
    // The solver parts overlapping bodies by moving them, which gives them no speed.
    const btTransform& frame = rigid.getWorldTransform();
    if (frame == solverFrame) return;
    const Quat rotation = locks == RotationLocks::All() ? pose.rotation : Normalized(FromBullet(frame.getRotation()));
    const Vec3 shift = FromBullet(frame.getOrigin() - solverFrame.getOrigin());
    if (!IsFinite(shift) || !IsFinite(rotation)) return;
    pose.position += shift + (pose.rotation * centerOfMass - rotation * centerOfMass);
    pose.rotation = rotation;
}

void BodyState::Advance(float seconds, float share) {
    if (isKinematic) {
        pose = previous = destination.value_or(pose);
        secondsAtRest += seconds;
        return Halt();
    }
    const Vec3 spin = AngularVelocity();
    const Quat rotation =
        spin == kZero ? pose.rotation : Normalized(FromRotationVector(spin * seconds) * pose.rotation);
    pose.position += Velocity() * (seconds * share) + (pose.rotation * centerOfMass - rotation * centerOfMass);
    pose.rotation = rotation;

    const bool rests = Length(Velocity()) < kRestingSpeed && Length(spin) < kRestingAngularSpeed;
    secondsAtRest = rests ? secondsAtRest + seconds : 0.f;
    if (destination) EndTravel();
}

bool BodyState::IsDrowsy() const {
    return secondsAtRest >= kSecondsBeforeSleep;
}

void BodyState::Wake() {
    isAwake = true;
    secondsAtRest = 0.f;
}

void BodyState::Sleep() {
    Halt();
    isAwake = false;
    secondsAtRest = kSecondsBeforeSleep;
}

void BodyState::Halt() {
    rigid.setLinearVelocity(ToBullet(kZero));
    rigid.setAngularVelocity(ToBullet(kZero));
    push = twist = {};
    travel = turn = velocityBeforeSolving = kZero;
    destination.reset();
}

}  // namespace engine::detail
