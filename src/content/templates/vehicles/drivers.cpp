#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "content/templates/vehicles/fleet.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

namespace content::templates {
namespace {

using namespace engine;
using KavoGame::Enemy::HeadDamageReciever;

/// In the space of the hips.
void AddTrunk(Object& root) {
    root.SetLayer(layer::kHitBox).Add<CapsuleCollider>(0.24f, 0.7f, kUp * 0.22f).SetTrigger(true);
    root.Add<KavoGame::Enemy::DriverVehicleStatus>().NpcShootVectorOffset = kUp * 0.5f;
}

Template DriverStatus() {
    return {"DriverStatus", [](Object& root) {
                AddTrunk(root);
                Object& head = root.AddChild("Head", {0.f, 0.68f, 0.12f});
                head.Add<SphereCollider>(HeadDamageReciever::headDamageRecieverRadius).SetTrigger(true);
                head.Add<HeadDamageReciever>();
            }};
}

}  // namespace

Template Driver(people::Person person) {
    const std::string name{NameOf(person)};
    return {name + "Driver", [=](Object& root) {
                auto& driver = root.Add<KavoGame::Vehicle::DummyDriverVehicle>();
                driver.DriverModel = {name + "Seated", [person](Object& model) { people::AddPerson(model, person); }};
                driver.DriverNPC = Motorist(person);
                driver.DriverVehStatusPrefab = DriverStatus();
            }};
}

Template PlayerDriverStatus() {
    return {"PlayerDriverStatus", AddTrunk};
}

}  // namespace content::templates
