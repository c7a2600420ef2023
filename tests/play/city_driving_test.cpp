/*
 * Drives, steals, damages and floods cars in a small test world and checks the car, its driver and
 * the player after each step. A test builds a Driving game, parks a car from the pool, gets in
 * through Take or GetIn, and then holds keys or sets velocities while frames run. WaitUntil
 * returns the seconds it took, which is how durations are checked. While the player sits in a car,
 * hits meant for him go to InitiatedDriverStatus, which is empty again once he is out. Cars come
 * from a pool, so several tests check that one handed out a second time has kept nothing of its
 * first life.
 */
#include <gtest/gtest.h>

#include "content/layers.h"
#include "content/screens/city/help_offers.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/vehicle_explosion.h"
#include "game/vehicles_traffic/vehicles/car_controller.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"
#include "game/world/map/mini_map.h"
#include "support/driving.h"

namespace {

using namespace engine;
using namespace KavoGame::Vehicle;
using KavoGame::Character::CharacterController::DamageType;
using KavoGame::Character::CharacterController::FactionsManager;
using KavoGame::Character::CharacterController::HitEntity;
using KavoGame::GlobalComponent::PoolManager;
using Person = content::people::Person;

// Deals a plain bullet hit straight to the entity, with no shot fired and with position and
// direction left at zero. Without an owner nobody is named as the one who did it.
void Hit(HitEntity& entity, float damage, Ref<HitEntity> owner = nullptr) {
    entity.OnHit(DamageType::Bullet, owner, damage, kZero, kZero);
}

float DistanceBetween(const Component& a, const Component& b) {
    return Distance(a.Self().Position(), b.Self().Position());
}

TEST(CityCar, ShiftsUpToItsTopSpeedCornersUprightAndBrakes) {
    Driving game;
    // Far back on the z axis, to leave a long straight for reaching the top gear.
    game.Teleport({0.f, 0.f, -220.f});
    DrivableVehicle& car = game.ParkSaloon({3.f, 0.f, -217.f});
    game.Take(car);
    const CarController& controller = *car.controller.As<CarController>();

    game.KeyDown(Key::W);
    game.WaitUntil([&] { return controller.Gear() == 1; });
    for (int gear = 2; gear <= CarController::GearsCount; ++gear)
        EXPECT_GE(game.WaitUntil([&] { return controller.Gear() == gear; }), 1.19f);
    game.Wait(6.f);
    EXPECT_NEAR(car.Speed(), 100.f, 3.f);

    game.KeyDown(Key::D);
    for (int frame = 0; frame < 200; ++frame) {
        game.RunFrames();
        // The y of the up vector is the cosine of the tilt, so 0.98 allows about 11 degrees. It is
        // checked in every frame, since a car that tips and falls back would look fine at the end.
        ASSERT_GT(car.Self().Up().y, 0.98f);
    }
    game.KeyUp(Key::D);
    game.KeyUp(Key::W);
    const Object& taillights = *controller.VehicleSpecific.As<CarSpecific>()->Taillights.front();
    EXPECT_FALSE(taillights.IsActive());
    // The same key first brakes and then reverses. The lights are checked after 0.3 s, while the
    // car still brakes, and the speed after 12 s more, when it runs backwards; Speed() is signed,
    // hence -50.
    game.KeyDown(Key::S);
    game.Wait(0.3f);
    EXPECT_TRUE(taillights.IsActive());
    game.Wait(12.f);
    EXPECT_NEAR(car.Speed(), -50.f, 3.f);
}

TEST(CityCar, EveryModelReachesItsTopSpeedTurnsUprightAndLetsThePlayerOut) {
    for (const content::vehicles::Car model : content::vehicles::kCars) {
        SCOPED_TRACE(NameOf(model));
        // A new game for each model, so that one car cannot stand in the way of the next.
        Driving game;
        game.Teleport({0.f, 0.f, -220.f});
        DrivableVehicle& car = game.Park(content::templates::DrivableCar(model), {3.f, 0.f, -217.f});
        game.Take(car);
        game.KeyDown(Key::W);
        // The goal is 5 below the model's own MaxSpeed, as the models differ and the limit is
        // approached slowly.
        game.WaitUntil([&] { return car.Speed() > car.MaxSpeed - 5.f; }, 30.f);
        game.KeyDown(Key::D);
        for (int frame = 0; frame < 150; ++frame) {
            game.RunFrames();
            ASSERT_GT(car.Self().Up().y, 0.98f);
        }
        game.KeyUp(Key::D);
        game.KeyUp(Key::W);
        game.KeyDown(Key::S);
        // Slow enough for the ordinary way out; at higher speed the player would jump, which
        // another test covers.
        game.WaitUntil([&] { return car.Speed() < 5.f; });
        game.KeyUp(Key::S);
        game.GetOut();
        EXPECT_TRUE(game.CanWalk());
    }
}

TEST(CityCar, BrakesFromTownSpeedWithinSevenMetres) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    game.KeyDown(Key::W);
    // Here the speed comes from the body, in metres per second, and not from car.Speed(), which
    // uses another scale.
    game.WaitUntil([&] { return car.MainRigidbody().Speed() >= 10.f; });
    game.KeyUp(Key::W);
    game.KeyDown(Key::S);
    const Vec3 start = car.Self().Position();
    game.WaitUntil([&] { return car.Speed() <= 0.f; });
    EXPECT_LT(Distance(car.Self().Position(), start), 7.f);
}

