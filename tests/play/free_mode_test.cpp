/*
 * Runs the open city and checks its traffic, people, police, driving, map and road network. Tests
 * that need a known scene use `Streets`, which clears the streets and lets them add cars and
 * zombies by hand, while the long traffic test and the road check take the city as it comes. Added
 * cars and zombies are entered in the counters of `AIContoller`, which several tests compare with
 * what is in play. In the long test an `Observer` on each car follows it from glance to glance,
 * and `DistanceFromRoad` tells how far it has strayed. Most of the others wait for a state of the
 * car or the hero and then measure time, place or speed.
 */
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/mission/damage/entity.h"
#include "game/mission/driving/game_control.h"
#include "game/mission/driving/seats.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/enemies/walker_kinds.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/game_ui.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/create_ai.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/traffic/ai_vehicle.h"
#include "game/mission/traffic/road_nodes.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;
using namespace content::city;

/// On the avenue east of the plaza.
constexpr Vec3 kInLane{48.f, 0.1f, -30.f};
// Twelve metres west of `kInLane`, out of the way of cars added there.
constexpr Vec3 kOnTheSidewalk{36.f, kGroundLevel, 0.f};

// Needs a loaded free mode, as it dereferences the manager of the running scene.
AIContoller& Town() {
    return *AIContoller::manager;
}

// A free mode that begins with empty streets, so that what a test meets is mainly what it put
// there.
class Streets : public OnMission {
public:
    explicit Streets(const RunSettings& settings = {}) : OnMission("FreeMode", settings) { EmptyTheStreets(); }

    /// Unless told otherwise, it drives north, towards a junction with lights 75 m away. It starts facing north.
    AIVehicle& AddCar(const Template& kind = Town().vehicleTemplates.front(), Vec3 inLane = kInLane,
                      Vec3 nodeBehind = {45.f, 0.f, -33.f}) {
        // Spawning alone leaves a car without a route. It is given the node it comes from and its
        // direction of travel, so that it drives on like the rest of the traffic.
        AIVehicle& car = *Spawn(kind, inLane).Get<AIVehicle>();
        car.currentNode = NodeNear(nodeBehind).Self();
        car.wayMove = WayMove::Right;
        car.myStatue = Node::kPreviousPoint;
        // The count goes up by hand because the spawner was bypassed. When the car leaves play the
        // count goes down again, and without this line it would no longer match.
        ++Town().currentVehicles;
        return car;
    }
    Object& AddZombie(Vec3 position) {
        ++Town().currentHumans;
        return Spawn(Town().humanTemplates.front(), position);
    }
    // The network must hold at least one node, since the minimum of an empty range is dereferenced
    // here.
    static Node& NodeNear(Vec3 point) {
        return *std::ranges::min(FindComponents<Node>(), {},
                                 [&](Ref<Node> node) { return Distance(node->Self().Position(), point); });
    }
    static auto Stars() { return std::ranges::count_if(UIManager::instance->listStarWanted, IsShown); }

private:
    static bool IsShown(Ref<Object> star) { return star->IsActive(); }
};

// Distance on the plan from a point to the nearest roadway, zero on the road itself. Clamping the
// point into a rectangle gives the closest spot in it: with a road from x 40 to 50, a point at x
// 53 clamps to 50 and is 3 m away. Streets and junctions are both measured, and the least distance
// wins.
float DistanceFromRoad(Vec3 point) {
    float least = kInfinity;
    const auto measure = [&](const Rect& road) {
        least = std::min(least, Distance(OnPlan(point), glm::clamp(OnPlan(point), road.min, road.max)));
    };
    for (const Street& street : TheLayout().streets) measure(street.roadway);
    for (const Junction& junction : TheLayout().junctions) measure(junction.roadway);
    return least;
}

