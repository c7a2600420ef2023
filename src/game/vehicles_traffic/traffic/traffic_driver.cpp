/*
 * Steers a pooled driver's car along lane segments and holds its speed to what the road and the
 * traffic allow. OnTriggerStay notes what is in the way, and the frame update acts on those notes:
 * CountDownStop lets them lapse, FollowLane moves on to the next segment near the end of the
 * current one, and Throttle turns a blocked road into a target speed of zero. SlowUpdate fits the
 * trigger to the speed, which decides how early an obstacle is noticed. Init has to come before
 * any driving, which relies on the car, route and forces stored there.
 */
#include "game/vehicles_traffic/traffic/traffic_driver.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/vehicles_traffic/lights/traffic_light.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using GlobalComponent::PointSoundManager;

// Metres
constexpr float kTargetReachedWithin = 3.f;
constexpr float SpeedLimitDistance = 30.f;
constexpr float MinTriggerSize = 2.f;
// Seconds
constexpr float CollideTriggerSpeedCoef = 1.2f;  // of travel, that the trigger looks ahead
constexpr float StayTimeout = 0.3f;
constexpr float KlaxonTimeoutMin = 3.f;
constexpr float KlaxonTimeoutMax = 15.f;
constexpr float CalculateStartSpeedTime = 1.f;
// For each second
constexpr float OnBrakeForceRate = 3.f;
constexpr float AccelerationImitationRate = 0.4f;

constexpr float LineFollowAccuracy = 0.1f;  // of a lane's width
constexpr float ReturnToLineSpeed = 3.f;    // how much harder it steers when it is farther off than that
constexpr float SpeedAccuracy = 0.1f;       // m/s
constexpr float MinSpeedValue = 0.2f;       // of the cruise speed, in the sharpest turn
constexpr float MinPitch = 0.35f;
constexpr float MaxPitch = 1.1f;

constexpr std::string_view PseudoObstaclesLayerName = "TrafficPseudoObstacles";

}  // namespace

void TrafficDriver::OnCreate() {
    trigger = Self().Get<BoxCollider>();
    // The layer number is static, so the lookup by name is done once and serves all drivers.
    if (PseudoObstacleLayerNumber == -1) PseudoObstacleLayerNumber = layers::Named(PseudoObstaclesLayerName);
}

void TrafficDriver::Init(Body& rigidBody, const Object& initialPoint, RoadPoint& fromPoint, RoadPoint& toPoint,
                         int line) {
    route = {fromPoint, toPoint, line};
    IsControlled = true;
    stayTimeout = 0.f;
    RootBody = &rigidBody;
    InitialPoint = &initialPoint;
    Self().SetPositionAndRotation(initialPoint.Position(), initialPoint.Rotation());
    // Slightly more than half the size puts the box just ahead of and above the object's origin: a
    // length of 4 gives a centre at 2.04, and the box spans 0.04 to 4.04.
    trigger->SetCenter(Vec3{0.f, 0.51f, 0.51f} * trigger->Size());
    SetLane(TrafficManager::Instance().CalcTargetPoint(route));

    TakeCar(rigidBody, fromPoint.Point);
    Car().ConstraintsSetup(true);
    const Vehicle::VehicleSpecific& specific = Car().Specific();
    pullForce = specific.PullForce;
    engineTorque = specific.EngineTorque;
    rotateForce = specific.RotateForce;
    brakeTorque = specific.BrakeTorque;
    steerMaxAngle = specific.SteerMaxAngle;
    DrawCruiseVel();
    roadBlocked = false;
    vehicleAhead = nullptr;
    // Comes after TakeCar, DrawCruiseVel and SetLane, because the routine reads the car, its
    // cruise speed and the lane's direction.
    Run(CalculateStartSpeed());
    SetBrakes(0.f);
    StartEngine(EngineAudioSource);
}

void TrafficDriver::DeInit() {
    StopEngine(EngineAudioSource);
    // From here on OnFrame and OnTriggerStay return at once, so an idle driver in the pool neither
    // drives nor notes obstacles.
    IsControlled = false;
    RootBody = nullptr;
    InitialPoint = nullptr;
}

