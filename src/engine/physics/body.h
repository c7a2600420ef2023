#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class BodyState;
}

namespace physics {
inline constexpr Vec3 kGravity{0.f, -9.81f, 0.f};
}

/// What the vector of a push means.
enum class Push : std::uint8_t {
    Force,           ///< N or N m, acting for one step
    Impulse,         ///< N s or N m s
    VelocityChange,  ///< m/s or rad/s, whatever the mass
};

/// The axes of its own about which the simulation does not turn a body.
struct RotationLocks {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr RotationLocks All() { return {true, true, true}; }
    bool operator==(const RotationLocks&) const = default;
};

/// Lets the simulation move an object, as one rigid piece with the colliders at and below it.
///
/// The body's pose is its object's: read and write it there. A write keeps the velocity. Deactivation clears the
/// velocity and the pending pushes. A value that is not finite is refused with a logged error.
class Body final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    explicit Body(float kilograms = 1.f);
    ~Body() override;

    float Mass() const;
    Body& SetMass(float kilograms);
    /// The share of the velocity that is lost per second; 0 unless set.
    Body& SetDrag(float value);
    /// 0.05 unless set.
    Body& SetAngularDrag(float value);
    /// In rad/s; 7 unless set.
    Body& SetMaxAngularSpeed(float value);
    Body& SetGravity(bool value);
    /// A kinematic body goes only where it is put or its parent takes it, and pushes others out of its way. It ignores
    /// pushes and writes to its velocity.
    bool IsKinematic() const;
    Body& SetKinematic(bool value);
    Body& SetLocks(RotationLocks value);
    /// Whether, outside the fixed step, the object glides between the last two simulated poses. On unless set.
    Body& SetInterpolated(bool value);

    /// From the object's origin along its axes, in metres whatever its scale. It follows the solid colliders until set.
    Vec3 CenterOfMass() const;
    Body& SetCenterOfMass(Vec3 value);
    Vec3 WorldCenterOfMass() const;
    /// The moments of inertia about the body's own axes, in kg m². They follow the mass and the colliders until set.
    Vec3 Inertia() const;
    Body& SetInertia(Vec3 value);
    void ResetInertia();

    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    float Speed() const { return Length(Velocity()); }
    /// About the world's axes, in rad/s.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    // Pushes wait for the next step, act in that one, and survive a write to the velocity. While the game is paused
    // they are dropped.

    void AddForce(Vec3 force, Push kind = Push::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, Push kind = Push::Force);
    void AddTorque(Vec3 torque, Push kind = Push::Force);
    /// These two are along and about the body's own axes.
    void AddLocalForce(Vec3 force, Push kind = Push::Force);
    void AddLocalTorque(Vec3 torque, Push kind = Push::Force);
    /// Pushes the body's nearest point away from `center`: with all of `force` there, and with none at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius);

    /// Travels there during the coming step, shoving what is in the way. Unless it is kinematic, a wall stops it, its
    /// own velocity adds to the move, and the bodies jointed to it come along. Outside a step it is simply put there.
    void MoveTo(Vec3 position);
    void TurnTo(Quat rotation);

    /// A body that has come to rest costs nothing until something disturbs it.
    bool IsAsleep() const;
    /// Stops it dead.
    void Sleep();

private:
    friend class detail::BodyState;

    void NoteChangeBelow();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

    std::unique_ptr<detail::BodyState> state;
};

}  // namespace engine
