/*
 * Rolls a tank's wheels and tracks for show, and works its gun during a ride. `TankController`
 * starts the gun after the base ride has begun and stops it before that ride ends. In between,
 * `TankGunController` swings the turret by torque and sets the barrel's rotation in the physics
 * step, and fires in the frame step. The weapon's attack event then leads back to
 * `WeaponAttackEvent` for sound, flash, recoil and reload.
 */
#include "game/vehicles_traffic/vehicles/tank.h"

#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/controls/control_panels.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/core/transform_utils.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_manager.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;

constexpr float ShootEffectDestroyTime = 3.f;    // seconds
constexpr float TargetForwardMultipler = 100.f;  // metres from the camera to the point that is aimed at

}  // namespace

void DrivableTank::OnFrame() {
    const float metres = Dot(MainRigidbody().Velocity(), Self().Forward()) * time::Delta();
    if (metres == 0.f) return;
    for (const Ref<Object> wheel : RoadWheels)
        wheel->Turn(AroundAxis(kRight, Degrees(metres / (RoadWheelRadius * wheel->LocalScale().y))));
    // Whole links are dropped because the texture repeats with each: 0.9 plus 0.3 of a link
    // becomes 0.2. The offset stays small, so it keeps its precision on a long drive.
    linkPhase = std::fmod(linkPhase + metres / LinkLength, 1.f);
    Tracks->SetTextureOffset("_MainTex", {linkPhase, 0.f});
}

void TankGunController::Init(DrivableTank& newTank, Ref<HitEntity>) {
    tank = newTank;
    tankStatus = tank->GetVehicleStatus();
    Tower = tank->Tower;
    MainGun = tank->MainGun;
    MainGunOut = tank->MainGunOut;
    tankWeapon = PoolManager::Instance()->GetFromPool<Weapon::RangeWeaponProjectile>(LauncherPrefab);
    GlobalComponent::Utils::Mount(tankWeapon->Self(), *MainGunOut);
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(tankStatus->GetVehicleDriver());

    cameraTarget = Character::CameraManager::Instance().EngineCamera->Self();
    rigidBody = Tower->Get<Body>();
    // Caps the swing, which a steady torque would otherwise go on speeding up; 1 rad/s is about 57
    // degrees a second.
    rigidBody->SetMaxAngularSpeed(MaximumAngularVelocity);
    tankWeapon->PerformAttackEvent = {*this, &TankGunController::WeaponAttackEvent};
    joint = Tower->Get<Hinge>();
    JointConfiguration();
}

// A limit of 160 allows -160 to 160 degrees and leaves a 40 degree arc at the rear closed. Without
// limits the hinge turns freely.
void TankGunController::JointConfiguration() {
    const auto limit = static_cast<float>(MaximumRotaitonLimit);
    jointRotationLimit = AngleRange{-limit, limit};
    joint->SetLimits(UseLimitsForRotation ? std::optional{jointRotationLimit} : std::nullopt);
}

// Negative pitch points the barrel up. The weapon is shut down before it goes back to the pool,
// and clearing `tank` makes `OnFrame` and `OnStep` idle until the next `Init`.
void TankGunController::DeInit() {
    tankWeapon->DeInit();
    const Vec3 angles = EulerAngles(MainGun->Rotation());
    MainGun->SetRotation(Euler(-MaxElevationLimit, angles.y, angles.z));
    PoolManager::Instance()->ReturnToPool(std::exchange(tankWeapon, nullptr));
    tank = nullptr;
}

void TankGunController::OnFrame() {
    if (!tank) return;
    if (!shootIndicator) shootIndicator = GlobalComponent::TankControlPanel::Instance().ReloadIndicator;
    shootIndicator->SetFill(tankWeapon->GetRechargeStatus());
    if (GlobalComponent::Controls::GetButton(ShootStateName))
        tankWeapon->Attack(tankWeapon->BaseHuman, tankWeapon->Self().Forward());
}

void TankGunController::OnStep() {
    if (!tank) return;
    const Vec3 aim = cameraTarget->Position() + cameraTarget->Forward() * TargetForwardMultipler;
    // The sideways part of the unit direction is the sine of the bearing: a level aim 30 degrees
    // to the right gives 0.5 and a torque of 50, and one dead ahead gives none.
    inputSteer = Normalized(Tower->PointToLocal(aim)).x;
    rigidBody->AddLocalTorque(kUp * (static_cast<float>(RotationTorque) * inputSteer));
    Elevate(aim);
}

// Eases the barrel towards the aim, by 5 * 0.02 = 0.1 of the way in a 0.02 s step, then keeps only
// its pitch against the turret, so that sideways aim is left to the turret.
void TankGunController::Elevate(Vec3 aim) const {
    Object& gun = *MainGun;
    const Quat onTarget = LookRotation(aim - Tower->Position());
    gun.SetRotation(Slerp(gun.Rotation(), onTarget, static_cast<float>(MainGunSlerpSpeed) * time::Delta()));
    const float elevation = EulerAngles(gun.LocalRotation()).x;
    if (elevation == 0.f || elevation == 180.f) return;
    // Makes the angle signed before it is clamped: 350 becomes -10, which is 10 degrees up and
    // allowed, while 330 becomes -30 and is held at -25.
    const float pitch = AngleDifference(0.f, elevation);
    gun.SetLocalRotation(Euler(Clamp(pitch, -MaxElevationLimit, MinElevationLimit), 0.f, 0.f));
}

void TankGunController::WeaponAttackEvent(Weapon::Weapon& weapon) {
    GlobalComponent::PointSoundManager::Instance()->PlaySoundAtPoint(weapon.Self().Position(), weapon.SoundAttack);
    Weapon::WeaponManager::Instance()->StartNonScenedShootSFX(weapon.Self(), ShootEffect, ShootEffectDestroyTime);
    // A velocity change takes no account of the turret's mass, so the kick is the same for a
    // heavier one.
    rigidBody->AddLocalForce(kBack * static_cast<float>(FirekickForce), Push::VelocityChange);
    tankWeapon->RechargeCall();
}

void TankController::Init(Vehicle::DrivableVehicle& vehicle) {
    CarController::Init(vehicle);
    SetCameraConfig("Tank");
    Self().Get<TankGunController>()->Init(*vehicle.As<DrivableTank>(), vehicle.CurrentDriver);
}

// The gun goes first, so the barrel is set and the weapon returned before the callback can run.
void TankController::DeInit(Delegate<> callbackAfterDeInit) {
    Self().Get<TankGunController>()->DeInit();
    CarController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace KavoGame::Vehicle