/// Follows one car for as long as it is in play.
class Observer final : public Component {
public:
    // A failed `ASSERT` leaves this method but not the test, so the caller wraps the call in
    // `ASSERT_NO_FATAL_FAILURE`.
    void Check(float secondsPassed) {
        const Vec3 here = Self().Position();
        // An up vector with y above 0.9 means a tilt of less than about 26 degrees.
        ASSERT_GT(Self().Up().y, 0.9f);
        ASSERT_LT(DistanceFromRoad(here), kWalkOffset) << "a swerve may mount the kerb, but no more";
        // The anchor moves along only when the car is more than 8 m from it, and that resets the
        // time. Creeping to and fro within 8 m therefore counts as standing. With glances of 0.5
        // s, the 120th in a row near one anchor reaches 60 s and fails.
        standing = Distance(here, anchor) > 8.f ? (anchor = here, 0.f) : standing + secondsPassed;
        ASSERT_LT(standing, 60.f);

        const Ref<Object> node = Self().Get<AIVehicle>()->currentNode;
        if (node == route[0]) return;
        // `route` holds the present node and the one before it. A car that goes from A to B and
        // then to A again finds its new node in the second place.
        ASSERT_NE(node, route[1]) << "it turned back";
        route = {node, route[0]};
    }

private:
    // A pooled car comes back into play somewhere else, so the nodes of its former trip must not
    // count as turning back.
    void OnEnable() override { route = {}; }

    Vec3 anchor;
    float standing = 0.f;
    std::array<Ref<Object>, 2> route;
};

TEST(FreeMode, TenMinutesOfTrafficKeepToTheRoadsAndTheCaps) {
    constexpr float kGlance = 0.5f;  // seconds
    OnMission game{"FreeMode"};
    EXPECT_FALSE(FindObject("Progress"));
    // Of each kind, the most that were out at once, frame by frame: the pool makes a new one only when all are out.
    std::map<std::string, int> mostOut;
    // Counts the active objects by name and keeps the highest count seen for each name.
    const auto lookAtWhatIsOut = [&] {
        std::map<std::string, int> out;
        for (const Ref<DestroyFarObject> each : FindComponents<DestroyFarObject>()) ++out[each->Self().Name()];
        for (const auto& [kind, count] : out) mostOut[kind] = std::max(mostOut[kind], count);
    };
    lookAtWhatIsOut();
    // 1200 glances of half a second make 600 s, the ten minutes of the name.
    for (int glance = 0; glance < 1200; ++glance) {
        // The frames between two glances are looked at too, because two cars may be out together
        // for just a moment, and a missed peak would make the pool seem too large.
        for (const double end = game.Host().Clock() + kGlance; game.Host().Clock() < end;) {
            game.RunFrames();
            lookAtWhatIsOut();
        }
        StatusBar::instance->Power = 1.f;
        int vehicles = 0;
        int people = 0;
        for (const Ref<DestroyFarObject> each : FindComponents<DestroyFarObject>()) {
            ++(each->human ? people : vehicles);
            if (each->human) continue;
            Object& car = each->Self();
            // The observer is added at first sight and stays on the object, also through its time
            // in the pool.
            ASSERT_NO_FATAL_FAILURE((car.Get<Observer>() ? *car.Get<Observer>() : car.Add<Observer>()).Check(kGlance))
                << car.Name() << " after " << glance * kGlance << " s";
        }
        // The town's own counters must agree with what is really out, for vehicles and people
        // alike.
        ASSERT_EQ(vehicles, Town().currentVehicles);
        ASSERT_EQ(people, Town().currentHumans);
        ASSERT_LE(std::max(vehicles, people), 8);
    }
    // Without a lower bound, streets that stayed nearly empty would pass all the checks above.
    EXPECT_GE(Town().currentVehicles, 6);
    std::map<std::string, int> made;
    // The search takes in the idle objects too, so this is the whole pool. If at most three of a
    // kind were ever out at once, a fourth one made is an error.
    for (const Ref<DestroyFarObject> each : FindComponents<DestroyFarObject>(Search::InactiveToo))
        ++made[each->Self().Name()];
    for (const auto& [kind, count] : made) {
        EXPECT_LE(count, mostOut[kind]) << kind << ": the pool made one while another was idle, or lost one";
    }
}