void TrafficDriver::DisableControll() {
    // DrivesPast in other drivers also reads this flag, so they wait behind a car that is no
    // longer controlled instead of passing it.
    IsControlled = false;
    SetBrakes(brakeTorque);
}

/// A new car looks ahead for a moment, and then joins the flow: in a queue, at a red light, or on an open road.
Routine TrafficDriver::CalculateStartSpeed() {
    calculateStartSpeed = true;
    Body& body = Car().MainRigidbody();
    // Spread over frames so that OnTriggerStay has time to report what stands ahead; it fills
    // lastVehicle and pseudoObsacleObject only while calculateStartSpeed is set.
    for (float elapsed = 0.f; elapsed < CalculateStartSpeedTime; elapsed += time::Delta()) {
        // Only a car heading much the same way sets the pace; the speed of crossing or oncoming
        // traffic would be wrong for this lane.
        if (lastVehicle && Near(lastVehicle->Self().Forward(), CarObject().Forward())) {
            body.SetVelocity(lastVehicle->MainRigidbody().Velocity());
            calculateStartSpeed = false;
            co_return;
        }
        if (pseudoObsacleObject) {
            body.SetVelocity(kZero);
            calculateStartSpeed = false;
            co_return;
        }
        co_await EndOfFrame();
    }
    // Nothing decisive turned up within the second: a cruise speed of 54 km/h becomes 15 m/s along
    // the lane.
    body.SetVelocity(Normalized(target - startLine) * (cruiseVel / kKmhPerMetreASecond));
    calculateStartSpeed = false;
}

void TrafficDriver::OnTriggerStay(Collider& other) {
    if (!IsControlled) return;
    const Ref<Vehicle::DrivableVehicle> vehicle = other.Self().GetInParents<Vehicle::DrivableVehicle>();
    // Else a car turning across the oncoming lane and one coming straight on may stop nose to nose and wait for good.
    if (vehicle && DrivesPast(*vehicle)) return;
    // Each contact starts the countdown afresh, so the road counts as blocked until 0.3 seconds or
    // so after the last one.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (vehicle) vehicleAhead = vehicle;
    if (!calculateStartSpeed) return;
    lastVehicle = vehicle;
    pseudoObsacleObject = other.Self().Layer() == PseudoObstacleLayerNumber ? &other.Self() : nullptr;
}

bool TrafficDriver::DrivesPast(Vehicle::DrivableVehicle& vehicle) const {
    const Ref<TrafficDriver> other = vehicle.Self().GetInChildren<TrafficDriver>();
    // Passing is considered only when the other is a traffic driver in control that is itself
    // waiting for this very car.
    if (!other || !other->IsControlled || !other->HasCar() || other->vehicleAhead != Ref{Car()}) return false;
    const Vec3 here = CarObject().Position();
    const Vec3 there = other->CarObject().Position();
    const Vec3 toOther = Normalized(there - here);
    // If the other car lies 60 degrees off this one's way, the left side is 0.5; if this car is
    // dead ahead of the other, the right side is 1. This one then drives on, while the same test
    // made by the other fails and it waits.
    return Dot(Normalized(target - here), toOther) < Dot(Normalized(other->target - there), -toOther);
}

