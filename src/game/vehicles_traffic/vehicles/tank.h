#pragma once

#include "engine/physics/joints.h"
#include "game/vehicles_traffic/vehicles/car_controller.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace engine::ui {
class Image;
}

namespace KavoGame::Weapon {
class RangeWeaponProjectile;
class Weapon;
}  // namespace KavoGame::Weapon

namespace KavoGame::Vehicle {

class TankGunController;

class DrivableTank final : public DrivableVehicle {
public:
    /// Parts of the model that its authors name; nothing reads them.
    engine::Ref<TankGunController> GunController;
    engine::Ref<TankGunController> gunControll;
    std::vector<engine::Ref<engine::Object>> WheelTransformLeft;
    std::vector<engine::Ref<engine::Object>> WheelTransformsRight;
    std::vector<engine::Ref<engine::Wheel>> WheelCollidersLeft;
    std::vector<engine::Ref<engine::Wheel>> WheelCollidersRight;
    std::vector<engine::Ref<engine::Object>> UselessGearTransformsLeft;
    std::vector<engine::Ref<engine::Object>> UselessGearTransformsRight;
    std::vector<engine::Ref<engine::Object>> TrackBoneTransformsLeft;
    std::vector<engine::Ref<engine::Object>> TrackBoneTransformsRight;
    engine::Ref<engine::Renderer> TrackObjectLeft;
    engine::Ref<engine::Renderer> TrackObjectRight;
    engine::Ref<engine::Object> ExhaustGasPoint;

    /// The turret, which is a body of its own on a hinge; the barrel below it; and the barrel's mouth.
    engine::Ref<engine::Object> Tower;
    engine::Ref<engine::Object> MainGun;
    engine::Ref<engine::Object> MainGunOut;

    /// These only show it rolling. The tracks' texture has one link to a unit of u.
    std::vector<engine::Ref<engine::Object>> RoadWheels;
    engine::Asset<engine::Material> Tracks;
    float RoadWheelRadius = 1.f;  ///< metres, of a wheel that is not scaled
    float LinkLength = 1.f;       ///< metres

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }

private:
    void OnFrame() override;

    float linkPhase = 0.f;
};

/// Between `Init` and `DeInit`, turns a tank's turret and barrel to where the camera looks, and fires on "Fire".
class TankGunController final : public engine::Component {
public:
    static constexpr engine::Symbol ShootStateName = "Fire";
    static constexpr float Pi = 180.f;  ///< degrees in a half turn

    /// Has a `RangeWeaponProjectile`.
    engine::Template LauncherPrefab;
    /// The flash at the muzzle.
    engine::Template ShootEffect;
    int FirekickForce = 500;             ///< m/s, given to the turret
    int RotationTorque = 100;            ///< N m, when the aim is square to the side
    int MainGunSlerpSpeed = 5;           ///< a second
    float MaximumAngularVelocity = 1.f;  ///< rad/s
    /// Degrees: of the turret to either side, and of the barrel down and up.
    bool UseLimitsForRotation = true;
    int MaximumRotaitonLimit = 160;
    float MinElevationLimit = 10.f;
    float MaxElevationLimit = 25.f;

    /// The tank's driver is found by its health; `driver` is not needed.
    void Init(DrivableTank& newTank, engine::Ref<HitEntity> driver);
    /// Leaves the barrel raised.
    void DeInit();

private:
    void OnFrame() override;
    void OnStep() override;

    void JointConfiguration();
    void Elevate(engine::Vec3 aim) const;
    void WeaponAttackEvent(Weapon::Weapon& weapon);

    engine::Ref<DrivableTank> tank;
    engine::Ref<VehicleStatus> tankStatus;
    engine::Ref<engine::Object> Tower;
    engine::Ref<engine::Object> MainGun;
    engine::Ref<engine::Object> MainGunOut;
    engine::Ref<engine::Object> cameraTarget;  // the camera's
    engine::Ref<engine::Body> rigidBody;       // the turret's
    engine::Ref<engine::Hinge> joint;          // the turret's
    engine::AngleRange jointRotationLimit;
    float inputSteer = 0.f;  // from -1 at the left to 1 at the right
    engine::Ref<engine::ui::Image> shootIndicator;
    engine::Ref<Weapon::RangeWeaponProjectile> tankWeapon;
};

/// Drives a tank as a car is driven, and mans the `TankGunController` beside it.
class TankController final : public CarController {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(engine::Delegate<> callbackAfterDeInit) override;
};

}  // namespace KavoGame::Vehicle
