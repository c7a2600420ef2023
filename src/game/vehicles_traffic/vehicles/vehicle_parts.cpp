/*
 * Components on the parts of a vehicle that answer engine events: a wheel's pose is copied to its
 * model, contacts are passed on to the vehicle, and a touched trigger drops the player from a
 * two-wheeler. The trigger keeps the controller it finds in Init, so Init must run after the
 * vehicle has been given one.
 */
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"

#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/scene/layers.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"

namespace KavoGame::Vehicle {

using namespace engine;

void SimpleWheelController::OnFrame() {
    if (WheelModel) {
        model = WheelModel;
    } else if (!model && Self().ChildCount() > 0) {
        model = Self().Child(0);
    }
    if (!model) return;
    if (!wheel) wheel = Self().Get<Wheel>();

    const Pose pose = wheel->WorldPose();
    // For a bike, a point at (1, 5, 2) and a wheel at height 4 put the model at (1, 4, 2).
    const Vec3 position = IsBikeWheel && WheelPoint ? WithY(WheelPoint->Position(), pose.position.y) : pose.position;
    model->SetPositionAndRotation(position, pose.rotation);
}

void ContactRerouting::OnContactEnter(const Contact& contact) {
    Reciever->OnContactEnter(contact);
}

void BikeTrigger::Init() {
    controller = Self().Parent()->Get<DrivableVehicle>()->controller;
}

void BikeTrigger::OnCreate() {
    // -1 means not looked up yet; the number is static, so one lookup serves later triggers.
    if (collisionSensorLayerNumber == -1) collisionSensorLayerNumber = layers::Named("CollisionSensor");
}

void BikeTrigger::OnTriggerEnter(Collider& other) {
    // Triggers reach it switched off too: a parked two-wheeler that is bumped would throw the player off his next ride.
    if (!IsEnabled() || other.Self().GetInParents<Character::CharacterController::Player>()) return;
    if (other.Self().Layer() == collisionSensorLayerNumber) return;
    if (controller && Character::PlayerInteractionsManager::IsPlayerInVehicle()) controller->DropFrom();
}

}  // namespace KavoGame::Vehicle
