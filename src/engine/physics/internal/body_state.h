#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/body.h"
#include "engine/physics/internal/bullet_math.h"

namespace engine::detail {

struct Proxy;
class WheelState;

/// The pushes that wait for the next step, along a line or about an axis.
struct PendingPush {
    Vec3 force;
    Vec3 impulse;
    Vec3 velocityChange;

    void Add(Vec3 amount, Push kind) {
        (kind == Push::Force ? force : kind == Push::Impulse ? impulse : velocityChange) += amount;
    }
};

/// The simulation's side of a body. `rigid` is what Bullet's solver sees: the velocities, the mass, and a frame at the
/// centre of mass.
class BodyState {
public:
    BodyState(Body& body, float kilograms);

    static BodyState& Of(const Body& body) { return *body.state; }
    /// The nearest running body at or above `object`, or null.
    static BodyState* Above(const Object& object);

    // Between the simulation and the object

    /// Begins afresh where the object is.
    void TakeObjectPose();
    /// Takes in what was written to the object's pose since `Show`.
    void AbsorbWrite();
    /// Puts the object `blend` of the way through the last step.
    void Show(float blend);

    // Mass

    void NoteNewShape();
    void UpdateMass();
    Vec3 WorldCenter() const { return pose.Apply(centerOfMass); }

    // One step, in order

    void BeginStep(float seconds);
    /// Part of `BeginStep`, and all that a body needs which is woken later in the step.
    void PrepareSolving();
    void Fall(float seconds);
    /// Takes in the solver's results.
    void EndSolving();
    /// `share` of the step is travelled; the rest would end inside something.
    void Advance(float seconds, float share);

    // Motion

    Vec3 Velocity() const { return FromBullet(rigid.getLinearVelocity()); }
    Vec3 AngularVelocity() const { return FromBullet(rigid.getAngularVelocity()); }
    Vec3 VelocityAt(Vec3 worldPoint) const { return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenter()); }
    bool IsSimulated() const { return isAwake && !isKinematic; }
    bool IsDrowsy() const;
    void Wake();
    void Sleep();
    /// Clears the velocities and all that is pending.
    void Halt();

    Body& owner;
    btRigidBody rigid{0.f, nullptr, nullptr};

    float mass;
    float drag = 0.f;
    float angularDrag = 0.05f;
    float maxAngularSpeed = 7.f;
    bool hasGravity = true;
    bool isKinematic = false;
    bool isInterpolated = true;
    RotationLocks locks;
    std::optional<Vec3> setCenterOfMass;
    std::optional<Vec3> setInertia;
    Vec3 centerOfMass;
    Vec3 inertia = kOne;

    /// Of the object's origin, without its scale.
    Pose pose;
    PendingPush push;
    PendingPush twist;
    /// Where it was told to go in the coming step.
    std::optional<Pose> destination;
    Vec3 velocityBeforeSolving;

    std::vector<Proxy*> proxies;
    std::vector<WheelState*> wheels;          // in this step
    std::vector<const BodyState*> jointedTo;  // in this step
    const BodyState* carrier = nullptr;       // the next body above; only ever compared
    int depth = 0;                            // how many bodies are above
    bool isAwake = true;
    bool isTouching = false;  // a contact or a joint acts on it in this step
    bool wasWritten = false;  // the object has moved since `Show`

private:
    void FitMassToShapes();
    void ApplyPushes(float seconds);
    void LimitVelocities(float angularAllowance);
    void StartTravel(float seconds);
    void EndTravel();

    Pose previous;   // before the last step
    Pose requested;  // of the object by `Show`
    Pose shown;      // what the object made of that
    btTransform solverFrame = btTransform::getIdentity();
    /// The velocities that take it to `destination`, and those that it had besides.
    Vec3 travel;
    Vec3 turn;
    Vec3 velocityBesidesTravel;
    Vec3 spinBesidesTurn;
    float secondsAtRest = 0.f;
    bool isMassStale = true;
};

}  // namespace engine::detail
