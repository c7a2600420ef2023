#pragma once

#include <optional>

#include <LinearMath/btVector3.h>

#include "engine/physics/wheel.h"

namespace engine::detail {

class BodyState;
class Space;

/// The simulation's side of a wheel: three impulses on the body, along the ground's normal, across the wheel and along
/// it, which all the wheels of a body find together by taking turns.
class WheelState {
public:
    explicit WheelState(Wheel& wheel) : owner(wheel) {}

    /// Call these for a body with wheels, in this order. `Solve` may be repeated after others have pushed the body.
    static void Prepare(BodyState& body, const Space& space, float seconds);
    static void Solve(BodyState& body);
    static void Finish(BodyState& body, const Space& space, float seconds);

    /// At rest in the air.
    void Reset();

    Wheel& owner;
    std::optional<WheelHit> hit;
    /// How far the centre hangs below the top of the travel, in m; nothing in the air.
    std::optional<float> drop;
    float rimSpeed = 0.f;   // m/s
    float spinAngle = 0.f;  // degrees
    int registryIndex = 0;

private:
    /// One direction in which the ground pushes the body at one point.
    struct Row {
        btVector3 direction;
        btVector3 lever;    // the torque of a unit force
        btVector3 turning;  // the angular velocity that a unit impulse gives
        float yield = 0.f;  // the speed, at the point and in the direction, that a unit impulse gives
        float groundSpeed = 0.f;
        float impulse = 0.f;  // so far in this step; the next step starts from it

        void Aim(const BodyState& body, Vec3 point, Vec3 unitDirection, Vec3 groundVelocity);
        /// Of the point over the ground.
        float Speed(const BodyState& body) const;
        void SetImpulse(BodyState& body, float value);
    };

    /// What is under the wheel, within its reach or about to be.
    struct Ground {
        Ref<Collider> collider;
        Vec3 point;
        Vec3 normal;
        Vec3 velocity;
        /// Where the centre would be if the tyre stood on it; may lie beyond either end of the travel.
        float drop = 0.f;
    };

    struct Layout;

    std::optional<Ground> FindGround(const BodyState& body, const Space& space, float lookAhead) const;
    void EaseSteering(const BodyState& body, const Ground& ground);
    void AimRows(const BodyState& body, const Ground& ground);
    void PrepareSuspension(const BodyState& body, const Ground& ground, float sprungMass, float seconds);
    void PrepareTyre(const BodyState& body, float sidewaysScale);
    void PrepareSpin(float seconds);
    void SolveSuspension(BodyState& body);
    void SolveSideways(BodyState& body);
    void SolveForward(BodyState& body);
    void FinishSpin(const BodyState& body, float seconds);
    void ReadGround(const BodyState& body, const Space& space);

    float Lockedness(const BodyState& body) const;
    float RimSpeedAfter(float groundImpulse) const;

    Row support;
    Row sideways;
    Row forward;
    bool carries = false;  // the rows are in use in this step
    float heading = 0.f;   // degrees from the body's forward
    float springImpulse = 0.f;
    float damping = 0.f;
    float lowestSpeed = 0.f;
    float sidewaysGrip = 0.f;
    float forwardGrip = 0.f;
    float spinMass = 1.f;
    float freeRimSpeed = 0.f;
    float brakeImpulse = 0.f;
};

}  // namespace engine::detail
