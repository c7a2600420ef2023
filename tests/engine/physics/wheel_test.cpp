/*
 * Drives four kinds of vehicle, and a bare cart on wheels, through simulated scenes and checks
 * speed, cornering, braking and rest against limits. Each typed test runs once per Kind, which
 * pairs a vehicle type with its own limits. Parked lays the ground and lets the vehicle settle,
 * SpeedUp brings it to a speed, and Watch then gathers the worst values over a stretch of time.
 * Each scene gets a fresh Sandbox, so nothing carries over from one case to the next.
 */
#include "vehicles.h"

namespace {

using namespace yard;

/// What is asked of each way of driving.
template <class V, int kTopSpeed, int kSecondsToTown>
struct Kind {
    using Type = V;
    static constexpr float topSpeed = kTopSpeed;  // m/s, at least
    static constexpr float secondsToTownSpeed = kSecondsToTown;
};

constexpr float kTownSpeed = 14.f;  // m/s

// Lays its own ground, so it is called once per Sandbox. The vehicle starts 0.3 above the surface
// along the slope's normal and drops onto its wheels with the handbrake on; the brake is off again
// on return, so a test on a slope must pull it itself.
template <class V>
Vehicle& Parked(Sandbox& game, Quat tilt = kNoRotation) {
    Ground(tilt);
    Vehicle& vehicle = CreateObject("Vehicle", tilt * kUp * 0.3f, tilt).Add<V>();
    vehicle.handbrake = true;
    game.Wait(3.f);
    vehicle.handbrake = false;
    return vehicle;
}

// Returns the seconds it took, and leaves the throttle fully open, so callers set the throttle
// they want afterwards.
float SpeedUp(Sandbox& game, Vehicle& vehicle, float speed) {
    vehicle.throttle = 1.f;
    return game.WaitUntil([&] { return vehicle.ForwardSpeed() >= speed; }, 25.f);
}

/// The worst of a stretch of driving, and how far it turned to the right.
struct Stretch {
    float tilt = 0.f;
    float drift = 0.f;
    float rearSlip = 0.f;
    float turned = 0.f;
};

Stretch Watch(Sandbox& game, const Vehicle& vehicle, float seconds) {
    Stretch seen;
    for (int frame = 0; frame < RoundToInt(seconds / time::kDefaultStep); ++frame) {
        const Vec3 facing = Flat(vehicle.Self().Forward());
        game.RunFrames();
        // Turning is summed frame by frame because one angle between start and end could not pass
        // 180 degrees; RidesAFullCircle needs more than 360. The other three keep their highest
        // value.
        seen = {std::max(seen.tilt, vehicle.Tilt()), std::max(seen.drift, vehicle.Drift()),
                std::max(seen.rearSlip, vehicle.RearSlip()),
                seen.turned + SignedAngle(facing, Flat(vehicle.Self().Forward()), kUp)};
    }
    return seen;
}

template <class>
class Driving : public testing::Test {};
using Kinds = testing::Types<Kind<CityCar, 27, 5>, Kind<MissionCar, 75, 2>, Kind<CityMotorcycle, 33, 5>,
                             Kind<MissionBike, 45, 4>>;
TYPED_TEST_SUITE(Driving, Kinds, );

TYPED_TEST(Driving, SettlesAtItsTargetWithoutJitter) {
    Sandbox game;
    Vehicle& vehicle = Parked<typename TypeParam::Type>(game);
    game.Wait(1.f);
    for (int frame = 0; frame < 100; ++frame) {
        game.RunFrames();
        ASSERT_THAT(vehicle.Self().Position(), IsAbout(kZero, 0.003f));
        ASSERT_LT(vehicle.body->Speed(), 0.002f);
    }
    EXPECT_NEAR(vehicle.wheels[0]->WorldPose().position.y, vehicle.wheels[0]->Radius(), 0.003f);
}

TYPED_TEST(Driving, MovesOffReachesItsSpeedInAStraightLineAndStops) {
    Sandbox game;
    Vehicle& vehicle = Parked<typename TypeParam::Type>(game);
    EXPECT_LT(SpeedUp(game, vehicle, kTownSpeed), TypeParam::secondsToTownSpeed);
    SpeedUp(game, vehicle, TypeParam::topSpeed);
    EXPECT_NEAR(vehicle.Self().Position().x, 0.f, 0.5f);
    const Wheel& front = *vehicle.wheels[0];
    // Rim speed from the wheel's turning: at 400 rpm a radius of 0.35 gives 400 / 60 * 2π * 0.35,
    // about 14.7 m/s. A wheel that spins or locks would differ from the vehicle's speed by more
    // than 1.
    EXPECT_NEAR(front.Rpm() / 60.f * 2.f * kPi * front.Radius(), vehicle.ForwardSpeed(), 1.f);

    vehicle.throttle = -1.f;
    const float seconds = game.WaitUntil([&] { return vehicle.ForwardSpeed() < 0.5f; });
    // Mean deceleration in m/s²: from 27 m/s CityCar must slow down in between 1.35 and 5.4 s.
    EXPECT_GT(TypeParam::topSpeed / seconds, 5.f);
    EXPECT_LT(TypeParam::topSpeed / seconds, 20.f);
}

TYPED_TEST(Driving, CornersAtFullLockWithoutTippingOrSpinningAndStraightensAgain) {
    // CityMotorcycle may lean up to 37 degrees into a bend; the others, MissionBike included, stay
    // under 8.
    constexpr bool kLeans = std::is_same_v<typename TypeParam::Type, CityMotorcycle>;
    for (const float speed : {kTownSpeed, TypeParam::topSpeed * 0.8f}) {
        for (const float throttle : {1.f, 0.f, -1.f}) {
            SCOPED_TRACE(fmt::format("at {} m/s, throttle {}", speed, throttle));
            Sandbox game;
            Vehicle& vehicle = Parked<typename TypeParam::Type>(game);
            SpeedUp(game, vehicle, speed);
            vehicle.throttle = throttle;
            vehicle.steer = 1.f;
            const Stretch corner = Watch(game, vehicle, 0.9f);
            // Sideways acceleration is turning rate times speed. At 14 m/s the vehicle must turn
            // more than 0.32 rad, about 18 degrees, in the 0.9 s.
            EXPECT_GT(Radians(corner.turned) / 0.9f * speed, 5.f) << "m/s² to the side";
            EXPECT_LT(corner.tilt, kLeans ? 37.f : 8.f);
            EXPECT_LT(corner.rearSlip, 0.15f);

            vehicle.throttle = 1.f;
            vehicle.steer = -1.f;
            EXPECT_LT(Watch(game, vehicle, 2.f).rearSlip, 0.3f);
            vehicle.steer = 0.f;
            game.Wait(0.7f);
            EXPECT_NEAR(Watch(game, vehicle, 1.f).turned, 0.f, 1.f);
        }
    }
}

TYPED_TEST(Driving, RidesAFullCircle) {
    Sandbox game;
    Vehicle& vehicle = Parked<typename TypeParam::Type>(game);
    vehicle.steer = 1.f;
    // Holds about 8 m/s. In 12 s that is at most some 96 m of road, so a full circle needs a
    // radius under about 15 m.
    vehicle.Self().template Add<EveryStep>([&] { vehicle.throttle = vehicle.ForwardSpeed() < 8.f ? 1.f : 0.f; });
    const Stretch circle = Watch(game, vehicle, 12.f);
    EXPECT_GT(circle.turned, 360.f);
    EXPECT_LT(circle.tilt, 37.f);
    EXPECT_NEAR(vehicle.Self().Position().y, 0.f, 0.1f);
}

TYPED_TEST(Driving, DoesNotCreepWhenBrakedOnASlope) {
    for (const Quat& slope : {Euler(10.f, 0.f, 0.f), Euler(-7.f, 0.f, 7.f)}) {
        Sandbox game;
        Vehicle& vehicle = Parked<typename TypeParam::Type>(game, slope);
        vehicle.handbrake = true;
        vehicle.Self().template Add<EveryStep>([&] { vehicle.body->AddForce(kDown); });  // sleep would hide it
        game.Wait(2.f);
        const Vec3 place = vehicle.Self().Position();
        game.Wait(20.f);
        EXPECT_THAT(vehicle.Self().Position(), IsAbout(place, 0.005f));
    }
}

TYPED_TEST(Driving, TakesAKerbAndADropAndIsStoppedByAThinWall) {
    Sandbox game;
    Vehicle& vehicle = Parked<typename TypeParam::Type>(game);
    // The top lies at 0.15 and the near edge at z = 20, so the wait below ends about 5 m before
    // the kerb.
    Block("Pavement", {0.f, 0.075f, 25.f}, {50.f, 0.15f, 10.f});
    vehicle.throttle = 1.f;
    game.WaitUntil([&] { return vehicle.Self().Position().z > 15.f; });
    const float speed = vehicle.ForwardSpeed();
    EXPECT_LT(Watch(game, vehicle, 1.5f).tilt, 8.f);
    EXPECT_GT(vehicle.ForwardSpeed(), speed);

    vehicle.Self().Move(kUp * 12.f);
    game.Wait(3.f);
    EXPECT_NEAR(vehicle.Self().Position().y, 0.f, 0.1f);

    const float wall = vehicle.Self().Position().z + 6.f;
    Block("Wall", kForward * wall, {500.f, 40.f, 0.2f});
    // At 45 m/s the 0.2 m wall is crossed in about 4.4 ms, so a longer step could jump over it
    // without touching.
    vehicle.body->SetVelocity(kForward * 45.f);
    game.Wait(2.f);
    EXPECT_LT(vehicle.Self().Position().z, wall - 0.9f);
    EXPECT_LT(vehicle.Tilt(), 10.f);
}

TEST(Wheel, AHandbrakeSwingsTheTailOutAndTheCarRecovers) {
    for (const float throttle : {0.f, 1.f}) {
        Sandbox game;
        Vehicle& car = Parked<MissionCar>(game);
        SpeedUp(game, car, 22.f);
        car.throttle = throttle;
        car.steer = 1.f;
        car.handbrake = true;
        const Stretch slide = Watch(game, car, 1.7f);
        EXPECT_GT(slide.rearSlip, 0.6f);
        EXPECT_GT(slide.turned, 60.f);
        EXPECT_LT(slide.tilt, 8.f);

        car.throttle = 1.f;
        car.steer = 0.f;
        car.handbrake = false;
        game.Wait(2.f);
        EXPECT_LT(car.Drift(), 1.f);
    }
}

TEST(Wheel, ACarSlidesWhenItsGripIsCut) {
    Sandbox game;
    Vehicle& car = Parked<CityCar>(game);
    SpeedUp(game, car, kTownSpeed);
    car.throttle = 0.f;
    car.steer = 1.f;
    // Only the rear pair loses grip; the front wheels still steer, so the tail swings out.
    for (const std::size_t rear : {2u, 3u}) car.wheels[rear]->SetSidewaysGrip({0.2f, 1.f, 0.5f, 0.75f, 0.2f});
    EXPECT_GT(Watch(game, car, 1.5f).rearSlip, 0.6f);
}

TEST(Wheel, AnyMassRestsAtTheTargetWhereverItsCentreIs) {
    for (const float mass : {5.f, 1500.f, 20'000.f}) {
        Sandbox game;
        Ground();
        Object& cart = CreateObject("Cart", kUp * 0.6f);
        const Body& body = AddBody(cart, mass).SetCenterOfMass({0.2f, -0.2f, 0.6f}).SetInertia(kOne * mass);
        std::vector<Ref<Wheel>> wheels;
        for (const Vec3& place : {Vec3{1, 0, 2}, Vec3{-1, 0, 2}, Vec3{1, 0, -1}, Vec3{-1, 0, -1}}) {
            wheels.emplace_back(cart.AddChild("Wheel", place).Add<Wheel>().SetSuspension({.target = 0.6f}));
            wheels.back()->SetBrakeTorque(1e5f);
        }
        game.WaitUntil([&] { return body.IsAsleep(); }, 20.f);
        // The mount rests 0.18 above the wheel's centre, which is 0.6 of the 0.3 that the wheel
        // hangs down in the air, checked below; 0.35 is the centre's height.
        for (const Ref<Wheel> wheel : wheels) EXPECT_NEAR(wheel->Self().Position().y, 0.35f + 0.18f, 0.03f) << mass;

        cart.Move(kUp * 5.f);
        game.RunFrames();
        EXPECT_FALSE(wheels[0]->IsGrounded());
        EXPECT_NEAR(Distance(wheels[0]->WorldPose().position, wheels[0]->Self().Position()), 0.3f, 1e-4f);
    }
}

TEST(Wheel, ABrakedCarDoesNotYieldToAWalker) {
    Sandbox game;
    Vehicle& car = Parked<CityCar>(game);
    Object& walker = CreateObject("Walker", kLeft * 2.f);
    walker.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f).SetSurface(kFrictionless);
    Body& body = AddBody(walker, 70.f).SetLocks(RotationLocks::All());
    // Set anew each step, so the walker goes on pushing after the car has stopped it.
    walker.Add<EveryStep>([&] { body.SetVelocity(kRight * 2.f); });
    car.handbrake = true;
    game.Wait(10.f);
    EXPECT_THAT(car.Self().Position(), IsAbout(kZero, 0.05f));
}

}  // namespace
