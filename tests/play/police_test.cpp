/*
 * Sends police cars after a player in the city and checks the chase, the arrival and the clearing
 * up. A bad enough relation to the police puts cars on the road, each steered by an Autopilot;
 * near the player it sets DriverExit and the officer gets out. The traffic keeps a count of
 * police, called slots here, which must drop once for each officer who dies or is left behind,
 * whatever becomes of his car. The Police fixture starts with one car already under way, while the
 * PoliceChase tests set up traffic of their own.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/layers.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/wheel.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/police_siren.h"
#include "support/in_traffic.h"

using namespace engine;
using content::city::TheLayout;
using KavoGame::Character::CharacterController::Human;
using KavoGame::GlobalComponent::PoolManager;
using KavoGame::Vehicle::Autopilot;
using KavoGame::Vehicle::PoliceSiren;

namespace {

/// One police car on its way to the player, who stands on an avenue two corners away.
class Police : public testing::Test {
protected:
    // Runs while the fixture's members are being initialised, so it may use the game but neither
    // the autopilot nor the car, which come after it.
    Autopilot& CallThePolice() {
        game.Teleport({45.f, 0.f, -10.f});
        game.SetPoliceRelation(-4.f);
        Autopilot& first = game.First<Autopilot>();
        Body& body = game.CarOf(first).MainRigidbody();
        body.Self().SetPositionAndRotation({-45.f, 0.f, -90.f}, kNoRotation);
        // The car keeps the speed it had and only gets a new direction, so that it arrives on the
        // avenue already driving.
        body.SetVelocity(kForward * body.Speed());
        return first;
    }

    // Waits for DriverExit first, as there is an officer to hand out only after that. A car that
    // does not arrive within 60 s fails the test here.
    Human& WaitForOfficer() {
        game.WaitUntil([&] { return autopilot.DriverExit; }, 60.f);
        return *car.DummyDriver->GetInitedHuman();
    }

    static int Slots() { return InTraffic::Traffic().CurrentCopsVehicleCount(); }

    // The order of these three is needed: finding the autopilot uses the game, and finding the car
    // uses the autopilot.
    InTraffic game{1, 0};
    Autopilot& autopilot = CallThePolice();
    InTraffic::DrivableVehicle& car = game.CarOf(autopilot);
};

TEST(PoliceChase, TwoStarsBringTwoCarsWhoseLightsAlternate) {
    InTraffic game{5, 0};
    game.SetPoliceRelation(-8.f);
    // Waits until the road is full, so that two is the final number of police cars and not a count
    // on the way up.
    game.WaitUntil([&] { return game.Traffic().CurrentVehicleCount() == 5; });
    EXPECT_EQ(game.All<Autopilot>().size(), 2u);

    const PoliceSiren& siren = *game.All<PoliceSiren>().front();
    game.Teleport(siren.Self().PointToWorld(kBack * 40.f));  // so that it stays in range
    game.WaitUntil([&] { return siren.BlueLight->IsActive(); });
    game.WaitUntil([&] { return siren.RedLight->IsActive(); });
    // The first two waits may begin in the middle of a phase. This one starts just as the red
    // light comes on, so it measures one whole phase of half a second.
    EXPECT_NEAR(game.WaitUntil([&] { return siren.BlueLight->IsActive(); }), 0.5f, 0.03f);
}

TEST(PoliceChase, AfterMinutesOfCrimesTheCountsAreTrueAndTheStreetsAreFull) {
    InTraffic game{5, 5};
    EXPECT_EQ(game.Roam(4), 0);
    game.SetPoliceRelation(0.f);
    // With the relation mended, two stays in far places leave the remaining officers behind, and
    // each of them has to give up his slot.
    for (const char* place : {"Runway", "Lighthouse"}) {
        game.Teleport(TheLayout().PlaceNamed(place).position);
        game.Wait(15.f);
    }
    EXPECT_EQ(game.Traffic().CurrentCopsVehicleCount(), 0);
    game.Teleport(TheLayout().PlaceNamed("Plaza").position);
    game.WaitUntil([&] { return game.All<InTraffic::TrafficDriver>().size() == 5; });
}

TEST(PoliceChase, CarsFindThePlayerAllOverTheCity) {
    InTraffic game{0, 0};
    for (const char* place : {"Market", "Park", "Freight Yard", "Beach", "Old Town", "Garden Lane"}) {
        game.Teleport(TheLayout().PlaceNamed(place).position);
        // Clears away the cars of the last place, or one whose driver is already out would pass
        // for an arrival at this one.
        game.DoWithoutTraffic();
        game.Wait(2.5f);
        // The game was started with no vehicles allowed, so the limit has to be raised before the
        // police can come.
        game.Traffic().MaxCountVehicles = 2;
        game.SetPoliceRelation(-20.f);
        SCOPED_TRACE(place);
        game.WaitUntil([&] { return std::ranges::any_of(game.All<Autopilot>(), &Autopilot::DriverExit); }, 50.f);
    }
}

TEST_F(Police, TheOfficerGetsOutNearAStandingPlayerAndHisDeathFreesTheSlot) {
    Human& officer = WaitForOfficer();
    const Vec3 parked = car.Self().Position();
    EXPECT_LT(Distance(parked, game.Position()), 20.f);
    const SoundSource& siren = *car.Self().Get<PoliceSiren>()->SirenAudioSource;
    EXPECT_TRUE(siren.IsPlaying());

    game.Wait(6.f);
    EXPECT_FALSE(siren.IsPlaying());
    EXPECT_LT(Distance(car.Self().Position(), parked), 0.5f);
    // The officer is out and alive, so his slot stays taken although the car is parked and silent.
    EXPECT_EQ(Slots(), 1);
    officer.Die();
    EXPECT_EQ(Slots(), 0);
    PoolManager::Instance()->ReturnToPool(car);
    // Pooling the car after the death must not free the slot a second time, which would bring the
    // count to -1.
    EXPECT_EQ(Slots(), 0);
}

TEST_F(Police, AnOfficerKilledAtTheWheelFreesHisSlotOnce) {
    game.Wait(1.f);
    car.DummyDriver->DriverVehicleStatus->Die();
    EXPECT_EQ(Slots(), 0);
    // Nobody drives any more, and the car has these seconds to roll to a stop.
    game.Wait(4.f);
    EXPECT_LT(car.MainRigidbody().Speed(), 0.1f);
    PoolManager::Instance()->ReturnToPool(car);
    EXPECT_EQ(Slots(), 0);
}

TEST_F(Police, AnOfficerKeepsHisSlotWithoutHisCarUntilHeIsLeftBehind) {
    WaitForOfficer();
    game.Wait(4.f);
    PoolManager::Instance()->ReturnToPool(car);
    // The slot goes with the officer and not with the car, so it survives the car's return to the
    // pool.
    EXPECT_EQ(Slots(), 1);
    game.Teleport(TheLayout().PlaceNamed("Airfield").position);
    game.WaitUntil([] { return Slots() == 0; }, 15.f);
}

TEST_F(Police, AParkedCarIsPooledOnceThePlayerIsFarAway) {
    WaitForOfficer();
    game.Teleport(TheLayout().PlaceNamed("Airfield").position);
    game.WaitUntil([&] { return game.Traffic().CurrentVehicleCount() == 0 && Slots() == 0; }, 15.f);
    game.Wait(15.f);
    // Zero was reached above; after another 15 s the count must have moved neither below nor above
    // it.
    EXPECT_EQ(Slots(), 0);
}

TEST_F(Police, ACarThatThePlayerTakesFromItsOfficerChasesNoMore) {
    car.ExitLeftMinDistance = 1000.f;  // there is always something within that, so that he stays in
    game.TakeOver(car);
    game.Wait(6.f);
    EXPECT_FALSE(autopilot.IsWorking());
    EXPECT_LT(car.MainRigidbody().Speed(), 0.5f);
    EXPECT_TRUE(game.AreCountsTrue());
}

TEST_F(Police, AStuckCarReversesForTwoSecondsGoesForwardForOneAndNextTimeTakesTheOtherLock) {
    car.MainRigidbody().SetVelocity(kZero);
    // A kinematic body is not moved by the forces of its wheels, so the car stays stuck whatever
    // the autopilot tries.
    car.MainRigidbody().SetKinematic(true);
    EXPECT_NEAR(game.WaitUntil([&] { return autopilot.IsStacked(); }), 3.f, 0.1f);
    const Wheel& wheel = *car.WheelColliders().front();
    EXPECT_LT(wheel.MotorTorque(), 0.f);
    const float lock = wheel.SteerAngle();
    EXPECT_NEAR(game.WaitUntil([&] { return wheel.MotorTorque() > 0.f; }), 2.f, 0.1f);
    // Reversing on one lock and going forward on the other turns the car the same way round, so
    // the two moves add up.
    EXPECT_EQ(wheel.SteerAngle(), -lock);
    EXPECT_NEAR(game.WaitUntil([&] { return !autopilot.IsStacked(); }), 1.f, 0.1f);

    EXPECT_NEAR(game.WaitUntil([&] { return autopilot.IsStacked(); }), 3.f, 0.1f);
    EXPECT_LT(wheel.MotorTorque(), 0.f);
    // The first attempt reversed on `lock` and went forward on `-lock`; the second reverses on
    // `-lock`.
    EXPECT_EQ(wheel.SteerAngle(), -lock) << "it wants to go the same way, and tries the other side";
}

TEST_F(Police, ACarPinnedByATreeOnTheSidewalkGetsFreeAndComes) {
    game.Teleport(TheLayout().PlaceNamed("Old Town").position);
    // On the sidewalk between a wall and a tree by the kerb, and facing away from its way to the player
    car.Self().SetPositionAndRotation({-155.7f, content::city::kGroundLevel, -54.1f},
                                      LookRotation({-0.98f, 0.f, 0.18f}));
    car.MainRigidbody().SetVelocity(kZero);
    const auto isTree = [](Ref<Collider> collider) { return collider->Self().Name() == "Tree"; };
    // Makes sure that the tree is where the test needs it, so that a change to the city fails here
    // and not as an easy escape.
    ASSERT_TRUE(std::ranges::any_of(physics::CollidersInSphere(car.Self().Position(), 2.f), isTree));
    WaitForOfficer();
}

TEST_F(Police, ItsEngineIsHeardWhileItChasesAndFallsSilentInThePool) {
    const SoundSource& engine = *autopilot.Self().Get<SoundSource>();
    EXPECT_TRUE(engine.IsPlaying());
    EXPECT_TRUE(engine.Clip());
    KavoGame::GlobalComponent::PoolManager::Instance()->ReturnToPool(car);
    // The source outlives the return to the pool, and losing its clip shows that the engine was
    // really let go.
    EXPECT_FALSE(engine.Clip());
}

TEST_F(Police, ItsSensorsGrowWithItsSpeed) {
    car.Self().SetPositionAndRotation({47.f, 0.1f, -150.f}, kNoRotation);
    for (int step = 0; step < 30; ++step) {
        // Set again before every frame, so that neither friction nor the autopilot can change the
        // speed while the sensors adapt.
        car.MainRigidbody().SetVelocity(kForward * 20.f);
        game.RunFrames();
    }
    for (const auto& [name, length] : {std::pair{"Front", 24.f}, {"Left", 12.f}, {"RightBlocking", 15.f}})
        EXPECT_NEAR(autopilot.Triggers->FindChild(name)->Get<BoxCollider>()->Size().z, length, 0.5f) << name;
}

TEST_F(Police, ACarInTheSeaStopsForGood) {
    const Vec3 quay = TheLayout().PlaceNamed("Seawall").position;
    game.Teleport(quay);
    // Goes 45 m further out from the city's origin: a quay at (300, 0, 0) would put the car at
    // (345, 0, 0).
    car.Self().SetPosition(quay + Normalized(Flat(quay)) * 45.f);
    game.WaitUntil([&] { return !autopilot.IsWorking(); });
    game.Wait(2.f);
    for (const Ref<Wheel> wheel : car.WheelColliders()) EXPECT_EQ(wheel->MotorTorque(), 0.f);
}

TEST_F(Police, ATourGoesRoundItsWaypointsFromTheNearest) {
    game.Teleport(TheLayout().PlaceNamed("Plaza").position);
    std::vector<Ref<Object>> tour;
    for (const Vec2& corner : {Vec2{-45.f, -45.f}, {45.f, -45.f}, {45.f, 45.f}, {-45.f, 45.f}})
        tour.emplace_back(CreateObject("Waypoint", content::city::AtHeight(corner, 0.f)));
    // From z = 10 on the line x = 45 the corner at z = 45 is 35 m away and the one at z = -45 is
    // 55 m away, so the tour starts at index 2.
    car.Self().SetPositionAndRotation({45.f, 0.1f, 10.f}, kNoRotation);
    car.MainRigidbody().SetVelocity(kZero);
    autopilot.InitWaypointTour(tour, car.MainRigidbody());

    // After index 3 it wraps round to 0 and ends where it began, which covers the whole round.
    for (const std::size_t next : {2, 3, 0, 1, 2})
        game.WaitUntil([&] { return Distance(car.Self().Position(), tour[next]->Position()) < 10.f; }, 40.f);
}

}  // namespace