TEST(FreeMode, ZombiesOfOneLookWearDifferentPallorsAndStillShareTheirMaterials) {
    Streets game;
    std::vector<Ref<SkinnedMeshRenderer>> bodies;
    for (int i = 0; i < 8; ++i) {
        Object& zombie = game.AddZombie(kOnTheSidewalk + kForward * (2.f * static_cast<float>(i)));
        bodies.push_back(zombie.GetInChildren<SkinnedMeshRenderer>());
    }
    game.RunFrames(2);
    // The list of the first body serves for all eight, as they come from the same template.
    const std::vector<Asset<Texture>>& pallors = bodies.front()->Self().Get<SkinManager>()->textures;
    std::set<const Texture*> worn;
    std::set<const Material*> materials;
    for (const Ref<SkinnedMeshRenderer> body : bodies) {
        const Asset<Material> material = body->FirstMaterial();
        EXPECT_NE(std::ranges::find(pallors, material->texture), pallors.end());
        worn.insert(material->texture.get());
        materials.insert(material.get());
    }
    EXPECT_GE(worn.size(), 2u);
    // One material for each texture in use: eight bodies in three pallors must share three
    // materials, not carry eight.
    EXPECT_EQ(materials.size(), worn.size());
}

TEST(FreeMode, EveryKillBringsAnOfficerAndFiveStarsAreTheMost) {
    Streets game;
    const Ref<Object> zombie = game.AddZombie(game.Hero().position + kForward * 5.f);
    game.Wait(3.f);
    // Three seconds with a zombie 5 m away have cost the hero no health.
    EXPECT_EQ(game.Health(), 1.f);
    game.ShootAt(zombie, [&] { return zombie->Get<Entity>()->IsDead(); });
    EXPECT_EQ(game.Stars(), 1);

    // Together with the one shot above, these make six kills. Six officers come, but the stars
    // stop at five.
    for (int i = 0; i < 5; ++i) game.AddZombie(kOnTheSidewalk).Get<Entity>()->Damaged(1000, false);
    EXPECT_EQ(FindComponents<PoliceManager>().size(), 6u);
    EXPECT_EQ(game.Stars(), 5);
    game.ExpectCleanLayout();

    // Only the people already out are counted here, not one that the spawner may put by the runway meanwhile.
    FindComponent<CreateAI>()->createHumans = false;
    // Moving the hero far from the officers ends the pursuit at once. The bodies take longer,
    // which is why the count of people is read 4 s later.
    game.Teleport(TheLayout().PlaceNamed("Runway").position);
    EXPECT_EQ(game.Stars(), 0);
    EXPECT_TRUE(zombie->IsActive()) << "a corpse does not go back into the pool";
    game.Wait(4.f);
    EXPECT_EQ(Town().currentHumans, 0);
}

TEST(FreeMode, AWalkerWhoAppearsAgainstAParkedCarStaysOnItsFeet) {
    Streets game;
    const Ref<Object> parked = FindObject("Car with manual gears");
    ASSERT_TRUE(parked);
    // One metre to the right of the car's middle, close enough to touch its side. The push that
    // separates the two must not count as being run over.
    Object& zombie = game.AddZombie(parked->PointToWorld(kRight * 1.f));
    game.Wait(2.f);
    EXPECT_FALSE(zombie.Get<Entity>()->IsDead());
}

TEST(FreeMode, ABadlyHurtCarSmokesBoltsAndExplodes) {
    Streets game;
    // Held as a `Ref`, because the test waits for it to turn false when the car is gone.
    const Ref<AIVehicle> car = game.AddCar();
    game.Wait(0.5f);
    Entity& entity = *car->Self().Get<Entity>();
    // Leaves exactly 15 health, which is not yet enough to smoke. One more point brings it to 14,
    // and then the smoke and the speed of 7 set in together.
    entity.Damaged(entity.health - 15, false);
    EXPECT_FALSE(FindComponent<SmokeCar>());
    entity.Damaged(1, false);
    EXPECT_TRUE(FindComponent<SmokeCar>());
    EXPECT_EQ(car->forwardSpeed, 7.f);
    EXPECT_NEAR(game.WaitUntil([&] { return !car; }), 4.f, 0.1f);
    EXPECT_EQ(Town().currentVehicles, 0);
}

