/*
 * Turns what the car's box triggers touch into limits on the driving: contacts set one flag for
 * each kind of sensor, and `ApplySensors` lets the flags overrule the wanted speed and steering.
 * `FindSensors` has to run first, because the other methods that handle the boxes read through the
 * entries it fills. `SetUpSensors` fits the boxes to the car's width and height, and
 * `ResizeSensors` makes their depth follow its speed.
 */
#include <optional>
#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/vehicles_traffic/police/autopilot.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using enum CollisionTrigger::Sensor;

// How far each kind reaches: a multiple of the look-ahead, and metres on top of that.
constexpr float SensorsExpanders[] = {2.f, 1.f, 1.f, 1.f, 1.f};
// Both tables are indexed by the value of `Sensor` and must keep its order. At 10 m/s the
// look-ahead is 6 m, so the front box is 12 m deep, the two beside it 6 m and the blocking ones 9
// m.
constexpr float SensorsShift[] = {0.f, 0.f, 0.f, 3.f, 3.f};
constexpr float SensorSizeVelocityFactor = 0.6f;  // seconds of travel
constexpr float MaxSensorVelocity = 50.f;         // m/s

constexpr float SpeedAccuracy = 5.f;  // km/h off the wanted speed at which the throttle is full
constexpr float kEasingOff = 0.95f;   // of the present speed, with something ahead
constexpr float kSwerve = 0.5f;
/// A body is no obstacle if it pulls away at this many m/s, less one for each metre of its distance.
constexpr float kPullingAway = 5.f;

}  // namespace

void Autopilot::FindSensors() {
    for (const Ref<CollisionTrigger> trigger : Triggers->GetAllInChildren<CollisionTrigger>()) {
        Ref<BoxCollider>& sensor = sensors[static_cast<std::size_t>(trigger->SensorType)];
        if (sensor) throw std::logic_error("An autopilot has two sensors of one kind");
        sensor = trigger->Self().Get<BoxCollider>();
    }
}

void Autopilot::SetUpSensors() {
    const float width = Car().Specific().MaxWidth;
    const float height = Car().Specific().MaxHeight;
    const auto place = [&](Sensor kind, float boxWidth, std::optional<float> x) {
        BoxCollider& box = SensorOf(kind);
        box.SetSize({boxWidth, height, box.Size().z});
        const Vec3 local = box.Self().LocalPosition();
        box.Self().SetLocalPosition({x.value_or(local.x), height / 2.f, local.z});
    };
    const float leftFlank = SensorOf(LeftBlocking).Size().x;
    place(Front, width / 2.f, std::nullopt);
    // With a car 2 m wide, the front box covers 0.5 m to each side of the middle, and this one
    // goes on from there to the flank at 1 m.
    place(Right, width / 4.f, width * 0.375f);
    place(Left, width / 4.f, -width * 0.375f);
    place(RightBlocking, SensorOf(RightBlocking).Size().x, (width + leftFlank) / 2.f);
    place(LeftBlocking, leftFlank, -(width + leftFlank) / 2.f);
    ResizeSensors();
}

void Autopilot::ResizeSensors() {
    const float lookAhead = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (std::size_t kind = 0; kind < sensors.size(); ++kind) {
        BoxCollider& box = *sensors[kind];
        const float depth = lookAhead * SensorsExpanders[kind] + SensorsShift[kind];
        box.SetSize({box.Size().x, box.Size().y, depth});
        // Half the depth as the centre keeps the near face in place, so the box grows forwards
        // only.
        box.SetCenter({box.Center().x, box.Center().y, depth / 2.f});
    }
}

BoxCollider& Autopilot::SensorOf(Sensor kind) const {
    return *sensors[static_cast<std::size_t>(kind)];
}

bool& Autopilot::ContactOf(Sensor kind) {
    switch (kind) {
        case Front: return frontS;
        case Right: return rightS;
        case Left: return leftS;
        case RightBlocking: return rightBlockS;
        case LeftBlocking: return leftBlockS;
    }
    throw std::logic_error("No such sensor");
}

// A body 2 m away is ignored if it pulls away at more than 3 m/s. At 8 m the bound is -3, so even
// one that the car slowly closes in on is ignored. Colliders without a body always count.
void Autopilot::OnSensorStay(Collider& other, Sensor sensorType) {
    if (const Ref<Body> body = other.AttachedBody()) {
        const float parting = Dot(CarObject().Forward(), body->Velocity() - Car().MainRigidbody().Velocity());
        if (parting > kPullingAway - Distance(CarObject().Position(), body->Self().Position())) return;
    }
    ContactOf(sensorType) = true;
}

Autopilot::Command Autopilot::ApplySensors(float wantedKmh, float steer) {
    // The steering passes uncut, because `BackOut` may take its side from the sign.
    if (isStacked) return {0.f, steer};
    const float kmh = speed * kKmhPerMetreASecond;
    if (frontS) wantedKmh = kmh * kEasingOff;

    if (rightBlockS) steer = Clamp(steer, -1.f, 0.f);
    if (leftBlockS) steer = Clamp(steer, 0.f, 1.f);
    // Positive steers right. With something on both sides the car swerves right, unless that flank
    // is blocked; with both flanks blocked it holds straight on.
    if (leftS && !rightBlockS) {
        steer += kSwerve;
    } else if (rightS && !leftBlockS) {
        steer -= kSwerve;
    }
    // At 60 km/h with something ahead the wanted speed is 57, which gives a throttle of -0.6.
    return {Clamp((wantedKmh - kmh) / SpeedAccuracy, -1.f, 1.f), Clamp(steer, -1.f, 1.f)};
}

}  // namespace KavoGame::Vehicle
