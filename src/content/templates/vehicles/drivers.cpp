/*
 * Makes the templates for people in vehicles: the driver that a vehicle is given, and the hit
 * boxes of a driver and of the player. Driver bundles a seated model, the same person on foot, and
 * a DriverStatus. Both hit boxes share AddTrunk and are triggers, so they register hits without
 * pushing anything.
 */
#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "content/templates/vehicles/fleet.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

namespace content::templates {
namespace {

using namespace engine;
using KavoGame::Enemy::HeadDamageReciever;

// Metres above the hips.
constexpr float kHead = 0.72f;
constexpr float kFace = 0.66f;  // high enough to show above a door
constexpr float kCrown = 0.9f;

/// In the space of the hips, up to `top`.
void AddTrunk(Object& root, float top) {
    // Centred at half of `top`, so the capsule starts at the hips: a top of 0.72 puts its middle
    // at 0.36.
    root.SetLayer(layer::kHitBox).Add<CapsuleCollider>(0.3f, top, Vec3{0.f, top / 2.f, 0.16f}).SetTrigger(true);
    root.Add<KavoGame::Enemy::DriverVehicleStatus>().NpcShootVectorOffset = kUp * kFace;
}

Template DriverStatus() {
    return {"DriverStatus", [](Object& root) {
                AddTrunk(root, kHead);
                Object& head = root.AddChild("Head", {0.f, kHead, 0.12f});
                // A separate sphere around the trunk's upper end, so that hits on the head reach
                // their own receiver.
                head.Add<SphereCollider>(KavoGame::Enemy::DummyNPC::headDamageRecieverRadius).SetTrigger(true);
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
    // With no head sphere here, the trunk is taken up to the crown to cover the head too.
    return {"PlayerDriverStatus", [](Object& root) { AddTrunk(root, kCrown); }};
}

}  // namespace content::templates