TEST(FreeMode, LightsChangeAndACarWaitsForGreen) {
    Streets game;
    const Node& stopLine = game.NodeNear({45.f, 0.f, 33.f});
    const auto lamps = FindComponents<TrafficLight>();
    // The lamp that governs this stop line must exist, since the result of the search is
    // dereferenced unchecked.
    const TrafficLight& lamp =
        **std::ranges::find_if(lamps, [&](Ref<TrafficLight> each) { return &*each->nodeComponent == &stopLine; });
    const auto until = [&](Ref<Object> light) { return game.WaitUntil([&] { return light->IsActive(); }, 20.f); };
    // Red is awaited before green so that the measurement starts when green comes on. Started in
    // the middle of a green phase, the 10 s would come out short.
    until(lamp.redLight);
    until(lamp.greenLight);
    EXPECT_NEAR(until(lamp.yellowLight), 10.f, 0.1f);
    // Added as yellow begins, the car has 63 m to go to the stop line at z 33 and gets there
    // during red.
    const AIVehicle& car = game.AddCar();
    EXPECT_NEAR(until(lamp.redLight), 3.f, 0.1f);

    until(lamp.greenLight);
    EXPECT_LT(car.vehicleSpeed, 1.f);
    // The nose stands about 3 m short of the node at z 33 while the light is still turning green.
    EXPECT_NEAR(car.raycastPoint->Position().z, 30.f, 3.5f);
    // Its node no longer belongs to the path of the stop line, so the car has gone through the
    // junction.
    game.WaitUntil([&] { return !car.currentNode->IsInside(*stopLine.Self().Parent()); });
}

/// Holds the lights of the junction ahead of `AddCar` at red.
void HoldAtRed(const Node& stopLine) {
    const Ref<WaysControl> junction = stopLine.nextNode->Get<WaysControl>();
    // The control is switched off before the exits are set, or its next change of lights would
    // overwrite them.
    junction->SetEnabled(false);
    for (const Ref<Node> exit : junction->waysConnected) {
        // A junction can have fewer exits than the list has places, so empty entries are skipped.
        if (exit) exit->trafficMode = TrafficMode::Stop;
    }
}

TEST(FreeMode, ACarBlockedAtARedLightBacksAwayAllTheSame) {
    Streets game;
    HoldAtRed(game.NodeNear({45.f, 0.f, 33.f}));
    const AIVehicle& car = game.AddCar();
    game.WaitUntil([&] { return car.trafficStop && car.vehicleSpeed < 1.f; }, 20.f);
    // The wall appears after the car has stopped for the light, so the red and the obstacle hold
    // it at the same time. The face of the wall is 2.5 m from the nose.
    Object& wall = CreateObject("Wall", car.raycastPoint->Position() + kForward * 3.f);
    wall.SetLayer(content::layer::kSimpleStaticObject).Add<BoxCollider>(Vec3{8.f, 3.f, 1.f});
    const float heldAt = car.Self().Position().z;
    // The car faces north, towards greater z, so a z that falls by 4 m means that it has backed
    // away.
    game.WaitUntil([&] { return car.Self().Position().z < heldAt - 4.f; }, 20.f);
}

TEST(FreeMode, TwoCarsQueuedBehindOneHeldAtRedBackAwayWithoutCrossingTheSidewalk) {
    constexpr float kHalfACar = 1.f;  // m
    Streets game;
    // East, on a street of one lane each way, whose kerb is 2 m to the right of a car in its lane.
    const Node& stopLine = game.NodeNear({33.f, 0.f, -135.f});
    HoldAtRed(stopLine);
    std::vector<const AIVehicle*> queue;
    float farthest = 0.f;
    // Picks a kind by a part of its name, which must match one of the town's templates. All the
    // cars start at the same spot and head east.
    const auto addCar = [&](std::string_view kind) -> const AIVehicle& {
        const auto& kinds = Town().vehicleTemplates;
        const Template& found = *std::ranges::find_if(
            kinds, [&](const Template& each) { return each.Name().find(kind) != std::string::npos; });
        return *queue.emplace_back(&game.AddCar(found, {0.f, 0.1f, -138.f}, {-3.f, 0.f, -135.f}));
    };
    // The measuring sits inside the condition, so the cars are measured each time the wait checks
    // it, not just at its end.
    const auto watchUntil = [&](const std::function<bool()>& condition) {
        game.WaitUntil(
            [&] {
                for (const AIVehicle* car : queue) {
                    farthest = std::max(farthest, DistanceFromRoad(car->Self().Position()));
                }
                return condition();
            },
            30.f);
    };

    const AIVehicle& held = addCar("Hatchback");
    watchUntil([&] { return held.trafficStop && held.vehicleSpeed < 1.f; });
    // Each sees the car ahead too late to stop short of it: it honks, waits, and backs away blind.
    addCar("Van");
    // The pickup will start where the van did, so the van needs time to clear the spot.
    game.Wait(3.f);
    const AIVehicle& last = addCar("Pickup");
    // The light turns green as the last starts to back away.
    watchUntil([&] { return last.AIAccel < 0.f; });
    // The junction's control is still off, so green has to be given by hand and then stays.
    for (const Ref<Node> exit : stopLine.nextNode->Get<WaysControl>()->waysConnected) {
        if (exit) exit->trafficMode = TrafficMode::Go;
    }
    // The street runs east, so a greater x than that of the stop line means the last car has got
    // past it.
    watchUntil([&] { return last.Self().Position().x > stopLine.Self().Position().x; });
    EXPECT_LT(farthest, kHalfACar) << "it may put its wheels on the kerb, but not back onto the sidewalk";
}