TEST(CityCar, APlayerKilledAtTheWheelFallsOutAndStaysDown) {
    Driving game;
    game.Take(game.ParkSaloon());
    const Object& head = *game.Player().Self().FindInTree("head");
    // The height of the head while sitting is the measure for both later checks: below a third of
    // it the player lies on the ground, above it he stands.
    const float seated = head.Position().y;
    Hit(*game.Player().InitiatedDriverStatus, 10'000.f);
    game.Wait(1.f);
    ASSERT_TRUE(game.Player().Dead);
    // Looks at every frame until he is alive again, so that a body which gets up for a moment
    // while dead is noticed.
    for (; game.Player().Dead; game.RunFrames()) ASSERT_LT(head.Position().y, seated / 3.f);
    game.WaitUntil([&] { return game.Player().IsOnFoot() && game.CanTap("Jump"); }, 20.f);
    EXPECT_TRUE(game.CanWalk());
    EXPECT_GT(head.Position().y, seated);
    // While he drove, the map could follow something else; after the revival it has to follow the
    // player again.
    EXPECT_EQ(KavoGame::MiniMap::MiniMap::Instance().Target, Ref{game.Player().Self()});
}

TEST(CityCar, TheSeatsHitBoxStopsHurtingTheCarButKeepsItsOtherListeners) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    // The reference is taken while he sits, because InitiatedDriverStatus no longer leads to the
    // seat after he has got out.
    HitEntity& seat = *game.Player().InitiatedDriverStatus;
    int heard = 0;
    seat.DamageEvent.Add([&](float, Ref<HitEntity>) { ++heard; });
    game.GetOut();
    game.Wait(1.f);
    ASSERT_FALSE(game.Player().InitiatedDriverStatus);

    const float carHealth = car.GetVehicleStatus()->Health.Current;
    // One hit answers both questions: the listener added above must hear it, and the car, which is
    // no longer tied to the seat, must not lose health.
    seat.OnHit(DamageType::Bullet, nullptr, 10.f, kZero, kZero);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(car.GetVehicleStatus()->Health.Current, carHealth);
}

