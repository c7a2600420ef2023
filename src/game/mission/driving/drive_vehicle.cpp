/*
 * Switches the hero between walking and being carried: its body, its capsule and the components
 * that serve it on foot change together in one call, which DriveVehicle makes on boarding and on
 * release.
 */
#include "game/mission/driving/drive_vehicle.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/mission/hero/player_controller.h"

namespace game {

using namespace engine;

namespace {

// Of the hero's capsule, in metres
constexpr float kRadiusOnFoot = 0.3f;
constexpr float kRadiusSeated = 2.f;

}  // namespace

void DriveVehicle::OnStart() {
    m_Animator = Self().Get<Animator>();
}

void DriveVehicle::ComponentsStatus(bool active, bool /*isKinematic*/, bool isTurnOffCrossHair) {
    const CharacterComponents& parts = characterComponents;
    PlayerController::instance->ChangeBox(active);
    parts.myRigidbody->SetKinematic(!active).SetInterpolated(active);
    parts.myCollider->SetTrigger(!active);
    parts.myCollider->SetRadius(active ? kRadiusOnFoot : kRadiusSeated);
    for (const Ref<Component> component :
         {parts.eyeShooting, parts.animationController, parts.player, parts.throughThings, parts.rayShoot,
          parts.myNavMeshObstacle, parts.mySensor, parts.playerAttack}) {
        // A part that is not set is skipped.
        if (component) component->SetEnabled(active);
    }
    // The helicopter and the tank board with false here, which leaves the crosshair as it was; the
    // release passes true and brings it back.
    if (isTurnOffCrossHair) parts.crosshair->SetActive(active);
}

}  // namespace game