TEST(FreeMode, ABlockedCarHonksWaitsAndReverses) {
    Streets game;
    const AIVehicle& car = game.AddCar();
    // With its thickness of 1 m, the wall shows its face 4 m in front of the nose, so the horn
    // must sound within the first frames.
    Object& wall = CreateObject("Wall", car.raycastPoint->Position() + kForward * 4.5f);
    wall.SetLayer(content::layer::kSimpleStaticObject).Add<BoxCollider>(Vec3{8.f, 3.f, 1.f});
    game.RunFrames(3);
    EXPECT_TRUE(car.horn->IsPlaying());
    const float waited = game.WaitUntil([&] { return car.AIAccel < 0.f; }, 13.1f);
    // The patience of a driver lies between about 8 and 13 s: the wait above sets the upper limit
    // and this line the lower.
    EXPECT_GT(waited, 7.9f);
    game.WaitUntil([&] { return car.Self().Position().z < kInLane.z - 1.f; });
}

TEST(FreeMode, ACarThatRunsIntoAPostItsRaysMissBacksAwayFromIt) {
    Streets game;
    const AIVehicle& car = game.AddCar();
    game.RunFrames(3);
    // Between the middle ray and the right-hand one, which run a metre apart at the nose.
    const Vec3 between = car.raycastPoint->PointToWorld(kRight * 0.5f);
    // The centre is at half the height of 3 m, so that the post reaches down to the ground.
    Object& post = CreateObject("Post", WithY(between + car.Self().Forward() * 3.f, 1.5f));
    post.SetLayer(content::layer::kSimpleStaticObject).Add<CapsuleCollider>(0.08f, 3.f);
    game.WaitUntil([&] { return car.AIAccel < 0.f; }, 20.f);
    // Measured on the plan, as the nose and the middle of the post are at different heights.
    const float reached = Distance(OnPlan(car.raycastPoint->Position()), OnPlan(post.Position()));
    game.WaitUntil(
        [&] { return Distance(OnPlan(car.raycastPoint->Position()), OnPlan(post.Position())) > reached + 1.f; }, 5.f);
}

TEST(FreeMode, TheHeroStopsACarTakesItAndReadsItsDashboard) {
    Streets game;
    // The hero stands in the lane 25 m ahead, so the car has to brake for him.
    game.Teleport(kInLane + kForward * 25.f);
    const AIVehicle& car = game.AddCar();
    const CarComponents& seat = *car.Self().Get<CarComponents>();
    // Kept from before the hero gets in, so that the driver can be followed after leaving the
    // seat.
    const Ref<Object> driver = seat.driver;
    game.WaitUntil([&] { return car.AIBrake; });
    EXPECT_NEAR(Distance(car.raycastPoint->Position(), game.Hero().position), 5.f, 0.3f);
    game.Wait(2.f);
    EXPECT_LT(car.vehicleSpeed, 1.f);

    const GameUI& display = *FindComponent<GameUI>();
    EXPECT_FALSE(display.panels.tachometer->IsActive());
    game.Teleport(seat.handleTrigger->Position() + kLeft * 0.4f);
    game.WaitUntil([&] { return game.CanTap("Get in"); });
    game.Press(Key::F);
    // The driver first loses his parent, which means he is out of the car, and is removed about 10
    // s later.
    game.WaitUntil([&] { return !driver->Parent(); });
    EXPECT_NEAR(game.WaitUntil([&] { return !driver; }, 11.f), 10.f, 0.1f);
    EXPECT_TRUE(Town().vehicleCamera->IsEnabled());
    EXPECT_EQ(Town().vehicleCamera->audio->Clip(), content::ClipOf(content::Sound::DrivingMusic));
    EXPECT_TRUE(game.Shows("N"));
    game.ExpectCleanLayout();

    game.Hold(Key::S, 1.5f);
    EXPECT_TRUE(game.Shows("R"));
    EXPECT_EQ(display.vehicleUI.gearText->color, Color::Hex(0xFF0000));

    game.KeyDown(Key::W);
    game.WaitUntil([&] { return car.currentGear == 2; });
    const float speed = car.vehicleSpeed;
    // The key for forward is still held, so the car is accelerating when it meets the zombie 5 m
    // ahead.
    Object& zombie = game.AddZombie(car.Self().PointToWorld(kForward * 5.f));
    game.WaitUntil([&] { return zombie.Get<Entity>()->IsDead(); });
    game.RunFrames(5);
    EXPECT_GT(car.vehicleSpeed, speed) << "a person does not stop a car";
    // A kill with the car counts for the hero like one with a gun.
    EXPECT_EQ(game.Stars(), 1);
}