TEST(CityCar, IsLeftWhereItStopsAndCanBeDrivenAgain) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    game.KeyDown(Key::W);
    while (car.Self().Position().z < 200.f) {  // slowly enough to climb out
        // Works the throttle around 45, letting go above it and pressing again below it.
        car.Speed() > 45.f ? game.KeyUp(Key::W) : game.KeyDown(Key::W);
        game.RunFrames();
    }
    // The exit has to cut the drive by itself. If the pressed key still counted, the car would
    // roll off and fail the half metre allowed below.
    game.Press(Key::F);  // with the throttle still down
    game.KeyUp(Key::W);
    const Vec3 left = car.Self().Position();
    // The controller under the car exists while it is being driven, so its removal, 3 s after the
    // key, marks the end of the exit.
    EXPECT_NEAR(game.WaitUntil([&] { return !car.Self().GetInChildren<VehicleController>(); }), 3.f, 0.1f);
    EXPECT_LT(Distance(car.Self().Position(), left), 0.5f);
    EXPECT_LT(DistanceBetween(game.Player(), car), 2.f);
    EXPECT_FALSE(game.CanTap("GetIn"));

    game.Take(car);
    game.Hold(Key::W, 3.f);
    EXPECT_GT(car.Speed(), 20.f);
}

TEST(CityCar, ThePlayerJumpsOutAtSpeed) {
    // The two speeds lie on either side of a threshold. Speed() has a different scale from the
    // velocity: 14 must read 30 or less after the exit, and 16 must read more.
    for (const float speed : {14.f, 16.f}) {
        Driving game;
        DrivableVehicle& car = game.ParkSaloon();
        game.Take(car);
        car.MainRigidbody().SetVelocity(kForward * speed);
        game.GetOut();
        EXPECT_EQ(car.Speed() > 30.f, speed > 15.f);
        game.Wait(0.5f);
        EXPECT_TRUE(game.CanWalk());
        // The camera has to stay with the player; had it followed the car, it would be farther off
        // by now.
        EXPECT_LT(Distance(Camera::Main()->Self().Position(), game.Position()), 8.f);
    }
}

TEST(CityCar, AWallByTheDoorPutsThePlayerOutOnTheOtherSide) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    // The wall stands at x = 1.4, along one side of the car, so a player found beyond x = 4.2 has
    // left by the opposite side.
    CreateObject("Wall", {1.4f, 1.f, 3.f})
        .SetLayer(content::layer::kComplexStaticObject)
        .Add<BoxCollider>(Vec3{0.4f, 2.f, 8.f});
    game.GetOut();
    EXPECT_GT(game.Position().x, 4.2f);
}

TEST(CityCar, ADoorThatCannotBeReachedIsSkippedAfterTenSeconds) {
    OnFoot game{OnFoot::Yard(), RunSettings{.touchControls = true}};  // a yard without paths
    Driving::ParkSaloon();
    game.Wait(1.f);
    game.ExpectCleanLayout();
    game.Tap("GetIn");
    // With no path to the door he cannot walk there, and after 10 s he is put into the car without
    // it. The limit of 11 s lets a missing timeout show up as a failure.
    EXPECT_NEAR(game.WaitUntil([] { return Driving::Hub().inVehicle; }, 11.f), 10.f, 0.2f);
    game.WaitUntil([&] { return game.CanTap("GetOut"); });
    game.Tap("GetOut");
    // Control comes back after most of the clip that plays when the way out is asked for: here the 6 s idle.
    EXPECT_NEAR(game.WaitUntil([&] { return game.Player().IsOnFoot(); }, 5.f), 0.7f * 6.f, 0.1f);
    game.Wait(3.f);
    EXPECT_GT(game.Player().GetHips()->Position().y, 0.9f);  // and it has not sat down again
}

