#pragma once

#include "engine/scene/object.h"

namespace engine {
class Body;
class CapsuleCollider;
}  // namespace engine

namespace game {

/// What works only while the hero is on foot.
struct CharacterComponents {
    engine::Ref<engine::Body> myRigidbody;
    engine::Ref<engine::CapsuleCollider> myCollider;
    engine::Ref<engine::Component> mySensor, myNavMeshObstacle, eyeShooting, animationController, player, throughThings,
        playerAttack, rayShoot;
    engine::Ref<engine::Object> crosshair;
};

/// On the hero: hands its body over to whatever carries it, and takes it back.
class DriveVehicle final : public engine::Component {
public:
    /// While it is not `active` the hero is a wide kinematic trigger, whatever `isKinematic` says.
    void ComponentsStatus(bool active, bool isKinematic, bool isTurnOffCrossHair);

    CharacterComponents characterComponents;
};

}  // namespace game
