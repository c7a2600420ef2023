/*
 * Sets up the traffic of the running city from code and from baked files. AddManager makes the
 * manager with its prefabs and the table of who drives what. AddCityTraffic builds on it: it
 * attaches the two road graphs, places a marker for each crowd under the manager, and sets out the
 * traffic lights. A baked file that is missing costs the city that part of its traffic and an
 * error in the log, not the whole load.
 */
#include "content/traffic/traffic.h"

#include "content/baked.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "content/templates/vehicles/fleet.h"
#include "content/traffic/bake_traffic.h"
#include "content/traffic/drivers.h"
#include "content/traffic/signal.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "game/core/json/describe.h"
#include "game/core/json/torvel_serializier.h"
#include "game/vehicles_traffic/lights/traffic_light.h"
#include "game/vehicles_traffic/lights/traffic_lights_generator.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/traffic/traffic_pedestrtian.h"
#include "game/vehicles_traffic/traffic/vehicle_drivers_weight.h"

namespace content::traffic {
namespace {

using namespace engine;
using namespace KavoGame::Traffic;
using people::Person;

/// Who is seen around a place.
struct Crowd {
    struct Share {
        // A person and their part of the crowd; the parts of each crowd below add up to 100.
        Person person;
        float percent;
    };

    // Has to be the name of a place in the city's layout, where AddCrowd looks up the position. It
    // also names the marker.
    const char* place;
    std::vector<Share> shares;
};

std::vector<Crowd> Crowds() {
    using enum Person;
    return {
        {"Downtown", {{Clerk, 35}, {Executive, 30}, {Shopper, 15}, {Tourist, 10}, {Policewoman, 10}}},
        {"Old Town", {{Shopper, 25}, {Student, 25}, {Artist, 20}, {Pensioner, 15}, {Tourist, 15}}},
        {"Hospital", {{Nurse, 35}, {Pensioner, 25}, {Clerk, 20}, {Student, 20}}},
        {"Park", {{Jogger, 35}, {Pensioner, 25}, {Student, 20}, {Artist, 20}}},
        {"Police Station", {{Policeman, 20}, {Policewoman, 15}, {Clerk, 25}, {Shopper, 20}, {Docker, 20}}},
        {"Quay", {{Docker, 70}, {Tourist, 18}, {GangRunner, 4}, {GangBruiser, 4}, {GangWoman, 4}}},
        {"Airfield", {{Soldier, 25}, {Docker, 25}, {Tourist, 25}, {Executive, 25}}},
    };
}

void AddCrowd(Object& manager, const Crowd& crowd) {
    // A position in the city, given to AddChild as a local one. The marker would be off if the
    // manager stood anywhere but at the origin.
    const Vec3 position = city::TheLayout().PlaceNamed(crowd.place).position;
    auto& marker = manager.AddChild(crowd.place, position).Add<CivilianWeightObject>();
    for (const auto& [person, percent] : crowd.shares)
        marker.Distribution.Chances.push_back({templates::Pedestrian(person), percent});
}

/// A model of the traffic, and who drives it.
struct Motorists {
    vehicles::Car car;
    std::vector<Person> drivers;
};

// Each car is listed once and needs at least one driver, because AddFleet makes one entry in the
// table from each line.
std::vector<Motorists> AllMotorists() {
    using enum Person;
    using vehicles::Car;
    return {
        {Car::Saloon, {Clerk, Executive, Pensioner}},
        {Car::Hatchback, {Student, Shopper, Nurse}},
        {Car::Estate, {Tourist, Shopper, Pensioner}},
        {Car::Coupe, {Executive, Artist}},
        {Car::Sports, {Executive, Jogger}},
        {Car::OffRoader, {Tourist, Jogger}},
        {Car::Pickup, {Docker}},
        {Car::Van, {Docker, Artist}},
        {Car::Taxi, {Clerk, Student}},
        {Car::Police, {Policeman, Policewoman}},
    };
}

void AddFleet(TrafficManager& manager) {
    auto& weights = manager.Self().Add<VehicleDriversWeight>();
    manager.VehicleDriversWeight = weights;
    // The clerk stands in where the table offers no driver for a car.
    weights.DefaultDriverVehicle = templates::Driver(Person::Clerk);
    for (const auto& [car, drivers] : AllMotorists()) {
        // The same template goes into the list of cars and into the table, which ties the drivers
        // to their car. Police cars go into a list of their own, so the ordinary one holds the
        // other nine.
        const Template model = templates::DrivableCar(car);
        (car == vehicles::Car::Police ? manager.CopVehiclesPrefab : manager.VehiclesPrefab).push_back(model);
        // This reference is used within the one round, since the next emplace_back may move the
        // entries.
        PrefabDistribution& table = weights.VehicleDistributions.emplace_back(model).Distribution;
        // Equal weights: each of a saloon's three drivers gets one chance in three.
        for (const Person person : drivers) table.Chances.push_back({templates::Driver(person), 1.f});
    }
}

/// The city does without a graph that is missing, so this does not throw as `ReadBaked` does.
std::optional<BakedMap> ReadMap(std::string_view file) {
    // For the roads this gives "baked/traffic/roads.json". ParseBaked, used for the lights, is
    // given its name without the "baked/".
    const std::string name = fmt::format("baked/traffic/{}", file);
    std::optional<std::string> text = files::ReadData(name);
    if (!text) {
        log::Error("The baked file {} is missing; build the game again", name);
        return {};
    }
    return BakedMap{name, std::move(*text)};
}

void AddLights() {
    std::vector<PlacedLight> lights;
    // Whatever goes wrong in here as a runtime_error leaves the list empty, and the loop at the
    // end then places nothing.
    try {
        ParseBaked(fmt::format("traffic/{}", kLightsFile), [&](const std::string& text) {
            auto read = KavoGame::GlobalComponent::TorvelSerializier::JSONDeserialize<std::vector<PlacedLight>>(text);
            // One unreadable value rejects the whole file, so that no light ends up at a default
            // position.
            if (read.undecoded > 0) {
                throw std::runtime_error(fmt::format("{} of its values cannot be read", read.undecoded));
            }
            // Assigned after the check, so a rejected file cannot leave some of its lights behind.
            lights = *read;
        });
    } catch (const std::runtime_error& error) {
        log::Error("{}", error.what());  // the streets go without lights, and the rest of the city still loads
    }
    // Made even when there are no lights, under the name that the lights generator uses for its
    // own container.
    Object& container = CreateObject(std::string{TrafficLightsGenerator::kContainerName});
    for (const PlacedLight& placed : lights) {
        Object& signal = Place(Signal(), container).SetPositionAndRotation(placed.position, placed.rotation);
        // The bake stored which lights begin with red, and a fresh signal does not know it. The
        // signal's builder puts the TrafficLight on its root, so Get finds it there.
        signal.Get<TrafficLight>()->RedFirst = placed.redFirst;
    }
}

}  // namespace

TrafficManager& AddManager() {
    using namespace layer;
    auto& manager = CreateObject("TrafficManager").Add<TrafficManager>();
    manager.MaxCountVehicles = 5;
    manager.MaxCountPedestrians = 5;
    // Taken from the layout, so that the lanes of the traffic stay as wide as those of the
    // streets.
    manager.RoadLineSize = city::kLaneWidth;
    manager.CollisionDetectionLayes = LayerMask::Of({kCharacter, kSmallDynamic, kBigDynamic});
    // A walker's template is nothing but its component, so it needs no builder of its own.
    manager.TrafficPedestrtianPrefab = {"TrafficPedestrtian", [](Object& root) { root.Add<TrafficPedestrtian>(); }};
    manager.TrafficDriverPrefab = CivilDriver();
    manager.AutopilotPrefab = PoliceAutopilot();
    AddFleet(manager);
    return manager;
}

void AddCityTraffic() {
    TrafficManager& manager = AddManager();
    // Without the file the map stays empty and the manager is still set up.
    manager.SerializedMapForVehicle = ReadMap(kRoadsFile);
    manager.SerializedMapForPedestrian = ReadMap(kSidewalksFile);
    for (const Crowd& crowd : Crowds()) AddCrowd(manager.Self(), crowd);
    AddLights();
}

}  // namespace content::traffic