TEST(CityCar, SmokesOffersARepairAndBurnsIfThatIsDeclined) {
    Driving game{content::screens::AddHelpOffers};
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    VehicleStatus& status = *car.GetVehicleStatus();
    // A fixed 100 makes the steps easy to follow: 100 - 30 = 70 smokes a little, 70 - 25 = 45
    // smokes more, and 45 - 30 = 15 brings the offer.
    status.Health.Setup(100.f, 100.f);
    Hit(status, 30.f);
    EXPECT_EQ(status.CurrentSmokeState(), SmokeState::Low);
    Hit(status, 25.f);
    EXPECT_EQ(status.CurrentSmokeState(), SmokeState::Medium);
    Hit(status, 30.f);
    game.Wait(0.5f);
    game.Tap("Watch video");
    // Game time stands still during the video, so the wait ends when the scale is above zero
    // again.
    game.WaitUntil([&] { return time::Scale() > 0.f; }, 40.f);
    EXPECT_EQ(status.Health.Current, 95.f);

    game.Wait(120.f);  // until the next offer
    Hit(status, 70.f);
    game.Wait(0.5f);
    game.Tap("No thanks");
    // The car burns in steps of 10. The hit leaves 95 - 70 = 25, the first step makes it 15, and
    // the 1.2 s below bring it to 5.
    EXPECT_EQ(status.Health.Current, 15.f);
    game.Hold(Key::W, 1.2f);
    EXPECT_EQ(status.Health.Current, 5.f);
    // W was held all that time, so a speed near zero shows that a burning car no longer drives.
    EXPECT_LT(car.Speed(), 1.f);

    game.WaitUntil([&] { return game.Player().Dead; }, 1.f);
    EXPECT_EQ(game.CountOf("SaloonWreck"), 1);
    EXPECT_NEAR(game.WaitUntil([&] { return game.CountOf("SaloonWreck") == 0; }), 5.f, 0.1f);
    game.WaitUntil([&] { return game.CanTap("Jump"); });
    EXPECT_FALSE(game.Player().InitiatedDriverStatus);
    EXPECT_TRUE(game.CanWalk());

    DrivableVehicle& again = game.ParkSaloon(game.Position() + Vec3{3.f, 0.f, 3.f});
    // The pool hands out the same object again, which is why car and status can still be used and
    // why the smoke must have been reset.
    ASSERT_EQ(&again, &car);
    EXPECT_EQ(status.CurrentSmokeState(), SmokeState::None);
    game.Wait(1.f);
    EXPECT_TRUE(car.OnGround);
}

TEST(CityCar, APlayerWhoseTiltedCarExplodedGetsUpStraight) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    // The player sits in the car and leans with it. When the explosion throws him out, the 25
    // degrees must not remain in his own rotation.
    car.Self().SetRotation(Euler(0.f, 0.f, 25.f));
    Hit(*car.GetVehicleStatus(), 10'000.f);
    ASSERT_TRUE(game.Player().Dead);
    game.WaitUntil([&] { return game.Player().IsOnFoot() && game.CanTap("Jump"); }, 20.f);
    EXPECT_GT(Dot(game.Player().Self().Up(), kUp), 0.99f);
    auto& camera = KavoGame::Character::CameraManager::Instance();
    // The camera has to leave its mode for the dead and turn back to the player, or he would get
    // up out of view.
    EXPECT_NE(camera.GetCameraMode(), camera.CameraModeOnDead);
    EXPECT_EQ(camera.CameraTarget, Ref{game.Player().Self()});
    EXPECT_TRUE(game.CanWalk());
}

