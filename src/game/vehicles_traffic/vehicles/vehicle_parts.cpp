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
    if (!WheelModel && Self().ChildCount() > 0) WheelModel = Self().Child(0);
    if (!WheelModel) return;
    if (!wheel) wheel = Self().Get<Wheel>();

    const Pose pose = wheel->WorldPose();
    const Vec3 position = IsBikeWheel && WheelPoint ? WithY(WheelPoint->Position(), pose.position.y) : pose.position;
    WheelModel->SetPositionAndRotation(position, pose.rotation);
}

void ContactRerouting::OnContactEnter(const Contact& contact) {
    Reciever->OnContactEnter(contact);
}

void BikeTrigger::Init() {
    controller = Self().Parent()->Get<DrivableVehicle>()->controller;
}

void BikeTrigger::OnTriggerEnter(Collider& other) {
    if (!IsEnabled() || other.Self().GetInParents<Character::CharacterController::Player>()) return;
    if (other.Self().Layer() == layers::Named("CollisionSensor")) return;
    if (controller && Character::PlayerInteractionsManager::IsPlayerInVehicle()) controller->DropFrom();
}

}  // namespace KavoGame::Vehicle
