#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
class Body;
class CapsuleCollider;
}  // namespace engine

namespace game {

class AIVehicle;
class BikeComponents;
class BikeControl;
class CarComponents;
class VehicleControl;
class HelicopterComponent;
class TankComponent;

enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor };
enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff };
enum class PlayerHelicopterStatus { Idle, GettingOn, Sit, GettingOff };
enum class PlayerTankStatus { Idle, Sit, GettingOff };

/// What works only while the hero is on foot.
struct CharacterComponents {
    engine::Ref<engine::Body> myRigidbody;
    engine::Ref<engine::CapsuleCollider> myCollider;
    engine::Ref<engine::Component> mySensor, myNavMeshObstacle, eyeShooting, animationController, player, throughThings,
        playerAttack, rayShoot;
    /// The on-foot controls; the panels switch them, and this does not.
    engine::Ref<engine::Object> uiControl;
    engine::Ref<engine::Object> crosshair;
};

/// On the hero: gets it into and out of vehicles, hands its body over to whatever carries it, and takes it back.
class DriveVehicle final : public engine::Component {
public:
    /// While it is not `active` the hero is a wide kinematic trigger, whatever `isKinematic` says.
    void ComponentsStatus(bool active, bool isKinematic, bool isTurnOffCrossHair);

    /// From the moment that it sets out for a vehicle until it is free again.
    engine::Ref<engine::Object> Vehicle() const { return vehicle; }
    /// Whether it sits in something that stops bullets. A motorbike does not.
    bool IsSheltered() const;
    /// Puts the hero on its feet at once if it is in or on `doomed`, which would take it along.
    void Abandon(const engine::Object& doomed);

    CharacterComponents characterComponents;

private:
    void OnStart() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    // One frame of each sequence. They keep time by the hero's current clip.
    void RunCar(CarComponents& car);
    void GetIntoCar(CarComponents& car);
    void GetOutOfCar();
    void RunBike(BikeComponents& bike);
    void RunHelicopter(HelicopterComponent& helicopter);
    void RunTank(TankComponent& tank);

    /// These start the clip of that status.
    void Enter(PlayerCarStatus status);
    void Enter(PlayerBikeStatus status);
    void Board(engine::Object& sitPoint, bool hidesCrosshair);
    /// True once it is there.
    bool MoveTo(const engine::Object& place);
    void SetFree();
    engine::Animator& Animation() const;
    float Phase() const;

    engine::Ref<engine::Object> vehicle;  // the root of the one that it is taking
    bool gettingOnCar = false;
    bool gettingOnBike = false;
    bool gettingOnHelicopter = false;
    bool gettingOnTank = false;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<CarComponents> carComponents;
    engine::Ref<BikeComponents> bikeComponents;
    engine::Ref<HelicopterComponent> helicopterComponents;
    engine::Ref<TankComponent> tankComponent;
    engine::Ref<AIVehicle> m_AIVehicle;
    engine::Ref<VehicleControl> m_VehicleControl;
    engine::Ref<BikeControl> m_BikeControl;
    engine::Ref<engine::Object> handleTrigger, door, sitPoint;
    PlayerCarStatus playerCarStatus{};
    PlayerBikeStatus playerBikeStatus{};
    PlayerHelicopterStatus playerHelicopterStatus{};
    PlayerTankStatus playerTankStatus{};
};

}  // namespace game