void TrafficDriver::OnFrame() {
    if (!IsControlled || !HasCar()) return;
    if (Car().OnGround) {
        Honk();
        CountDownStop();
        FollowLane();
    }
    // Off its wheels too: an overturned car would otherwise never leave the traffic, and keep its place for good.
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::Honk() {
    // An open road holds the timer at 3 seconds, so the first honk comes after that long a wait.
    // Later ones follow at random gaps of 3 to 15 seconds.
    klaxonTimeout = roadBlocked ? klaxonTimeout - time::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout >= 0.f) return;
    PointSoundManager::Instance()->PlaySoundAtPoint(Self().Position(), GlobalComponent::TypeOfSound::Klaxon);
    klaxonTimeout = Random().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::CountDownStop() {
    // Zero means that no countdown is running. A running one drops below zero first, and the
    // following call lifts the block.
    if (stayTimeout < 0.f) {
        stayTimeout = 0.f;
        roadBlocked = false;
        vehicleAhead = nullptr;
    } else if (stayTimeout > 0.f) {
        stayTimeout -= time::Delta();
    }
}

void TrafficDriver::FollowLane() {
    const TrafficManager& manager = TrafficManager::Instance();
    const Vec3 position = CarObject().Position();
    if (Distance(position, target) < kTargetReachedWithin) {
        TrafficManager::GetNextRoute(route);
        SetLane(manager.CalcTargetPoint(route));
    }

    const Vec3 direction = Normalized(target - startLine);
    Vec3 toward = Normalized(target - position);
    float alignment = Dot(CarObject().Forward(), toward);
    // As direction has length 1, the cross product's length is the car's distance from the lane's
    // line. With lanes 3 metres wide, more than 0.3 metres counts as off it.
    const float offLane = Length(Cross(target - position, direction));
    if (offLane > manager.RoadLineSize * LineFollowAccuracy) {
        const Vec3 side = Cross(direction, kUp);
        // Adds three times the sideways part to what is there already, so on a level lane a
        // sideways share of 0.1 becomes 0.4 before normalising, and the car cuts back to the line
        // more sharply.
        toward = Normalized(toward + side * (ReturnToLineSpeed * Dot(toward, side)));
        // Throttle scales the target speed by this, so the car also slows while it finds its line
        // again.
        alignment /= 2.f;
    }

    MeasureSpeed();
    Throttle(alignment);
    steer = SteerTowards(toward);
    const float angle = Steer(steer, static_cast<float>(rotateForce), static_cast<float>(steerMaxAngle));
    if (HasSteeringWheels()) Car().SteerStabilization(angle);
    Stabilize();
}

float TrafficDriver::AllowedSpeed() const {
    const bool isLimited = Distance(CarObject().Position(), route.toPoint->Point) < SpeedLimitDistance;
    // Within 30 metres of the next point, a cruise speed of 60 km/h and a limit of 36 give 10 m/s.
    return (isLimited ? std::min(cruiseVel, route.toPoint->SpeedLimit) : cruiseVel) / kKmhPerMetreASecond;
}

void TrafficDriver::Throttle(float alignment) {
    const float cruise = roadBlocked ? 0.f : AllowedSpeed();
    // The floor keeps a car moving through sharp turns: at 10 m/s allowed and an alignment of 0.1
    // it still aims for 2 m/s.
    const float shortfall = cruise * std::max(std::abs(alignment), MinSpeedValue) - speed;
    // The dead band stops the throttle from flipping between forward and back around the target
    // speed.
    const float throttle = std::abs(shortfall) > SpeedAccuracy ? Sign(shortfall) : 0.f;
    const bool isBraking = IsBraking(throttle);

    const float seconds = time::Delta();
    // A block resets the build-up to zero, so the car pulls away gently afterwards. It also takes
    // the torque off the wheels, which leaves the stopping to the braking force below.
    accelerationImitation = cruise == 0.f ? 0.f : Lerp(accelerationImitation, 1.f, seconds * AccelerationImitationRate);
    // Braking grows from zero towards its full multiplier of 3: a first frame of 0.02 seconds
    // gives 0.18.
    onBrakeForceMultiplier =
        isBraking ? Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, seconds * OnBrakeForceRate) : 0.f;
    if (EngineAudioSource) {
        const float pitch = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
        EngineAudioSource->SetPitch(Lerp(EngineAudioSource->Pitch(), pitch, seconds));
    }
    Pull(throttle * static_cast<float>(pullForce) * (isBraking ? onBrakeForceMultiplier : accelerationImitation),
         throttle * static_cast<float>(engineTorque) * accelerationImitation);
}

void TrafficDriver::SlowUpdate() {
    Vec3 size = trigger->Size();
    Vec3 center = trigger->Center();
    // At 20 m/s the box reaches 24 metres ahead; below about 1.7 m/s the minimum of 2 applies.
    // Half the length as centre keeps the near face at the object while the far one moves.
    size.z = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
    center.z = size.z / 2.f;
    trigger->SetSize(size);
    trigger->SetCenter(center);

    if (IsOutOfRange()) TrafficManager::Instance().TrafficVehicleOutOfRange(Car(), *this);
}

}  // namespace KavoGame::Traffic
