#pragma once

#include <array>

#include "engine/physics/wheel.h"
#include "yard.h"

// The game's four ways of driving a wheel, reduced to what reaches the physics and with their own numbers: pushed by
// the hull with hardly any motor, or by thousands of N m on wheels that weigh a tonne.
namespace yard {

class Vehicle : public Component {
public:
    float throttle = 0.f;
    float steer = 0.f;
    bool handbrake = false;

    Ref<Body> body;
    /// The front ones first.
    std::vector<Ref<Wheel>> wheels;

    float ForwardSpeed() const { return Dot(body->Velocity(), Self().Forward()); }
    /// Between where it points and where it goes, in degrees.
    float Drift() const {
        return body->Speed() > 1.f ? AngleBetween(Flat(Self().Forward()), Flat(body->Velocity())) : 0.f;
    }
    float Tilt() const { return AngleBetween(Self().Up(), kUp); }
    float RearSlip() const { return std::abs(wheels.back()->GroundHit().value_or(WheelHit{}).sidewaysSlip); }

protected:
    /// The origin is on the ground when the wheels are at rest.
    void Build(float mass, Vec3 hull, float centerHeight, float radius, Suspension suspension,
               std::initializer_list<Vec2> places) {
        Self().Add<BoxCollider>(hull, kUp * (0.3f + hull.y / 2.f));
        body = Self().Add<Body>(mass).SetDrag(0.05f).SetCenterOfMass(kUp * centerHeight);
        for (const Vec2& place : places) {
            Object& mount = Self().AddChild("Wheel", {place.x, radius + suspension.distance / 2.f, place.y});
            wheels.emplace_back(mount.Add<Wheel>().SetRadius(radius).SetSuspension(suspension));
        }
    }
    void BuildCar(float radius, Suspension suspension) {
        Build(1500.f, {1.8f, 1.2f, 4.4f}, 0.45f, radius, suspension,
              {{0.8f, 1.35f}, {-0.8f, 1.35f}, {0.8f, -1.35f}, {-0.8f, -1.35f}});
    }
    void BuildBike(float mass, float radius, Suspension suspension) {
        Build(mass, {0.4f, 0.8f, 1.9f}, 0.4f, radius, suspension, {{0.f, 0.72f}, {0.f, -0.72f}});
        body->SetLocks({.z = true});
    }
    bool IsGrounded() const { return std::ranges::any_of(wheels, &Wheel::IsGrounded); }
    bool IsFront(std::size_t wheel) const { return wheel < wheels.size() / 2; }
};

class CityCar final : public Vehicle {
    void OnCreate() override { BuildCar(0.35f, {}); }