TEST(FreeMode, TheHeroOutlivesEachKindOfTrafficThatExplodesUnderIt) {
    Streets game;
    for (const Template& kind : {Town().vehicleTemplates.front(), Town().vehicleTemplates.back()}) {
        // The hero stands 4 m ahead in the lane, so the vehicle stays near him until he gets in.
        game.Teleport(kInLane + kForward * 4.f);
        const Ref<Object> vehicle = game.AddCar(kind).Self();
        game.Wait(3.f);
        game.Teleport(vehicle->Get<SeatComponents>()->handleTrigger->Position() + kLeft * 0.4f);
        game.WaitUntil([&] { return game.CanTap("Get in"); });
        game.Press(Key::F);
        game.WaitUntil([&] { return game.Shows("N"); });

        vehicle->Get<Entity>()->Damaged(1000, false);
        game.Wait(20.f);  // until the wreck has gone
        EXPECT_FALSE(vehicle);
        // A seated hero is a child of the vehicle. He must be free of it before the wreck is
        // removed, or he would go with it.
        EXPECT_FALSE(game.Hero().Self().Parent());
        EXPECT_FALSE(game.Shows("N"));
        EXPECT_TRUE(game.CanTap("Car"));
    }
}

TEST(FreeMode, NoKindOfTrafficOverturnsAtFullLockInThePlayersHands) {
    Streets game;
    const content::city::Place& runway = TheLayout().PlaceNamed("Runway");
    for (const Template& kind : Town().vehicleTemplates) {
        SCOPED_TRACE(kind.Name());
        Object& vehicle = Spawn(kind, runway.position + kUp * 0.1f, runway.Rotation());
        // The hero is far from the runway, and this component would take a distant vehicle out of
        // play.
        vehicle.Get<DestroyFarObject>()->SetEnabled(false);
        AIVehicle& readings = *vehicle.Get<AIVehicle>();
        // With this status the vehicle follows the player's inputs, set on the next line to full
        // throttle.
        readings.vehicleStatus = VehicleStatus::Player;
        *GameControl::inputs = {.accelFwd = 1.f};
        game.WaitUntil([&] { return readings.vehicleSpeed > 90.f; });
        // The second lock follows straight on the first, so the vehicle swings from one side to
        // the other at speed. An up of 0.95 allows a lean of about 18 degrees.
        for (const float lock : {1.f, -1.f}) {
            GameControl::VehicleSteer(lock);
            game.Wait(0.6f);
            EXPECT_GT(vehicle.Up().y, 0.95f);
        }
        // Clears the runway for the next kind, which starts from the same place.
        vehicle.SetActive(false);
    }
}