TEST(CityCar, AnExplosionThatWrecksTheCarBesideItWrecksItOnce) {
    Driving game;
    // Moves the player well away from the two cars, so that the blasts do not reach him.
    game.Teleport({0.f, 0.f, -30.f});
    DrivableVehicle& first = game.ParkSaloon({20.f, 0.f, 0.f});
    DrivableVehicle& second = game.ParkSaloon({22.5f, 0.f, 0.f});
    game.Seat(Person::Clerk, first);
    game.Seat(Person::Clerk, second);
    game.Wait(0.5f);
    // With 1 health left, the blast of the first car is sure to wreck the second.
    second.GetVehicleStatus()->Health.Set(1.f);
    int wrecks = 0;
    for (DrivableVehicle* car : {&first, &second}) car->GetVehicleStatus()->DiedEvent.Add([&] { ++wrecks; });
    Hit(*first.GetVehicleStatus(), 10'000.f);
    game.Wait(1.f);
    // The second explosion happens right beside the first car, which must not die again from it.
    // Counting the events would show that as 3, even if the number of wrecks still looked right.
    EXPECT_EQ(wrecks, 2);
    EXPECT_EQ(game.CountOf("SaloonWreck"), 2);
}

TEST(CityCar, ABlastInsideTheOutlineOfACarStandingAskewHarmsIt) {
    Driving game;
    game.Teleport({0.f, 0.f, -30.f});
    DrivableVehicle& car = game.ParkSaloon({20.f, 0.f, 0.f});
    car.Self().SetRotation(Euler(0.f, 45.f, 0.f));
    game.Wait(0.5f);
    VehicleStatus& status = *car.GetVehicleStatus();
    // These bounds follow the world axes, so around a car turned by 45 degrees they have empty
    // corners that the body does not fill.
    const Bounds outline = status.Self().Get<Collider>()->WorldBounds();
    // In a corner of the outline, beside the body: where a grenade that rolls against the car bursts.
    const Vec3 corner{outline.max.x - 0.1f, outline.Center().y, outline.max.z - 0.1f};
    // The explosion is taken from the pool and set off by hand, which puts it exactly in that
    // corner without a grenade having to roll there.
    const auto blast = PoolManager::Instance()->GetFromPool<VehicleExplosion>(status.Explosion);
    blast->Self().SetPosition(corner);
    blast->Init({}, nullptr);
    EXPECT_GT(status.Health.Max - status.Health.Current, 0.f);
}

TEST(CityCar, AWallHarmsItButAnotherCarHarmsOnlyTheOther) {
    Driving game;
    DrivableVehicle& first = game.ParkSaloon({20.f, 0.f, 0.f});
    DrivableVehicle& second = game.ParkSaloon({20.f, 0.f, 5.f});
    DrivableVehicle& third = game.ParkSaloon({40.f, 0.f, 0.f});
    CreateObject("Wall", {40.f, 2.f, 3.5f})
        .SetLayer(content::layer::kComplexStaticObject)
        .Add<BoxCollider>(Vec3{8.f, 4.f, 1.f});
    // Harm between two cars comes from the figure of the other one: with zero here the first car
    // gets nothing back, while the second is still harmed by the first.
    second.DamagePerSpeed = 0.f;
    game.Wait(0.5f);
    first.MainRigidbody().SetVelocity(kForward * 10.f);
    // The third car hits the wall at the same speed as the first hits the second, so both harms
    // can be held against the same 95.
    third.MainRigidbody().SetVelocity(kForward * 10.f);
    game.Wait(0.5f);
    EXPECT_EQ(game.HarmTo(*first.GetVehicleStatus()), 0.f);
    EXPECT_NEAR(game.HarmTo(*second.GetVehicleStatus()), 95.f, 10.f);
    EXPECT_NEAR(game.HarmTo(*third.GetVehicleStatus()), 95.f, 10.f);
}

TEST(CityCar, StopsForGoodInDeepWater) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    game.Take(car);
    // The player and his seat are both made immortal, so that neither dies before the state of the
    // car has been checked.
    game.Player().Immortal = game.Player().InitiatedDriverStatus->Immortal = true;
    // The box is centred at 0.5 and 1 m high, so the water reaches up to 1 m. It is a trigger,
    // which reports the car without holding it up or pushing it away.
    CreateObject("Flood", {0.f, 0.5f, 0.f})
        .SetLayer(content::layer::kWater)
        .Add<BoxCollider>(Vec3{99.f, 1.f, 99.f})
        .SetTrigger(true);
    game.Hold(Key::W, 3.f);
    EXPECT_TRUE(car.IsOnWater);
    EXPECT_FALSE(car.IsAbleToEnter());
    // The throttle was held for 3 s, so this is a car that does not move, not one that merely has
    // not been started.
    EXPECT_LT(car.MainRigidbody().Speed(), 0.1f);
}

