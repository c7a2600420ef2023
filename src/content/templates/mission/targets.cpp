/*
 * Builds vehicles that nobody here drives: targets to destroy, parked cars, cars that follow a
 * path, and the wrecks. They share a shell of two boxes, onto which each kind adds its model and
 * then its own behaviour: health and a map marker for targets, a kinematic body and a forward
 * sensor for path cars, a light body and smoke for wrecks. The builders take their dimensions from
 * the vehicle art, so colliders, obstacles and sensors follow the models when those change.
 */
#include "content/templates/mission/targets.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/palette.h"
#include "content/art/vehicles/tank.h"
#include "content/art/vehicles/two_wheelers.h"
#include "content/layers.h"
#include "content/templates/mission/parts.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/mission/damage/car_entities.h"
#include "game/mission/driving/path_cars.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::mission {
namespace {

using namespace engine;
using vehicles::Block;
using vehicles::Car;
using vehicles::kTank;

constexpr int kCarHealth = 200;
constexpr int kTankHealth = 600;
constexpr float kPathCarSpeed = 9.f;  // m/s

// The turret's block is measured from its pivot, so the pivot is added to bring it into the space
// of the tank, as `AddShell` needs.
Block TankTurret() {
    return {kTank.turretPivot + kTank.turret.center, kTank.turret.size};
}

/// The lower block reaches down to the ground, in place of wheels.
void AddShell(Object& root, const Block& lower, const Block& upper) {
    // This is the top of the lower block. A block 0.9 m tall centred at 0.8 m has its top at 1.25
    // m, so the collider becomes 1.25 m tall, centred at 0.625 m, and starts at the ground.
    const float height = lower.center.y + lower.size.y / 2.f;
    root.SetLayer(layer::kBigDynamic);
    root.Add<BoxCollider>(WithY(lower.size, height), WithY(lower.center, height / 2.f));
    root.Add<BoxCollider>(upper.size, upper.center);
}

void MakeTarget(Object& root, Vec3 size, int health, int wreck) {
    auto& entity = root.Add<game::CarMissionExplore>();
    entity.health = health;
    entity.parent = root;
    entity.indexTrash = wreck;
    AddMapMarker(root, palette::kDanger);

    auto& obstacle = root.Add<NavigationObstacle>();
    // The obstacle is the size of the whole vehicle and is raised by half its height, because the
    // root lies on the ground.
    obstacle.size = size;
    obstacle.center = kUp * size.y / 2.f;
}

void AddLookAhead(Object& car, Vec3 size) {
    constexpr float kLength = 7.f;  // metres
    // Half the car plus half the sensor, plus a gap of 0.2 m, keeps the sensor clear of the car's
    // own front. For a car 4 m long the centre is at 5.7 m, and the box reaches from 2.2 m to 9.2
    // m ahead.
    Object& ahead = car.AddChild("BackTrigger", {0.f, size.y / 2.f, (size.z + kLength) / 2.f + 0.2f});
    ahead.SetLayer(layer::kTrafficSensor).Add<BoxCollider>(Vec3{size.x, size.y, kLength}).SetTrigger(true);
    ahead.Add<game::BackTrigger>();
}

void MakeWreck(Object& root, Vec3 engineBay) {
    constexpr float kMass = 2.f;  // kg: as light as it must be for the spawner's impulse to throw it
    // The cap and drag on rotation keep so light a body from spinning wildly when it is thrown.
    root.Add<Body>(kMass).SetMaxAngularSpeed(2.5f).SetAngularDrag(0.5f);
    Place(effects::Smoke(), root).SetLocalPosition(engineBay);
}

Template CarWreck(Car car) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(car);
    // The measures are copied into the lambda, since the template is built after this function has
    // returned.
    return {fmt::format("Mission wreck ({})", measures.name), [=](Object& root) {
                AddShell(root, measures.hull, measures.cabin);
                vehicles::AddWreck(root.AddChild("Model"), car);
                MakeWreck(root, measures.bonnet);
            }};
}

void BuildTankWreck(Object& root) {
    AddShell(root, kTank.hull, TankTurret());
    vehicles::AddTankWreck(root.AddChild("Model"));
    MakeWreck(root, kTank.engineDeck);
}

void BuildMotorbikeWreck(Object& root) {
    const Block& hull = vehicles::kMotorbike.hull;
    // The hull serves as both blocks: the first copy is stretched down to the ground, the second
    // keeps its true size.
    AddShell(root, hull, hull);
    vehicles::AddMotorbikeWreck(root.AddChild("Model"));
    MakeWreck(root, hull.center);
}

}  // namespace

Template TargetCar(Car car) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(car);
    return {fmt::format("Target ({})", measures.name), [=](Object& root) {
                AddShell(root, measures.hull, measures.cabin);
                vehicles::AddCar(root.AddChild("Model"), car);
                MakeTarget(root, measures.size, kCarHealth, WreckOf(car));
            }};
}

Template TargetTank() {
    return {"Target (Tank)", [](Object& root) {
                AddShell(root, kTank.hull, TankTurret());
                vehicles::AddTank(root.AddChild("Model"));
                MakeTarget(root, kTank.size, kTankHealth, kTankWreck);
            }};
}

Template ParkedCar(Car car) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(car);
    return {fmt::format("Parked ({})", measures.name), [=](Object& root) {
                // Shell and model are all it gets: with no health, marker or obstacle, it is
                // scenery that can be bumped into.
                AddShell(root, measures.hull, measures.cabin);
                vehicles::AddCar(root.AddChild("Model"), car);
            }};
}

Template PathCar(Car car) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(car);
    return {fmt::format("Path car ({})", measures.name), [=](Object& root) {
                AddShell(root, measures.hull, measures.cabin);
                // Kinematic, so that `PathMover` decides where the car goes and collisions don't
                // push it off its path. The tag is the one that `BackTrigger` declares for cars.
                root.SetTag(game::BackTrigger::car).Add<Body>().SetKinematic(true);
                root.Add<game::PathMover>().speed = kPathCarSpeed;
                Object& model = root.AddChild("Model");
                // Each wheel model gets its own component, because the car moves without a wheel
                // simulation that would turn them.
                for (Object* wheel : vehicles::AddCar(model, car).wheels) wheel->Add<game::WheelRotation>();
                AddLookAhead(root, measures.size);
            }};
}

std::vector<Template> Wrecks() {
    std::vector<Template> wrecks;
    // The order is that of `kCars`, then the tank, then the motorbike. Anything that picks a wreck
    // by number depends on it, so a new car in `kCars` shifts the last two.
    for (const Car car : vehicles::kCars) wrecks.push_back(CarWreck(car));
    wrecks.emplace_back("Mission wreck (Tank)", BuildTankWreck);
    wrecks.emplace_back("Mission wreck (Motorbike)", BuildMotorbikeWreck);
    return wrecks;
}

}  // namespace content::mission
