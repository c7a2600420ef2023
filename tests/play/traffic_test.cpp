#include "content/traffic/traffic.h"

#include <map>

#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/vehicles_traffic/lights/traffic_light.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"
#include "game/world/props/object_respawner.h"
#include "support/in_traffic.h"

using namespace engine;
using namespace KavoGame::Traffic;
using content::city::TheLayout;
using KavoGame::Enemy::DummyNPC;
using KavoGame::GlobalComponent::ObjectRespawner;

namespace {

bool HearsHorn() {
    const std::vector<std::string> heard = audio::AudibleClips();
    return std::ranges::any_of(content::Takes(content::Sound::Horn),
                               [&](const auto& clip) { return std::ranges::count(heard, clip->Name()) > 0; });
}

/// Metres to the right of the middle of its street, unless it is in or near a junction.
std::optional<float> DistanceToTheRight(const Object& car) {
    for (const content::city::Street& street : TheLayout().streets) {
        const Vec3 middle = content::city::AtHeight(street.roadway.Center());
        const Vec3 along = street.roadway.Size().x > street.roadway.Size().y ? kRight : kForward;
        const Vec3 heading = along * Sign(Dot(along, car.Forward()));
        const float aside = Dot(car.Position() - middle, Cross(kUp, heading));
        if (std::abs(Dot(car.Position() - middle, along)) < 20.f && std::abs(aside) < 15.f) return aside;
    }
    return {};
}

/// The light at whose line the car's front is, within `metres`, if any.
Ref<TrafficLight> LightAhead(const TrafficDriver& driver, float metres) {
    for (const Ref<Object> signal : FindObject("Traffic Lights")->Children()) {
        const Vec3 front = signal->PointToLocal(driver.Self().Position());
        const bool facesIt = Dot(signal->Forward(), driver.Self().Forward()) < -0.9f;
        if (facesIt && front.x > 0.f && front.x < 7.f && front.z > -1.f && front.z < metres)
            return signal->Get<TrafficLight>();
    }
    return nullptr;
}

/// Brings the player, and with it the active sectors, to the side of the road.
void StandBeside(InTraffic& game, const Object& car) {
    game.Teleport(car.Position() + car.Right() * 9.f + kUp * 0.2f);
}

/// The point of the road graph nearest to `where`, of those that can be reached from `start`.
RoadPoint& RoadPointNear(RoadPoint& start, Vec3 where) {
    std::vector<RoadPoint*> reached{&start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (int slot = 0; slot < reached[next]->LinkCount(); ++slot) {
            RoadPoint* neighbour = &reached[next]->Neighbour(slot);
            if (std::ranges::count(reached, neighbour) == 0) reached.push_back(neighbour);
        }
    }
    return **std::ranges::min_element(reached, {},
                                      [&](const RoadPoint* point) { return Distance(point->Point, where); });
}

TEST(Traffic, ForFiveMinutesCarsKeepRightStopAtRedAndAreReplacedAsThePlayerTravels) {
    InTraffic game{5, 5};
    game.WaitUntil([&] { return game.Traffic().CurrentVehicleCount() > 0; });
    ASSERT_EQ(game.All<TrafficDriver>().size(), 5u);
    ASSERT_EQ(game.All<TrafficPedestrtian>().size(), 5u);
    for (const Ref<Object> mover : game.Traffic().Self().Children()) {
        constexpr float kFromPointToLane = 8.f;
        if (!mover->Source()) continue;
        EXPECT_GT(Distance(mover->Position(), Camera::Main()->Self().Position()), 100.f - kFromPointToLane);
    }

    // A new car that sets off behind another takes on that one's speed, and only then slows to its own.
    constexpr int kSecondsToJoin = 2;
    // The sample from which each driver has been at every one, with the car that it drove: both come from pools, and
    // may be handed out again between two samples.
    std::map<const TrafficDriver*, std::pair<const Object*, int>> onTheRoadSince;
    int samples = 0, moving = 0, waitingAtRed = 0, atCruiseSpeed = 0, now = 0;
    for (const char* place : {"Plaza", "Market", "Park", "Freight Yard", "Hospital"}) {
        game.Teleport(TheLayout().PlaceNamed(place).position);
        for (int second = 0; second < 60; ++second) {
            game.Wait(1.f);
            ++now;
            ASSERT_TRUE(game.AreCountsTrue());
            std::map<const TrafficDriver*, std::pair<const Object*, int>> seen;
            for (const Ref<TrafficDriver> driver : game.All<TrafficDriver>()) {
                const InTraffic::DrivableVehicle& car = game.CarOf(*driver);
                const auto since = onTheRoadSince.find(&*driver);
                const bool isNew = since == onTheRoadSince.end() || since->second.first != &car.Self();
                const int joined = isNew ? now : since->second.second;
                seen[&*driver] = {&car.Self(), joined};
                ASSERT_NEAR(driver->CruiseVel() / car.MaxSpeed, 0.445f, 0.2451f);
                if (now - joined >= kSecondsToJoin) {
                    ASSERT_LT(car.Speed(), driver->CruiseVel() + 2.f);
                }
                ASSERT_NEAR(DistanceToTheRight(car.Self()).value_or(3.f), 3.f, 2.6f) << car.Self().Name();
                const Ref<TrafficLight> light = LightAhead(*driver, 4.f);
                waitingAtRed += light && light->CurrentColor() == TrafficLightColor::Red && car.Speed() < 1.f;
                atCruiseSpeed += car.Speed() > driver->CruiseVel() - 2.f;
                moving += car.Speed() > 3.f;
                ++samples;
            }
            onTheRoadSince = std::move(seen);
        }
        for (const Ref<TrafficDriver> driver : game.All<TrafficDriver>())
            EXPECT_LT(Distance(driver->Self().Position(), game.Position()), 450.f);
    }
    EXPECT_GT(samples, 300 * 4);
    EXPECT_GT(moving, samples * 7 / 10);
    EXPECT_GT(atCruiseSpeed, samples / 10);
    EXPECT_GT(waitingAtRed, 20);
}

TEST(Traffic, ACarWaitsOutARedLightAndTheCrossingStreetHasGreenMeanwhile) {
    InTraffic game{10, 0};
    Ref<TrafficDriver> waiting;
    Ref<TrafficLight> light;
    game.WaitUntil(
        [&] {
            return std::ranges::any_of(game.All<TrafficDriver>(), [&](Ref<TrafficDriver> driver) {
                waiting = driver;
                light = LightAhead(*driver, 4.f);
                return light && light->CurrentColor() == TrafficLightColor::Red && game.CarOf(*driver).Speed() < 1.f;
            });
        },
        120.f);
    for (const Ref<TrafficLight> other : FindComponents<TrafficLight>()) {
        if (Distance(other->Self().Position(), light->Self().Position()) > 35.f) continue;
        const bool crosses = std::abs(Dot(other->Self().Forward(), light->Self().Forward())) < 0.5f;
        EXPECT_EQ(other->CurrentColor(), crosses ? TrafficLightColor::Green : TrafficLightColor::Red);
    }

    game.WaitUntil([&] { return light->CurrentColor() == TrafficLightColor::Green; }, 12.1f);
    EXPECT_EQ(LightAhead(*waiting, 4.f), light);
    game.WaitUntil([&] { return !LightAhead(*waiting, 4.f); }, 6.f);
}

TEST(Traffic, ACarStopsForThePlayerHonksAfterThreeSecondsAndDrivesOn) {
    InTraffic game{1, 0};
    FindObject("Traffic Lights")->SetActive(false);  // so that only the player can hold it up
    const TrafficDriver& driver = game.First<TrafficDriver>();
    const InTraffic::DrivableVehicle& car = game.CarOf(driver);
    game.Wait(1.5f);  // for it to get up to speed
    game.WaitUntil([&] { return DistanceToTheRight(car.Self()) && car.Speed() > 15.f; }, 40.f);
    game.Teleport(car.Self().PointToWorld(kForward * (6.f + car.Speed() / 3.f)));
    const Vec3 stood = game.Position();

    float blockedFor = 0.f;
    game.WaitUntil(
        [&] {
            blockedFor = driver.IsRoadBlocked() ? blockedFor + 0.02f : 0.f;
            return HearsHorn();
        },
        20.f);
    EXPECT_NEAR(blockedFor, 3.f, 0.1f);
    EXPECT_LT(std::abs(car.Speed()), 1.f);
    EXPECT_LT(Distance(game.Position(), stood), 0.2f);

    StandBeside(game, car.Self());
    game.WaitUntil([&] { return car.Speed() > 10.f; }, 5.f);
}

TEST(Traffic, OfTwoCarsThatWaitForEachOtherInAJunctionTheOneTurningAcrossTheOtherDrivesOnFirst) {
    InTraffic game{2, 0};
    FindObject("Traffic Lights")->SetActive(false);  // so that only the two can hold each other up
    const content::city::Junction& crossing =
        *std::ranges::find_if(TheLayout().junctions, [](const auto& junction) { return junction.arms.size() == 4; });
    game.Teleport(content::city::AtHeight({crossing.roadway.min.x - 2.f, crossing.roadway.max.y + 2.f}));
    game.WaitUntil([&] { return game.All<TrafficDriver>().size() == 2; });
    game.Traffic().ChangeTrafficDensity(0.f);
    game.Wait(1.5f);  // for the speeds that they start at

    RoadPoint& middle = RoadPointNear(*game.All<TrafficDriver>()[0]->CurrentRoute().toPoint, crossing.center);
    const auto armTowards = [&](Vec3 way) -> RoadPoint& {
        RoadPoint* arm = &middle.Neighbour(0);
        for (int slot = 1; slot < middle.LinkCount(); ++slot) {
            if (Dot(middle.Neighbour(slot).Point - arm->Point, way) > 0.f) arm = &middle.Neighbour(slot);
        }
        return *arm;
    };
    // Nose to nose, as they come to stand in town: one that came from the east turns south across the lane of one that
    // came from the west.
    struct Placing {
        TrafficDriver& driver;
        RoadPoint& bound;
        Vec3 trigger;  // where its trigger begins, from the middle of the junction
        Vec3 heading;
    };
    const std::vector<Ref<TrafficDriver>> drivers = game.All<TrafficDriver>();
    const Placing placings[] = {{*drivers[0], armTowards(kBack), {1.2f, 0.f, -1.4f}, {-0.88f, 0.f, -0.48f}},
                                {*drivers[1], armTowards(kRight), {-0.9f, 0.f, -1.9f}, kRight}};
    for (const Placing& placing : placings) {
        InTraffic::DrivableVehicle& car = game.CarOf(placing.driver);
        placing.driver.Init(car.MainRigidbody(), *car.VehiclePoints.TrafficDriverPosition, middle, placing.bound, 1);
    }
    const auto place = [&] {
        for (const Placing& placing : placings) {
            InTraffic::DrivableVehicle& car = game.CarOf(placing.driver);
            const Quat rotation = LookRotation(Normalized(placing.heading));
            Vec3 position =
                middle.Point + placing.trigger - rotation * car.Self().PointToLocal(placing.driver.Self().Position());
            position.y = middle.Point.y + TrafficManager::LinePointUpShift;
            car.Self().SetPositionAndRotation(position, rotation);
            car.MainRigidbody().SetVelocity(kZero);
            car.MainRigidbody().SetAngularVelocity(kZero);
        }
    };
    float held = 0.f;
    game.WaitUntil([&] { return place(), (held += time::Delta()) > 1.2f; });  // past the look ahead of a new car
    game.Wait(0.1f);
    ASSERT_TRUE(placings[1].driver.IsRoadBlocked());

    // The one turning away squeezes past, which the other could not do, and the other drives on after it.
    const Object& turning = game.CarOf(placings[0].driver).Self();
    const Object& straight = game.CarOf(placings[1].driver).Self();
    const Vec3 waited = straight.Position();
    game.WaitUntil([&] { return turning.Position().z < middle.Point.z - 8.f; }, 15.f);
    EXPECT_LT(Dot(straight.Position() - waited, kRight), 1.f);
    game.WaitUntil([&] { return straight.Position().x > middle.Point.x + 8.f; }, 10.f);
}

TEST(Traffic, ANewCarWithNothingAheadStartsAtItsCruiseSpeedEvenBeforeASlowerPoint) {
    InTraffic game{1, 0};
    FindObject("Traffic Lights")->SetActive(false);  // without stop boxes
    const TrafficDriver& driver = game.First<TrafficDriver>();
    const InTraffic::DrivableVehicle& car = game.CarOf(driver);
    driver.CurrentRoute().toPoint->SpeedLimit = 5.f;
    // The look ahead ends after a second: the speed then leaps from a crawl to the one that it starts at.
    float before = car.Speed();
    game.WaitUntil([&] { return car.Speed() - std::exchange(before, car.Speed()) > 5.f; }, 1.5f);
    EXPECT_NEAR(car.Speed(), driver.CruiseVel(), 1.5f);
}

TEST(Traffic, ACarWhoseDriverIsShotCoastsToAStopAndNoLongerCounts) {
    InTraffic game{1, 0};
    InTraffic::DrivableVehicle& car = game.CarOf(game.First<TrafficDriver>());
    game.WaitUntil([&] { return DistanceToTheRight(car.Self()) && car.Speed() > 15.f; }, 40.f);
    StandBeside(game, car.Self());
    car.DummyDriver->DriverVehicleStatus->Die();
    game.Wait(0.2f);
    EXPECT_GT(car.Speed(), 10.f);
    EXPECT_EQ(game.Traffic().CurrentVehicleCount(), 0);
    game.WaitUntil([&] { return car.MainRigidbody().Speed() < 0.1f; }, 90.f);
}

TEST(Traffic, ACarThatExplodedUnderThePlayerDrivesAgainAsTraffic) {
    InTraffic game{1, 0};
    const TrafficDriver& driver = game.First<TrafficDriver>();
    InTraffic::DrivableVehicle& car = game.CarOf(driver);
    game.TakeOver(car);
    EXPECT_EQ(game.Traffic().CurrentVehicleCount(), 0);

    game.Traffic().VehiclesPrefab = {car.Self().Source()};
    // Nor may a parked car of its model come back meanwhile, which would take it from the pool first. The pool hands
    // out the car that came back last, so those parked now go back before the wreck does.
    for (const Ref<InTraffic::DrivableVehicle> parked :
         FindComponents<InTraffic::DrivableVehicle>(Search::InactiveToo)) {
        if (&*parked != &car && parked->Self().Source().Name() == car.Self().Source().Name())
            KavoGame::GlobalComponent::PoolManager::Instance()->ReturnToPool(*parked);
    }
    for (const Ref<ObjectRespawner> parking : FindComponents<ObjectRespawner>(Search::InactiveToo)) {
        if (parking->ObjectTemplate.Name() == car.Self().Source().Name()) Destroy(parking);
    }
    car.GetVehicleStatus()->Die();
    game.Traffic().MaxCountVehicles = 1;
    ASSERT_EQ(&game.CarOf(game.First<TrafficDriver>()), &car);
    const Vec3 start = car.Self().Position();
    game.WaitUntil([&] { return Distance(car.Self().Position(), start) > 25.f; }, 25.f);
    EXPECT_TRUE(car.OnGround);
}

TEST(Traffic, AnOverturnedCarGivesUpItsPlaceWhenThePlayerLeaves) {
    InTraffic game{1, 0};
    Object& car = game.CarOf(game.First<TrafficDriver>()).Self();
    game.Wait(1.5f);  // for the speed that it starts at, which would throw it off its roof
    car.SetPositionAndRotation(game.Position() + Vec3{0.f, 2.5f, -25.f}, Euler(0.f, 0.f, 180.f));
    Body& body = car.Get<InTraffic::DrivableVehicle>()->MainRigidbody();
    body.SetVelocity(kZero);
    body.SetAngularVelocity(kZero);
    game.Wait(3.f);
    ASSERT_FALSE(car.Get<InTraffic::DrivableVehicle>()->OnGround);
    game.Teleport(TheLayout().PlaceNamed("Airfield").position);
    game.WaitUntil([&] { return game.Traffic().CurrentVehicleCount() == 0; }, 4.f);
}

TEST(Walkers, ABlockedOneTurnsBackAndOneThatIsHitNoLongerCounts) {
    InTraffic game{0, 1};
    const TrafficPedestrtian& walker = game.First<TrafficPedestrtian>();
    DummyNPC& pedestrian = *walker.Self().GetInParents<DummyNPC>();
    // Under way along a street, so that nothing has held it yet, and the player stands in its path.
    Vec3 heading = kZero;
    float walked = 0.f;
    game.WaitUntil(
        [&] {
            const Vec3 facing = pedestrian.Self().Forward();
            walked = pedestrian.IsMoving() && glm::dot(facing, heading) > 0.999f ? walked + time::Delta() : 0.f;
            if (walked == 0.f) heading = facing;
            return walked > 1.f && Distance(walker.CurrentRoute().toPoint->Point, walker.Self().Position()) > 8.f;
        },
        60.f);
    const Route way = walker.CurrentRoute();
    game.Teleport(pedestrian.Self().PointToWorld(kForward * 3.f));

    game.WaitUntil([&] { return !pedestrian.IsMoving(); });
    EXPECT_NEAR(game.WaitUntil([&] { return walker.CurrentRoute().toPoint == way.fromPoint; }), 4.5f, 0.55f);
    game.WaitUntil([&] { return Distance(walker.Self().Position(), game.Position()) > 4.f; });

    pedestrian.OnAlarm(game.Player());
    EXPECT_EQ(game.Traffic().CurrentPedestrianCount(), 0);
}

TEST(Walkers, HostileOnesComeForThePlayerAndCountAgainstTheCap) {
    InTraffic game{0, 3};
    // Whoever is drawn, a townsman, a gangster, a trooper or a constable, takes the player for an enemy.
    for (const InTraffic::Faction faction :
         {InTraffic::Faction::Civilian, InTraffic::Faction::Gang, InTraffic::Faction::Military})
        KavoGame::Character::CharacterController::FactionsManager::Instance().ChangePlayerRelations(faction, -40.f);
    game.SetPoliceRelation(-40.f);
    // Checked as soon as the cap is reached: one that is spawned far off may soon go back to the pool again.
    game.WaitUntil([&] { return game.Traffic().CurrentPedestrianCount() == 3; }, 4.5f);
    game.Wait(0.5f);  // for them to choose their target
    int hostile = 0;
    for (const auto npc : FindComponents<KavoGame::Character::CharacterController::NPC>())
        hostile += npc->dummyNpc && npc->EnemyTarget() == Ref<InTraffic::HitEntity>{game.Player()};
    EXPECT_GE(hostile, 2);
    EXPECT_EQ(game.Traffic().CurrentPedestrianCount(), 3);
    EXPECT_TRUE(game.AreCountsTrue());
}

TEST(Traffic, WithoutItsGraphsTheCityRunsEmpty) {
    OnFoot game{OnFoot::Yard([] { content::traffic::AddManager(); })};
    game.Wait(3.f);
    EXPECT_EQ(game.TakeError("Missing SerializedMapForVehicle"), 1);
    EXPECT_EQ(game.TakeError("Missing SerializedMapForPedestrian"), 1);
    EXPECT_EQ(TrafficManager::Instance().Self().ChildCount(), 0);
}

TEST(Traffic, TheSliderOfTheSettingsSetsBothCapsAndLowQualityTakesThemBack) {
    OnFoot game;
    const TrafficManager& traffic = TrafficManager::Instance();
    game.Press(Key::Escape);
    game.Wait(0.5f);
    game.Tap("Settings");
    game.Wait(0.5f);
    const Vec2 middle = game.Locate("Traffic density");
    game.Drag(middle, middle + Vec2{300.f, 0.f});
    EXPECT_EQ(traffic.MaxCountVehicles, 10);
    EXPECT_EQ(traffic.MaxCountPedestrians, 10);
    game.ExpectCleanLayout();

    game.Tap("Low");
    game.Wait(0.5f);
    EXPECT_EQ(traffic.MaxCountVehicles, 3);
    EXPECT_EQ(FindObject("Traffic density")->Get<ui::Slider>()->Value(), 3.f);
}

}  // namespace