TEST(CityCar, OneThatSankIsHandedOutAgainDry) {
    Driving game;
    CreateObject("Flood", {0.f, 0.5f, 0.f})
        .SetLayer(content::layer::kWater)
        .Add<BoxCollider>(Vec3{20.f, 1.f, 20.f})
        .SetTrigger(true);
    DrivableVehicle& sunk = game.ParkSaloon();
    game.Wait(1.f);
    ASSERT_TRUE(sunk.IsOnWater);

    PoolManager::Instance()->ReturnToPool(sunk);
    // This place is far outside the flood, so water reported here could only be left over from
    // before the car went back to the pool.
    DrivableVehicle& again = game.ParkSaloon({60.f, 0.f, 60.f});
    ASSERT_EQ(&again, &sunk);
    game.Wait(1.f);
    EXPECT_FALSE(again.IsOnWater);
    EXPECT_TRUE(again.IsAbleToEnter());
}

TEST(Carjacking, TheDriverIsDraggedOutAndFights) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon({-2.f, 0.f, 4.f});  // the door is on the far side
    const DummyDriverVehicle& driver = game.Seat(Person::GangRunner, car);
    game.GetIn();
    // Both durations below are measured from this moment: the driver is free after 3 s and the
    // player can drive after 5 s.
    const float seatedAt = time::Now();
    game.WaitForText("Pregunta", 1.f);
    game.Wait(0.1f);
    const auto victim = driver.GetInitedHuman();
    const Vec3 point = car.VehiclePoints.EnterFromPositions[2]->Position();
    // The victim has to appear at the marked point by the door, and not where he sat or at the
    // player's feet.
    EXPECT_LT(Distance(victim->Self().Position(), point), 0.05f);
    EXPECT_LT(FactionsManager::Instance().GetPlayerRelationsValue(Driving::Faction::Police), 0.f);

    // His NPC part stays off while he is dragged out, and its return is the sign that he acts for
    // himself again.
    game.WaitUntil([&] { return victim->Self().Get<Driving::NPC>()->IsEnabled(); });
    EXPECT_NEAR(time::Now() - seatedAt, 3.f, 0.15f);
    EXPECT_FALSE(car.DummyDriver);
    game.WaitUntil([&] { return game.CanTap("GetOut"); });
    EXPECT_NEAR(time::Now() - seatedAt, 5.f, 0.15f);
    // The player sits by now, so the victim's target is the driver status and not the player's own
    // entity.
    EXPECT_EQ(victim->Self().Get<Driving::NPC>()->EnemyTarget(), game.Player().InitiatedDriverStatus);
    game.WaitUntil([&] { return game.HarmTo(game.Player()) > 0.f; }, 20.f);
}

TEST(Carjacking, TheStickCancelsTheWalk) {
    Driving game;
    game.ParkSaloon({4.f, 0.f, 4.f});
    game.WaitUntil([&] { return game.CanTap("GetIn"); });
    game.Press(Key::F);
    ASSERT_TRUE(game.Player().MoveToCar);
    // A movement key pressed on the way to the door calls the walk off. The 3 s that follow give a
    // walk that went on regardless time to end in the car.
    game.Press(Key::S);
    game.Wait(3.f);
    EXPECT_FALSE(game.Hub().inVehicle);
}

