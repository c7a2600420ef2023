/*
 * Takes the player through mounting, driving, crashing and leaving the city's vehicles, and checks
 * that both sides come out in a usable state. Cases share the Driving helper: Park supplies a
 * vehicle, Take puts the player in its seat, GetIn merely starts that, and GetOut ends the ride.
 * Vehicles and people come from a pool, so several cases check that nothing of an earlier ride
 * clings to the next. Where a ride can end in more than one way, a case asks Hub().inVehicle which
 * it was.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/layers.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/camera_input/controls/control_panels.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/tank.h"
#include "support/driving.h"

namespace {

using namespace engine;
using namespace content;
using namespace KavoGame::Vehicle;
using KavoGame::Character::CharacterController::DamageType;
using KavoGame::Character::CharacterController::TargetManager;
using KavoGame::GlobalComponent::ControlPanel;

// Signed roll in degrees, measured from upright: an Euler angle of 325.5 comes out as -34.5, which
// is a lean to the right.
float RollOf(const DrivableVehicle& vehicle) {
    return AngleDifference(0.f, EulerAngles(vehicle.Self().Rotation()).z);
}

/// Sends it into a wall that is just ahead.
void Crash(Driving& game, DrivableVehicle& vehicle, float speed) {
    // The wall takes the vehicle's own rotation, so the impact is head-on whichever way it was
    // parked.
    Object& wall = CreateObject("Wall", vehicle.Self().PointToWorld({0.f, 1.f, 2.2f}), vehicle.Self().Rotation());
    wall.SetLayer(layer::kComplexStaticObject).Add<BoxCollider>(Vec3{8.f, 2.f, 1.f});
    // Sets the velocity outright, so the given speed is that of the impact, with no run-up. The
    // second that follows lets the blow take effect before the wall goes, and callers find its
    // outcome settled.
    vehicle.MainRigidbody().SetVelocity(vehicle.Self().Forward() * speed);
    game.Wait(1.f);
    Destroy(wall);
}

TEST(CityVehicles, EachKindOpensItsOwnControls) {
    for (const Template& kind : {templates::DrivableCar(vehicles::Car::Taxi), templates::Motorcycle(),
                                 templates::Bicycle(), templates::CityTank()}) {
        SCOPED_TRACE(kind.Name());
        // A new game for each kind, so that no panel from the previous vehicle can be among those
        // counted.
        Driving game;
        DrivableVehicle& vehicle = game.Park(kind);
        game.Take(vehicle);
        const auto open = FindComponents<ControlPanel>();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open.front()->GetVehicleType(), vehicle.GetVehicleType());
        // The player gets a driver status on the car, the motorcycle and the bicycle, but not in
        // the tank.
        EXPECT_EQ(static_cast<bool>(game.Player().InitiatedDriverStatus), kind != templates::CityTank());
        EXPECT_TRUE(TargetManager::Instance()->CrosshairImage->IsEnabled()) << "the aim stays in every seat";
        game.GetOut();
        game.Wait(1.f);
        // The height shows that the player was set down on the ground and not on top of the
        // vehicle.
        EXPECT_LT(game.Position().y, 0.1f);
        EXPECT_TRUE(game.CanWalk());
    }
}

TEST(CityMotorcycle, LeansRoundAFullCircle) {
    Driving game;
    DrivableVehicle& motorcycle = game.Park(templates::Motorcycle());
    game.Take(motorcycle);
    game.Hold(Key::W, 3.f);
    game.KeyDown(Key::W);
    game.KeyDown(Key::D);
    float lean = 0.f;
    // With D held, the nose passes right, back, left and forward in this order, which makes one
    // full clockwise circle. A dot product above 0.99 means within about 8 degrees of the heading.
    for (const Vec3& heading : {kRight, kBack, kLeft, kForward}) {
        game.WaitUntil([&] {
            // Sampled inside the condition, so the largest lean of the whole circle is kept. A
            // right turn rolls negative, hence the minus sign.
            lean = std::max(lean, -RollOf(motorcycle));
            return Dot(motorcycle.Self().Forward(), heading) > 0.99f;
        });
    }
    EXPECT_NEAR(lean, 34.5f, 0.6f);
    EXPECT_TRUE(game.Hub().inVehicle);
}

TEST(CityTwoWheelers, AHardImpactThrowsThePlayerOff) {
    for (const Template& kind : {templates::Motorcycle(), templates::Bicycle()}) {
        for (const float speed : {13.f, 16.f}) {
            SCOPED_TRACE(kind.Name());
            Driving game;
            DrivableVehicle& vehicle = game.Park(kind);
            game.Take(vehicle);
            Crash(game, vehicle, speed);
            // Of the two speeds, 13 must leave the rider seated and 16 must throw them off; the 15
            // here merely tells the two apart.
            ASSERT_EQ(game.Hub().inVehicle, speed < 15.f);
            if (game.Hub().inVehicle) continue;
            game.Wait(1.f);
            EXPECT_TRUE(game.CanWalk());
            EXPECT_TRUE(game.Player().rootModel->IsActive() && game.Player().GetHips());
            // The camera must have come back to the thrown player and not stayed with the vehicle.
            EXPECT_LT(Distance(Camera::Main()->Self().Position(), game.Position()), 8.f);
        }
    }
}

TEST(CityBicycle, AHardImpactWhileMountingStillLeavesAPlayerWhoCanWalk) {
    Driving game;
    DrivableVehicle& bicycle = game.Park(templates::Bicycle());
    // Take would wait for the seat. GetIn leaves the player in the middle of mounting when the
    // crash comes.
    game.GetIn();
    Crash(game, bicycle, 16.f);
    game.Wait(3.f);
    // Either outcome is accepted, thrown or seated, but not something in between: who is off must
    // be able to walk, and who is on must be able to pedal.
    EXPECT_TRUE(game.CanWalk() || game.Hub().inVehicle);
    if (game.Hub().inVehicle) {
        game.Hold(Key::W, 2.f);
        EXPECT_GT(bicycle.Speed(), 5.f) << "a rider who stayed on can pedal";
    }
}

TEST(CityBicycle, ASlowFrameWhileMountingStillSeatsTheRider) {
    // The longest frame that the clock lets through, at each moment around the end of the rider's blend.
    for (const int framesBefore : {11, 12, 13, 14, 15}) {
        SCOPED_TRACE(framesBefore);
        Driving game;
        DrivableVehicle& bicycle = game.Park(templates::Bicycle());
        game.GetIn();
        game.RunFrames(framesBefore);
        // Just one frame is long, placed a set number of frames after the start of mounting; the
        // rest of the ride runs at 0.02 s. A blend that ends within such a jump must still lead to
        // the seated animation.
        game.Host().frameSeconds = time::kLongestFrame;
        game.RunFrames(1);
        game.Host().frameSeconds = 0.02;
        game.Wait(2.f);
        const Animator& animator = *bicycle.Self().Get<Animator>();
        EXPECT_EQ(animator.Current().name.Text(), "Coast") << "the rider is to sit, not stand";
        game.Hold(Key::W, 1.f);
        EXPECT_EQ(animator.Current().name.Text(), "Pedal");
    }
}

TEST(CityBicycle, ALeftBicycleThatIsKnockedDoesNotThrowThePlayerOffTheNext) {
    Driving game;
    // The two stand 6 apart, so the bump that is later dropped on this one cannot touch the other.
    DrivableVehicle& left = game.Park(templates::Bicycle(), {6.f, 0.f, 0.f});
    DrivableVehicle& next = game.Park(templates::Bicycle());
    game.Teleport(left.Self().Position() + kLeft);
    game.Take(left);
    game.GetOut();
    game.Wait(1.f);
    game.Teleport(next.Self().Position() + kLeft);
    game.Take(next);
    // The player was the last to ride the knocked bicycle but now sits on another. An impact on
    // the old one must no longer reach its former rider.
    Object& bump = CreateObject("Bump", left.Self().Position() + kUp * 1.7f);
    bump.SetLayer(layer::kComplexStaticObject).Add<BoxCollider>(Vec3{1.f, 1.f, 1.f});
    game.Wait(1.f);
    EXPECT_TRUE(game.Hub().inVehicle);
}

TEST(CityTwoWheelers, BackUpPastWalkingPace) {
    for (const Template& kind : {templates::Motorcycle(), templates::Bicycle()}) {
        SCOPED_TRACE(kind.Name());
        Driving game;
        DrivableVehicle& vehicle = game.Park(kind);
        game.Take(vehicle);
        game.Hold(Key::S, 8.f);
        // Speed is negative in reverse, so this asks for more than 12 backwards, with the rider
        // still on.
        EXPECT_LT(vehicle.Speed(), -12.f);
        EXPECT_TRUE(game.Hub().inVehicle);
    }
}

TEST(CityMotorcycle, OneThatWasRiddenIsParkedAgainOnItsWheels) {
    Driving game;
    DrivableVehicle& ridden = game.Park(templates::Motorcycle());
    game.Take(ridden);
    game.GetOut();
    game.Wait(2.f);
    // Goes back with whatever the ride changed on it, so that the next Park can hand out the same
    // object.
    KavoGame::GlobalComponent::PoolManager::Instance()->ReturnToPool(ridden);

    DrivableVehicle& again = game.Park(templates::Motorcycle(), {0.f, 0.f, 6.f});
    // Needed for the check below to mean anything: a brand-new motorcycle would have its wheels
    // active anyway.
    ASSERT_EQ(&again, &ridden);
    EXPECT_TRUE(again.Wheels->IsActive());
}

TEST(CityMotorcycle, AHitKnocksItsRiderOffEvenFromNobody) {
    for (const float damage : {10.f, 500.f}) {
        Driving game;
        DrivableVehicle& motorcycle = game.Park(templates::Motorcycle(), {10.f, 0.f, 0.f});
        // The attacker is null, as in a blast that nobody caused. Both the light and the heavy hit
        // must empty the seat and leave one motorist in the scene.
        game.Seat(Driving::Person::Clerk, motorcycle)
            .DriverVehicleStatus->OnHit(DamageType::Explosion, nullptr, damage, kZero, kZero);
        game.Wait(1.f);
        EXPECT_FALSE(motorcycle.DummyDriver);
        EXPECT_EQ(game.CountOf("ClerkMotorist"), 1);
    }
}

TEST(CityMotorcycle, WithNoMotoristLeftInThePoolAHitRiderIsGoneAndTheBikeStays) {
    Driving game;
    DrivableVehicle& motorcycle = game.Park(templates::Motorcycle(), {10.f, 0.f, 0.f});
    DummyDriverVehicle& rider = game.Seat(Driving::Person::Clerk, motorcycle);
    // The loop below takes motorists until the pool gives none, and switches each off so that it
    // does not count as present. The rider who is hit then has no body to become.
    auto& pool = *KavoGame::GlobalComponent::PoolManager::Instance();
    while (const Ref<Object> taken = pool.GetFromPool(rider.DriverNPC)) taken->SetActive(false);

    rider.DriverVehicleStatus->OnHit(DamageType::Explosion, nullptr, 10.f, kZero, kZero);
    game.Wait(1.f);
    EXPECT_FALSE(motorcycle.DummyDriver);
    EXPECT_EQ(game.CountOf("ClerkMotorist"), 0);
    // Though no motorist could appear, the seat must be freed and the motorcycle left for someone
    // to take.
    EXPECT_TRUE(motorcycle.Self().IsActive() && motorcycle.IsAbleToEnter());
}

TEST(CityBicycle, TakesStaminaToPedalAndToJump) {
    Driving game;
    DrivableVehicle& bicycle = game.Park(templates::Bicycle());
    game.Take(bicycle);
    auto& stamina = game.Player().stats.stamina;
    // Recovery is switched off in both fields, so any change in stamina below is pure spending.
    stamina.RegenPerSecond = stamina.regenStore = 0.f;
    stamina.Set(10.f);
    game.Hold(Key::W, 1.f);
    EXPECT_LT(bicycle.Speed(), 0.1f);

    // From 50 the jump takes 3 and leaves 47; two seconds of pedalling take about 2 more and leave
    // 45. The 10 set before was too little to pedal at all.
    stamina.Set(50.f);
    game.Press(Key::Space);
    EXPECT_EQ(stamina.Current, 47.f);
    // Vertical speed turning negative marks the top of the jump, where the height is read.
    game.WaitUntil([&] { return bicycle.MainRigidbody().Velocity().y < 0.f; });
    EXPECT_NEAR(bicycle.Self().Position().y, 2.f, 0.3f);
    game.Wait(2.f);
    ASSERT_TRUE(game.Hub().inVehicle);
    game.Hold(Key::W, 2.f);
    EXPECT_GT(bicycle.Speed(), 15.f);
    EXPECT_NEAR(stamina.Current, 45.f, 0.1f);
}

TEST(CityTank, AimsWhereTheCameraLooksAndFires) {
    Driving game;
    DrivableTank& tank = *game.Park(templates::CityTank(), {4.f, 0.f, 0.f}).As<DrivableTank>();
    game.Take(tank);
    // Moves the mouse for 40 frames, gives the gun 1.5 s to catch up and returns its pitch
    // relative to the turret. Positive is down: the gun stops at 10 when the camera looks down and
    // at -25 when it looks up.
    const auto look = [&](Vec2 motion) {
        for (int frame = 0; frame < 40; ++frame) {
            game.MouseBy(motion);
            game.RunFrames();
        }
        game.Wait(1.5f);
        return AngleDifference(0.f, EulerAngles(tank.MainGun->LocalRotation()).x);
    };
    EXPECT_NEAR(look({0.f, -30.f}), 10.f, 0.01f);
    EXPECT_NEAR(look({0.f, 30.f}), -25.f, 0.2f);
    look({10.f, -10.f});
    // The turret must have turned away from the hull and yet point within 3 degrees of the
    // camera's level heading.
    EXPECT_GT(AngleBetween(tank.Tower->Forward(), tank.Self().Forward()), 20.f);
    EXPECT_LT(AngleBetween(tank.Tower->Forward(), Flat(Camera::Main()->Self().Forward())), 3.f);

    const ui::Image& indicator = *KavoGame::GlobalComponent::TankControlPanel::Instance().ReloadIndicator;
    // Levels the gun, so that the shot flies straight along the turret to the saloon parked 12
    // ahead of it.
    tank.MainGun->SetLocalRotation(kNoRotation);
    const DrivableVehicle& target = game.ParkSaloon(WithY(tank.Tower->PointToWorld(kForward * 12.f), 1.f));
    game.Press(Key::MouseLeft);
    // The shot empties the indicator, which then has to fill again before the wait of 2.1 s runs
    // out.
    EXPECT_LT(indicator.Fill(), 0.1f);
    game.WaitUntil([&] { return !target.Self().IsActive(); }, 1.f);
    game.WaitUntil([&] { return indicator.Fill() >= 1.f; }, 2.1f);

    // Left nose up on a bank, it raises its barrel to the sky's limit, not the turret's, and keeps it where it was
    // aimed.
    look({10.f, 0.f});
    // Kinematic, so that physics does not drop the tank back onto level ground while it is held
    // nose up.
    tank.MainRigidbody().SetKinematic(true);
    tank.Self().SetRotation(Euler(-10.f, EulerAngles(tank.Self().Rotation()).y, 0.f));
    game.Wait(1.f);
    const float heading = EulerAngles(tank.MainGun->Rotation()).y;
    game.Tap("GetOut");
    game.WaitUntil([&] { return game.Player().IsOnFoot(); }, 10.f);
    // Measured in the world, not against the hull. With the turret facing forward, the hull's tilt
    // gives -10 and the gun itself adds just -15 to reach -25.
    EXPECT_NEAR(AngleDifference(0.f, EulerAngles(tank.MainGun->Rotation()).x), -25.f, 0.5f);
    EXPECT_NEAR(AngleDifference(heading, EulerAngles(tank.MainGun->Rotation()).y), 0.f, 0.5f);
}

TEST(CityTank, WreckingOneThatThePlayerHasLeftIsNoCrime) {
    using KavoGame::Character::CharacterController::Faction;
    using KavoGame::Character::CharacterController::FactionsManager;
    Driving game;
    DrivableTank& tank = *game.Park(templates::CityTank(), {4.f, 0.f, 0.f}).As<DrivableTank>();
    game.Take(tank);
    game.GetOut();
    FactionsManager& factions = FactionsManager::Instance();
    // Read after the player has left and before the hit, so that boarding the tank cannot be
    // mistaken for the cost of wrecking it.
    const float standing = factions.GetPlayerRelationsValue(Faction::Police);
    tank.GetVehicleStatus()->OnHit(DamageType::Bullet, game.Player(), 100'000.f, kZero, kZero);
    // The wreck must be there first; otherwise an unchanged standing could simply mean that the
    // tank survived.
    ASSERT_EQ(game.CountOf(tank.GetVehicleStatus()->DestroyReplace.Name()), 1);
    EXPECT_EQ(factions.GetPlayerRelationsValue(Faction::Police), standing);
}

TEST(CityTank, ItsRoadWheelsRollWithTheGround) {
    Driving game;
    DrivableTank& tank = *game.Park(templates::CityTank(), {4.f, 0.f, 0.f}).As<DrivableTank>();
    game.Take(tank);
    game.Hold(Key::W, 3.f);
    const Object& wheel = *tank.RoadWheels.front();
    // The lowest point of the wheel, remembered in the wheel's own space so that it turns with it.
    // On a rolling wheel that point all but rests on the ground for a moment. If the tank moves
    // 0.2 in the frame, it may move less than 0.08, whereas a wheel that slid without turning
    // would carry it the full 0.2.
    const Vec3 foot = wheel.Position() + kDown * tank.RoadWheelRadius;
    const Vec3 onTheRim = wheel.PointToLocal(foot);
    const Vec3 start = tank.Self().Position();
    game.RunFrames();
    EXPECT_LT(Distance(wheel.PointToWorld(onTheRim), foot), 0.4f * Distance(tank.Self().Position(), start));
}

TEST(CityCar, IsThrownByAKickAndDraggedByTheRope) {
    Driving game;
    DrivableVehicle& kicked = game.Park(templates::DrivableCar(vehicles::Car::Saloon), {0.f, 0.f, 2.4f}, 90.f);
    game.WaitUntil([&] { return game.CanTap("SuperKick"); });
    game.Press(Key::V);
    game.Wait(2.f);
    EXPECT_GT(kicked.Self().Position().z, 12.f);
    // Removes the kicked car before the van is parked in the player's sights, so that the rope has
    // one target.
    KavoGame::GlobalComponent::PoolManager::Instance()->ReturnToPool(kicked);

    const DrivableVehicle& van = game.Park(templates::DrivableCar(vehicles::Car::Van), game.InSights(10.f));
    game.Wait(0.5f);
    game.Press(Key::Q);
    game.WaitUntil([&] { return van.Self().Position().z < 7.f; }, 3.f);
}

TEST(CityVehicles, AHundredRidesAlwaysLeaveAPlayerWhoCanWalk) {
    const Template kinds[] = {templates::DrivableCar(vehicles::Car::Saloon), templates::Motorcycle(),
                              templates::Bicycle(), templates::CityTank()};
    Driving game;
    // A fixed seed gives the same hundred rides on each run, and the trace names the one that
    // failed. An extra draw anywhere in the loop changes the rides after it.
    RandomStream chance{1};
    for (int ride = 0; ride < 100; ++ride) {
        const Template& kind = kinds[chance.Range(0, 4)];
        // The upper bound is excluded, giving 0 to 5: the vehicle is wrecked under the rider, the
        // player dies, the vehicle crashes, or it is wrecked after the player has left. Fates 4
        // and 5 are undisturbed rides.
        const int fate = chance.Range(0, 6);
        SCOPED_TRACE(testing::Message() << "ride " << ride << " on " << kind.Name() << " to fate " << fate);
        game.Teleport(kZero);
        DrivableVehicle& vehicle =
            game.Park(kind, {chance.Chance(0.5f) ? 4.f : -4.f, 0.f, 3.f}, chance.Range(0.f, 360.f));
        const bool hasSeat = vehicle.GetVehicleType() == VehicleType::Car || kind == templates::Motorcycle();
        // Gives some rides a driver who has to be dealt with on the way in. The bicycle and the
        // tank are left out.
        if (hasSeat && chance.Chance(0.3f)) game.Seat(Driving::Person::Clerk, vehicle);
        game.Wait(0.2f);
        game.GetIn();
        // The shortest hold may end while the player is still getting in, so the fates can strike
        // in the middle of mounting too.
        game.Hold(Key::W, chance.Range(0.1f, 8.f));

        if (fate == 0) vehicle.GetVehicleStatus()->Die();
        if (fate == 1) game.Player().Die();
        if (fate == 2) Crash(game, vehicle, 20.f);
        // Some fates have already thrown the player out, so the way out is awaited only while a
        // ride goes on.
        game.WaitUntil([&] { return !game.Hub().inVehicle || game.CanTap("GetOut"); });
        if (game.Hub().inVehicle) game.Press(Key::F);
        game.Wait(chance.Range(0.f, 1.f));
        if (fate == 3) vehicle.GetVehicleStatus()->Die();

        game.WaitUntil([&] { return game.Player().IsOnFoot() && game.CanTap("Jump"); }, 20.f);
        // People who might attack are cleared away and health is restored, so that one ride's harm
        // does not decide the next.
        KavoGame::Character::Extras::EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(kZero, kInfinity);
        game.Player().AddHealth(kInfinity);
        game.Wait(1.f);
        ASSERT_TRUE(game.CanWalk());
        ASSERT_TRUE(game.Player().rootModel->IsActive() && game.Player().GetHips());
        // A driver status or a parent left over would tie the player to a vehicle that is already
        // gone.
        ASSERT_FALSE(game.Player().InitiatedDriverStatus || game.Player().Self().Parent());
        // Ends the loop at the first ride that failed a check which does not stop the test by
        // itself.
        ASSERT_FALSE(HasFailure());
    }
}

TEST(CityVehicles, OneOfEachKindWaitsInTheCityAndCanBeDrivenOff) {
    struct Waiting {
        const char* place;
        const char* vehicle;
    };
    for (const auto [place, name] : {Waiting{"Plaza", "SaloonCar(Clone)"},
                                     {"Plaza", "Motorcycle(Clone)"},
                                     {"Park", "Bicycle(Clone)"},
                                     {"Airfield", "CityTank(Clone)"}}) {
        SCOPED_TRACE(name);
        OnFoot game;
        // Without traffic, a vehicle of the wanted name near the place is the waiting one and not
        // one that drives past.
        game.DoWithoutTraffic();
        game.Teleport(city::TheLayout().PlaceNamed(place).position);
        game.Wait(3.f);
        const Object& parked = *FindObjectIf(Search::ActiveOnly, [&, wanted = name](Object& it) {
            return it.Name() == wanted && Distance(it.Position(), game.Position()) < 25.f;
        });
        // Above 0.95 means that it stands within about 18 degrees of upright.
        EXPECT_GT(parked.Up().y, 0.95f);
        // Beside the vehicle, 2.5 to its right, from where F has to start the entry.
        game.Teleport(parked.PointToWorld({2.5f, 0.f, 0.f}));
        game.Wait(0.3f);
        game.Press(Key::F);
        game.WaitUntil([] { return Driving::Hub().inVehicle; }, 5.f);
        const Vec3 start = parked.Position();
        game.Hold(Key::W, 3.5f);
        EXPECT_GT(Distance(parked.Position(), start), 5.f);
    }
}

}  // namespace
