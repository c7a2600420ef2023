#include "content/templates/mission/population.h"

#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/seated.h"
#include "content/art/vehicles/two_wheelers.h"
#include "content/layers.h"
#include "content/templates/mission/motors.h"
#include "content/templates/mission/targets.h"
#include "content/templates/mission/walkers.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/sound_source.h"
#include "game/mission/damage/car_entities.h"
#include "game/mission/driving/seats.h"
#include "game/mission/driving/vehicle_control.h"
#include "game/mission/enemies/walker.h"
#include "game/mission/spawning/create_ai.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace content::mission {
namespace {

using namespace engine;
using namespace game;
using people::Person;
using vehicles::Block;
using vehicles::Car;

constexpr int kCarHealth = 120;
constexpr int kMotorbikeHealth = 60;

struct Motorist {
    Car car;
    int paint;
    Person driver;
};

constexpr Motorist kMotorists[] = {
    {Car::Saloon, 0, Person::Clerk},      {Car::Hatchback, 0, Person::Student}, {Car::Hatchback, 1, Person::Nurse},
    {Car::Estate, 0, Person::Pensioner},  {Car::Coupe, 1, Person::Executive},   {Car::Sports, 1, Person::Artist},
    {Car::OffRoader, 0, Person::Tourist}, {Car::Pickup, 0, Person::Docker},     {Car::Van, 0, Person::Docker},
    {Car::Taxi, 0, Person::Shopper},
};

DestroyFarObject& AddClearing(Object& root) {
    auto& clearing = root.Add<DestroyFarObject>();
    clearing.myRoot = root;
    return clearing;
}

Asset<const StateMachine> DriverMachine(Symbol name, Clip (*sitting)()) {
    return Cached(name, [sitting] {
        return StateMachine::Define([sitting](StateMachine& machine) {
            machine.Base().Add("Sit", sitting());
            machine.Base().Add("Dead", people::Death());
        });
    });
}

void AddDriver(Object& root, Person look, Asset<const StateMachine> machine) {
    Object& driver = root.AddChild("Driver");
    driver.Add<SoundSource>(SoundSettings{.reach = Reach::Point});
    Object& figure = driver.AddChild("Figure");
    people::AddPerson(figure.AddChild("Model"), look);
    figure.Add<Animator>(std::move(machine)).SetAppliesRootMotion(false);
    root.Get<SeatComponents>()->driver = driver;
}

/// A driver swerves hard at whatever a ray touches, so the rays are short and close together: longer or wider ones send
/// it onto the sidewalk. These values were found by watching many hours of seeded traffic.
void MakeSelfDriving(Object& root, const Block& hull) {
    AIVehicle& mind = *root.Get<AIVehicle>();
    mind.vehicleStatus = VehicleStatus::AI;
    mind.forwardSpeed = 2.f;
    mind.steerSpeed = 1.4f;
    mind.nextNodeDistance = 8.4f;
    mind.rayCastLentgh = 0.56f;
    mind.rayCastAngle = 0.27f;
    mind.layerMask =
        LayerMask::Of({layer::kBigDynamic, layer::kArmour, layer::kSimpleStaticObject, layer::kComplexStaticObject});
    // Within the bumper, because a ray does not see what it starts in. Off to the left, to offset the
    // pull to the right that the middle ray gives.
    const Vec3 nose{-0.3f, 0.45f, hull.center.z + hull.size.z / 2.f - 0.3f};
    mind.raycastPoint = root.AddChild("RaycastPoint", nose).SetLocalScale({hull.size.x * 0.53f, 1.f, 1.f});
    AddClearing(root).vehicle = true;
}

/// So that it takes a corner within its lane, stops within the reach of its rays, and backs away from what blocks it
/// without reaching the sidewalk: it backs up blind, and for a second more once its rays see nothing, so it does so at
/// a walking pace. The player who takes one reverses it as slowly.
void MakeNimble(VehicleControl& car) {
    constexpr float kBackingSpeed = 8.f;  // of the controller's speed, 2.7 to a metre a second
    car.carSetting.maxSteerAngle = 40.f;
    car.carSetting.stiffness = 2.9f;
    car.carWheels.setting.Weight = 350.f;
    car.carSetting.LimitBackwardSpeed = kBackingSpeed;
}

void MakeDestructible(Object& root, int health, int wreck) {
    auto& entity = root.Add<CarEntity>();
    entity.health = health;
    entity.indexTrash = wreck;
}

Template TrafficCar(const Motorist& motorist) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(motorist.car);
    return {fmt::format("Traffic ({} {})", measures.name, motorist.paint), [=](Object& root) {
                MakeNimble(BuildCar(root, motorist.car, motorist.paint));
                AddDriver(root, motorist.driver, DriverMachine("Car driver", people::SitInCar));
                MakeSelfDriving(root, measures.hull);
                MakeDestructible(root, kCarHealth, WreckOf(motorist.car));
            }};
}

void BuildTrafficMotorbike(Object& root) {
    BuildMotorbike(root);
    AddDriver(root, Person::Jogger, DriverMachine("Rider", people::SitOnMotorbike));
    MakeSelfDriving(root, vehicles::kMotorbike.hull);
    MakeDestructible(root, kMotorbikeHealth, kMotorbikeWreck);
}

/// Unlike the people of a mission, it roams.
Townsman& BuildRoaming(Object& root, const Template& walker, TypeEntity type) {
    walker.BuildOn(root);
    AddClearing(root).human = true;
    Townsman& mind = *root.Get<Townsman>();
    mind.type = type;
    mind.wanderRadius = 20.f;
    mind.wanderTimer = 18.f;
    return mind;
}

Template Pedestrian(const Template& walker, TypeEntity type) {
    return {"Roaming " + walker.Name(),
            [=](Object& root) { BuildRoaming(root, walker, type).isInitPoliceWhenDie = true; }};
}

}  // namespace

std::vector<Template> Traffic() {
    std::vector<Template> traffic;
    for (const Motorist& motorist : kMotorists) traffic.push_back(TrafficCar(motorist));
    traffic.emplace_back("Traffic (Motorbike)", BuildTrafficMotorbike);
    return traffic;
}

std::vector<Template> Pedestrians() {
    std::vector<Template> pedestrians;
    for (const Person look : people::kZombies) pedestrians.push_back(Pedestrian(Zombie(look), TypeEntity::Civil));
    pedestrians.push_back(Pedestrian(Gunman(Person::Gunman), TypeEntity::Civil));
    pedestrians.push_back(Pedestrian(Gunman(Person::Hitman), TypeEntity::Enemy));
    return pedestrians;
}

Template Officer() {
    return {"Officer", [](Object& root) {
                BuildRoaming(root, Gunman(Person::Policeman), TypeEntity::Police);
                root.Add<PoliceManager>();
            }};
}

}  // namespace content::mission