TEST(Carjacking, ADriverShotThroughTheWindowSlumpsAndIsPushedOut) {
    Driving game;
    game.Wield(Driving::Name::Glock, 3);
    DrivableVehicle& car =
        game.Park(content::templates::DrivableCar(content::vehicles::Car::Taxi), {0.f, 0.f, 3.5f}, 270.f);
    const DummyDriverVehicle& driver = game.Seat(Person::Clerk, car);
    game.KeyDown(Key::MouseRight);
    game.Wait(0.5f);
    // Fires at the driver's own status, half a second apart, until he is dead. The limit of 40
    // stops the loop if he cannot be hit, and the assertion after it reports that.
    for (int shot = 0; shot < 40 && !driver.DriverDead; ++shot) {
        game.Gun().Attack(game.Player(), Ref<HitEntity>{driver.DriverVehicleStatus});
        game.Wait(0.5f);
    }
    game.KeyUp(Key::MouseRight);
    ASSERT_TRUE(driver.DriverDead);
    game.GetIn();
    const auto corpse = driver.GetInitedHuman();
    EXPECT_NEAR(game.WaitUntil([&] { return corpse->IsInPool(); }), 1.7f, 0.1f);
}

TEST(Carjacking, AVehiclePooledMeanwhileLeavesNobodyFrozen) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon();
    DummyDriverVehicle& driver = game.Seat(Person::Clerk, car);
    // Starts the exit by hand. It takes about 3 s, so after the 1 s below the driver is still in
    // the middle of it when the car goes back to the pool.
    driver.InitOutOfVehicle(false, nullptr, false);
    const auto npc = driver.GetInitedHuman();
    game.Wait(1.f);
    PoolManager::Instance()->ReturnToPool(car);
    // If he remained under the car he would vanish and return with it, and a body left kinematic
    // would hang motionless at its next use.
    EXPECT_FALSE(npc->Self().IsInside(car.Self()));
    EXPECT_TRUE(npc->IsInPool());
    EXPECT_FALSE(npc->MainRigidbody()->IsKinematic());
    EXPECT_EQ(game.CountOf("DriverStatus") + game.CountOf("ClerkSeated"), 0);
}

TEST(Carjacking, WithNoMotoristLeftInThePoolTheDriverIsGoneAndThePlayerDrives) {
    Driving game;
    DrivableVehicle& car = game.ParkSaloon({-2.f, 0.f, 4.f});
    DummyDriverVehicle& driver = game.Seat(Person::GangRunner, car);
    // Empties the pool by taking people out and switching them off until it has none to give, so
    // that no body is left for the driver to turn into.
    PoolManager& pool = *PoolManager::Instance();
    while (const Ref<Object> taken = pool.GetFromPool(driver.DriverNPC)) taken->SetActive(false);

    game.GetIn();
    EXPECT_FALSE(driver.GetInitedHuman());
    // The seat must be cleared even though nobody could be put on the road, or the player could
    // not take the wheel.
    EXPECT_FALSE(car.DummyDriver);
    game.WaitUntil([&] { return game.CanTap("GetOut"); });
    EXPECT_EQ(game.Hub().LastDrivableVehicle, Ref{car});
}

TEST(PoliceCar, FlashesUntilItsDriverHasGotOut) {
    Driving game;
    DrivableVehicle& car = game.Park(content::templates::DrivableCar(content::vehicles::Car::Police), {20.f, 0.f, 0.f});
    DummyDriverVehicle& driver = game.Seat(Person::Policeman, car);
    const Object& red = *car.Self().FindChild("RedLight");
    const Object& blue = *car.Self().FindChild("BlueLight");
    game.WaitUntil([&] { return blue.IsActive(); });
    // From the moment blue is on, red alone must follow half a second later, which shows that the
    // two take turns.
    EXPECT_NEAR(game.WaitUntil([&] { return red.IsActive() && !blue.IsActive(); }), 0.5f, 0.05f);

    car.OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    driver.InitOutOfVehicle(false, nullptr, false);
    // While the driver is climbing out the car accepts nobody. The exit takes 3 s, so after 3.1 s
    // the lights must be off and the car free.
    EXPECT_FALSE(car.IsAbleToEnter());
    game.Wait(3.1f);
    EXPECT_FALSE(red.IsActive() || blue.IsActive());
    EXPECT_TRUE(car.IsAbleToEnter() && car.SimpleModel->IsActive());
}

}  // namespace