    void OnStep() override {
        const float dt = time::Delta();
        const float kmh = ForwardSpeed() * 3.6f;
        const bool isBraking = throttle * std::trunc(kmh) < 0.f || handbrake;
        if (std::abs(kmh) >= 0.1f && std::abs(throttle) >= 0.2f) gearEffect = Lerp(gearEffect, 1.f, 0.5f * dt);
        if (std::abs(kmh) < (kmh < 0.f ? 50.f : 100.f) || throttle * kmh < 0.f) {
            if (IsGrounded()) body->AddLocalForce(kForward * (throttle * 500'000.f * dt * gearEffect));
            for (const Ref<Wheel> wheel : wheels) {
                wheel->SetMotorTorque(isBraking ? 0.f : dt * throttle * 10'000.f / 4.f);
                wheel->SetBrakeTorque(isBraking ? 500'000.f : 0.f);
            }
        }
        for (const std::size_t front : {0u, 1u}) wheels[front]->SetSteerAngle(steer * 30.f);
        body->AddLocalTorque(kUp * (Sign(kmh) * steer * 10'000.f * dt));
        if (IsGrounded()) body->AddLocalTorque(kForward * (Imbalance() * 3'000'000.f * dt));
    }

    float Imbalance() const {
        float sum = 0.f;
        for (const Ref<Wheel> wheel : wheels) {
            const float drop = Distance(wheel->WorldPose().position, wheel->Self().Position());
            sum += drop / wheel->Suspension().distance * -wheel->Self().LocalPosition().x;
        }
        return sum;
    }

    float gearEffect = 0.f;
};

/// Driven from the frame, where it also rewrites its interpolated rotation to lean.
class CityMotorcycle final : public Vehicle {
    static constexpr float kTopKmh = 120.f;

    void OnCreate() override {
        BuildBike(500.f, 0.35f, {});
        body->SetMaxAngularSpeed(2.f);
    }

    void OnFrame() override {
        const float kmh = ForwardSpeed() * 3.6f;
        const float narrowing = 1.f - 0.25f * std::abs(kmh) / kTopKmh;
        smoothSteer = Lerp(smoothSteer, steer, time::Delta() * 4.f * narrowing * (steer == 0.f ? 5.f : 1.f));
        wheels[0]->SetSteerAngle(40.f * smoothSteer * narrowing);
        if (throttle >= 0.2f) gearEffect = Lerp(gearEffect, 1.f, 0.5f * time::Delta());
        wheels[1]->SetMotorTorque(kmh > kTopKmh ? 0.f : 1500.f * Clamp01(throttle) * std::max(gearEffect, 0.1f));

        const bool isBraking = throttle < 0.f || handbrake;
        wheels[0]->SetBrakeTorque(isBraking ? 500.f : (throttle == 0.f ? 100.f : 0.f));
        wheels[1]->SetBrakeTorque(isBraking ? 2500.f : (throttle == 0.f ? 100.f : 0.f));
        if (throttle < 0.f && kmh > 0.36f && IsGrounded()) body->AddLocalForce(kBack * 2500.f);
    }

    void OnLateFrame() override {
        if (!IsGrounded()) return;
        const float kmh = ForwardSpeed() * 3.6f;
        const float lean = -35.f * smoothSteer * (kmh > 0.14f * kTopKmh ? 1.f : kmh / kTopKmh);
        const Vec3 angles = EulerAngles(Self().Rotation());
        Self().SetRotation(Euler(angles.x, angles.y, LerpAngle(angles.z, lean, time::Delta() * 4.f)));
    }

    float smoothSteer = 0.f;
    float gearEffect = 0.f;
};

/// The engine and the gearbox that the missions' cars and bikes share; forward gears only.
class Geared : public Vehicle {
protected:
    float Speed() const { return body->Speed() * 2.7f; }

    void Drive(std::size_t firstDriven, float shiftUpRpm, float maxSteer) {
        static constexpr std::array kGears{9.f, 6.f, 4.5f, 3.f, 2.5f};
        static constexpr std::array kEfficiency{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.f,  1.f,  0.95f, 0.8f,
                                                0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
        if (time::Now() >= nextShift) {
            const bool up = motorRpm > shiftUpRpm && throttle > 0.f && !handbrake && gear + 1 < kGears.size();
            const bool down = motorRpm < 1500.f && gear > 0;
            if (up || down) nextShift = time::Now() + (up ? 1.f : 0.1f);
            gear = gear + up - down;
        }
        motorRpm = Lerp(motorRpm, std::abs(wheels.back()->Rpm()) * kGears[gear], 0.05f);
        if (motorRpm > 5500.f) motorRpm = 5200.f;
        const float torque = 120.f * kGears[gear] * kEfficiency[std::min(static_cast<int>(motorRpm / 250.f), 21)];

        smoothSteer = MoveTowards(smoothSteer, steer, 0.07f);
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            Wheel& wheel = *wheels[i];
            const bool pulls = i >= firstDriven && throttle > 0.f && !handbrake;
            wheel.SetMotorTorque(pulls && Speed() < 220.f ? torque + 0.9f * wheel.MotorTorque() : 0.f);
            if (pulls && Speed() >= 220.f) wheel.SetBrakeTorque(2000.f);
            if (!IsFront(i)) continue;
            const float angle = smoothSteer * maxSteer;
            const bool blends = handbrake && wheels.size() == 4;
            wheel.SetSteerAngle(blends ? Lerp(wheel.SteerAngle(), angle, 0.02f)
                                       : angle / Clamp(Speed() / maxSteer, 1.f, maxSteer));
        }
    }

    /// Sets one wheel's brake, and blends the loss of grip that all share.
    void Brake(std::size_t wheel, float whenCoasting, float usualLoss, float driftLoss) {
        if (!handbrake && throttle >= 0.f) {
            wheels[wheel]->SetBrakeTorque(throttle > 0.f ? 0.f : whenCoasting);
            gripLoss = Lerp(gripLoss, usualLoss, 0.02f);
        } else if (throttle < 0.f || !IsFront(wheel)) {
            wheels[wheel]->SetBrakeTorque(8000.f);
            gripLoss = throttle > 0.f ? Lerp(gripLoss, driftLoss, throttle * 0.01f)
                                      : Lerp(gripLoss, 1.f, Speed() > 1.f ? 0.002f : 0.02f);
        }
    }

    float gripLoss = 0.f;
    float smoothSteer = 0.f;

private:
    std::size_t gear = 0;
    float nextShift = 0.f;
    float motorRpm = 0.f;
};

class MissionCar final : public Geared {
    void OnCreate() override {
        BuildCar(0.4f, {.distance = 0.2f, .spring = 25'000.f, .damper = 1'500.f});
        for (const Ref<Wheel> wheel : wheels) wheel->SetMass(1000.f);
    }

    void OnStep() override {
        const float speed = Speed();
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            Wheel& wheel = *wheels[i];
            Brake(i, 1000.f, speed > 100.f ? std::abs(smoothSteer) + 1.f : (speed > 0.f ? 1.5f : 0.01f), 5.f);
            const float peak = Clamp(wheel.SidewaysGrip().extremumValue * speed / 50.f, 1.f, 3.f);
            wheel.SetForwardGrip({2.f, 1.f, 20.f, 5000.f, 2.f / gripLoss});
            wheel.SetSidewaysGrip({0.3f + std::abs(smoothSteer), peak, 2.f, 7500.f, 2.f / gripLoss});
            if (!wheel.IsGrounded()) body->AddForce(kDown * 5000.f);
        }
        Drive(0, 2500.f, 25.f);
    }
};

class MissionBike final : public Geared {
    void OnCreate() override {
        BuildBike(300.f, 0.3f, {.distance = 0.2f, .spring = 35'000.f, .damper = 4'000.f});
        for (const Ref<Wheel> wheel : wheels) wheel->SetMass(1000.f);
    }

    void OnStep() override {
        for (const std::size_t i : {0u, 1u}) Brake(i, 3000.f, 1.f, 3.f);
        wheels[1]->SetForwardGrip({0.4f, 1.f, 0.8f, 0.5f, 1.f / gripLoss});
        wheels[1]->SetSidewaysGrip({0.2f, 1.f, 0.5f, 0.75f, 1.f / gripLoss});
        body->SetAngularDrag(IsGrounded() ? 10.f : 1.f);
        if (!IsGrounded()) body->AddForce(kDown * 20'000.f);
        Drive(1, 4000.f, 30.f);
    }

    void OnFrame() override { body->TurnTo(Self().Rotation() * Euler(0.f, 0.f, -EulerAngles(Self().Rotation()).z)); }
};

}  // namespace yard