TEST(FreeMode, TheFullMapOpensOnTheHeroAndIsDraggedZoomedAndClosed) {
    for (const bool touchControls : {false, true}) {
        Streets game{{.touchControls = touchControls}};
        const Camera& camera = *FindComponent<GameUI>()->mapUI.bigMapView;
        const float height = camera.Self().Position().y;
        game.Teleport(kOnTheSidewalk);
        // Opening centres the map on the hero and leaves the camera at its height. The call at the
        // end of the loop shows that this also holds after a drag and a close.
        const auto open = [&] {
            touchControls ? game.Tap("Open map") : game.Press(Key::M);
            game.RunFrames(2);
            EXPECT_LT(Distance(camera.Self().Position(), WithY(game.Hero().position, height)), 0.1f);
        };
        // An officer carries a mark with a distance in metres. It is visible in play and must
        // vanish while the map is open.
        KavoManager::instance->InitHumanPolice();
        game.RunFrames(3);
        EXPECT_TRUE(game.ShowsPart(" m"));
        open();
        EXPECT_FALSE(game.ShowsPart(" m")) << "an officer's mark";
        EXPECT_FALSE(game.CanTap("Car"));
        game.ExpectCleanLayout();

        game.Drag({640.f, 360.f}, {680.f, 360.f});
        // The map follows the pointer, so a drag to the right moves the camera west: 40 pixels
        // make 100 m, or 2.5 m for each pixel.
        EXPECT_NEAR(camera.Self().Position().x, kOnTheSidewalk.x - 100.f, 1.f);
        const float size = camera.orthographicSize;
        for (int i = 0; i < 8; ++i) game.Tap("Zoom in");
        EXPECT_LT(camera.orthographicSize, size);
        // Eight taps should run into the limit of the zoom. A size of zero or less would leave no
        // view at all.
        EXPECT_GT(camera.orthographicSize, 0.f);

        touchControls ? game.Tap("Close map") : game.Press(Key::M);
        EXPECT_FALSE(camera.IsRunning());
        EXPECT_TRUE(game.CanTap("Car"));
        open();
    }
}

TEST(FreeModeRoads, FormANetworkWithoutDeadEnds) {
    OnMission game{"FreeMode"};
    const auto isJunction = [](const Ref<Object>& end) { return end && end->Get<WaysControl>(); };
    for (const Ref<VehiclePath> path : FindComponents<VehiclePath>()) {
        const std::vector<Ref<Object>> points = path->Self().Children();
        ASSERT_GE(points.size(), 2u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(points[i]->Path());
            const Node& node = *points[i]->Get<Node>();
            // The points are named "1", "2", "3" and so on, in the order of the children.
            EXPECT_EQ(points[i]->Name(), std::to_string(i + 1));
            EXPECT_TRUE(node.widthDistance >= 3.f && node.widthDistance <= 20.f) << node.widthDistance;
            const bool isEnd = i == 0 || i + 1 == points.size();  // a junction's lights rule the ends
            EXPECT_TRUE(isEnd || node.trafficMode == TrafficMode::Go);
            if (i > 0) {
                EXPECT_GT(Distance(points[i - 1]->Position(), points[i]->Position()), 20.f);
            }
        }
        const Node& first = *points.front()->Get<Node>();
        const Node& last = *points.back()->Get<Node>();
        // The ends face outwards: the first point looks back to a junction and the last looks
        // ahead to one. Together with the check on both links, no road can simply stop.
        EXPECT_EQ(first.nodeState, Node::kPreviousPoint);
        EXPECT_EQ(last.nodeState, Node::kNextPoint);
        EXPECT_TRUE(isJunction(first.previousNode) && isJunction(last.nextNode)) << path->Self().Path();
    }
    for (const Ref<WaysControl> junction : FindComponents<WaysControl>()) {
        SCOPED_TRACE(junction->Self().Path());
        ASSERT_TRUE(junction->ways >= 2 && junction->ways <= 4) << junction->ways;
        // A set, so that an exit listed twice shows: three ways with one repeated would leave two
        // entries.
        std::set<const Node*> exits;
        for (int i = 0; i < junction->ways; ++i) {
            const Ref<Node> exit = junction->waysConnected.at(static_cast<std::size_t>(i));
            // The pointer is asserted here because the lines below dereference it.
            ASSERT_TRUE(exit);
            exits.insert(exit.Pointer());
            EXPECT_GT(Distance(exit->Self().Position(), junction->Self().Position()), 10.f);
            EXPECT_EQ(exit->mode, Node::kTwoWay) << "cars would leave on either side of the road";
        }
        EXPECT_EQ(exits.size(), static_cast<std::size_t>(junction->ways));
        EXPECT_EQ(junction->TrafficTime, 10.f);
    }
}

}  // namespace
