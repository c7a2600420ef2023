#include "content/art/vehicles/tank.h"

#include "content/art/effects/effects.h"
#include "content/layers.h"
#include "content/templates/armour/armour.h"
#include "content/templates/armour/parts.h"
#include "engine/audio/audio.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/armour/tank.h"
#include "game/mission/armour/tank_sight.h"
#include "game/mission/driving/vehicle_cameras.h"

namespace content::armour {

using namespace engine;
using vehicles::kTank;

namespace {

constexpr float kHullMassKg = 12'000.f;
constexpr float kTurretMassKg = 1'500.f;
constexpr float kSpeed = 11.f;  // m/s

/// It slides on balls where its tracks end, which ride up a kerb that would stop a box.
Body& AddHull(Object& root) {
    constexpr Vec3 kCrushMargin{0.5f, 0.8f, 1.2f};
    root.Add<BoxCollider>(kTank.hull.size, kTank.hull.center);
    for (const Vec3& hub : kTank.hubs) root.Add<SphereCollider>(kTank.wheelRadius, hub);
    root.Add<BoxCollider>(kTank.hull.size + kCrushMargin, kTank.hull.center).SetTrigger(true);
    return root.Add<Body>(kHullMassKg).SetCenterOfMass(kUp * 0.4f).SetDrag(0.5f).SetAngularDrag(3.f);
}

game::TankController& AddDrive(Body& hull, const vehicles::TankParts& model) {
    auto& drive = hull.Self().Add<game::TankController>();
    drive.MainRigidbody = hull;
    drive.m_Speed = kSpeed;
    drive.m_TurnSpeed = 65.f;
    // Both slower than the ground, at whose pace they would flicker from frame to frame.
    drive.m_TurnSpeedWheel = 720.f;
    drive.m_TurnOffsetSpeed = 9.f;
    drive.materialWheel = model.tracks;
    drive.Wheels.assign(model.wheels.begin(), model.wheels.end());
    drive.EngineRunningAudioSource = AddEngineSound(hull.Self(), Sound::TankEngine, 1.f);
    drive.speedAudio = 3.f;
    drive.EngineRunningAudioSource->SetEnabled(false);
    drive.SetEnabled(false);
    return drive;
}

game::TankGunController& AddGun(Body& hull, const vehicles::TankParts& model) {
    // The torque is a spring towards the aim, and the drag damps it critically: half a turn takes about 2 s.
    constexpr float kInertia = 500.f;   // kg m²
    constexpr float kStiffness = 30.f;  // 1/s²
    Object& turret = *model.turret;
    turret.Add<BoxCollider>(kTank.turret.size, kTank.turret.center);
    turret.Add<Body>(kTurretMassKg)
        .SetCenterOfMass(kZero)
        .SetInertia(Vec3{kInertia})
        .SetAngularDrag(2.f * std::sqrt(kStiffness));
    turret.Add<Hinge>().Connect(hull, kZero, kUp);

    auto& gun = turret.Add<game::TankGunController>();
    gun.Tower = turret;
    gun.MainGun = model.barrel;
    gun.posMissile = model.muzzle;
    gun.muzzle = AddFlash(*model.muzzle, effects::CannonBlast());
    gun.audio = AddShotSound(*model.muzzle, Sound::Cannon);
    gun.RotationTorque = kInertia * kStiffness;
    gun.UseLimitsForRotation = false;
    gun.FirekickForce = 9.f;
    gun.missileTemplate = Missile("TankShell", 90.f, 6.f);
    gun.maxMissile = 10;
    gun.fireRate = 0.8f;
    gun.SetEnabled(false);
    return gun;
}

/// The camera is tipped up, so that the tank stands below the crosshair and the gun can be raised.
Object& AddCamera(Object& tank) {
    constexpr float kTippedUp = 12.f;  // degrees
    constexpr float kFirstPitch = 15.f;
    constexpr Vec3 kPivotOffset{0.f, 2.3f, 0.f};
    auto& aiming = *FindComponent<KavoGame::Character::CharacterController::TargetManager>(Search::InactiveToo);
    const float heading = EulerAngles(tank.Rotation()).y;

    Object& rig = CreateObject("CameraTank", tank.Position() + kPivotOffset).SetActive(false);
    Object& eye = rig.AddChild("Pivot", kZero, Euler(kFirstPitch, heading, 0.f))
                      .AddChild("Camera", kBack * 10.f, Euler(-kTippedUp, 0.f, 0.f));
    Camera& camera = eye.Add<Camera>();
    camera.layers = aiming.Camera->layers;
    camera.depth = aiming.Camera->depth + 1.f;
    aiming.CameraTank = camera;
    eye.Add<SoundListener>();
    eye.Add<game::TankSight>().layers = MissileTargets();

    auto& orbit = eye.Add<game::TankCamera>();
    orbit.target = tank;
    orbit.offset = kPivotOffset;
    orbit.camRotator = rig;
    orbit.MouseSensitivity = 0.2f;
    orbit._LocalRotation = {heading, kFirstPitch};
    return rig;
}

}  // namespace

game::TankComponent& AddTank(const Pose& pose) {
    Object& root = CreateObject("Tank", pose.position, pose.rotation).SetLayer(layer::kArmour);
    const vehicles::TankParts model = vehicles::AddTank(root);
    Body& hull = AddHull(root);

    auto& tank = root.Add<game::TankComponent>();
    AddReach(root, kTank.hull.center, 3.6f);
    // The hero stays where it gets in, so that is on the turret.
    tank.sitPoint = tank.handleTrigger = model.turret->AddChild("SitPoint", kTank.cupola);
    tank.mainControl = AddDrive(hull, model);
    tank.gunControl = AddGun(hull, model);
    tank.cameraTank = AddCamera(root);
    return tank;
}

}  // namespace content::armour
