/*
 * Builds the tank on the same chassis helpers as the cars, then adds what a car lacks: a turret
 * that is a body of its own on a hinge, tracks, and a cannon. BuildTank sets the order, since the
 * turret is joined to the body that AddHull creates and the exit distances replace those from
 * AddPoints. The cannon and its muzzle blast are templates held by the controller, not parts of
 * the tank itself.
 */
#include "content/art/vehicles/tank.h"

#include "content/art/effects/effects.h"
#include "content/templates/vehicles/chassis.h"
#include "content/templates/vehicles/fleet.h"
#include "content/templates/weapons/shots.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/scene/time.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_manager.h"
#include "game/vehicles_traffic/vehicles/tank.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::Vehicle;
using vehicles::kTank;

// Far lighter than it looks, because it gets no more push than a car.
constexpr float kHullMassKg = 2600.f;
// Comes on top of the hull's mass, because the turret has a body of its own.
constexpr float kTurretMassKg = 400.f;

Template Cannon() {
    return {"TankCannon", [](Object& root) {
                constexpr float kRange = 150.f;      // metres
                constexpr float kShellSpeed = 45.f;  // m/s
                auto& cannon = root.Add<KavoGame::Weapon::RangeWeaponProjectile>();
                // The child takes its name from the weapon's own MuzzleName, so the two cannot
                // drift apart.
                cannon.Muzzle = root.AddChild(cannon.MuzzleName, kForward * 0.4f);
                cannon.WeaponDamageType = HitEntity::DamageType::Explosion;
                cannon.Projectile = weapons::RocketProjectile();
                cannon.Damage = 600.f;
                cannon.ProjectileHitDamage = 1200.f;
                cannon.AttackDelay = 0.2f;
                cannon.RechargeDelay = 2.f;
                cannon.IsFiniteAmmo = false;
                cannon.AttackDistance = kRange;
                // Solved backwards from the wanted speed: this rate times the range times one time
                // step, divided by the shell's mass, comes to 45 m/s. The rate therefore changes
                // with the range, and both must be kept in step.
                cannon.ProjectileSpeedRate = kShellSpeed * weapons::kProjectileMass / (time::kDefaultStep * kRange);
                cannon.SoundAttack = ClipOf(Sound::Cannon);
                cannon.ShootAlarmRange = 40.f;
            }};
}

Template MuzzleBlast() {
    return {"TankMuzzleBlast", [](Object& root) {
                // Builds the blast directly on the root, so that the effect and the GunSFX
                // component share one object.
                effects::CannonBlast().BuildOn(root);
                root.Add<KavoGame::Character::CharacterController::GunSFX>();
            }};
}

Template Controller() {
    return {"TankController", [](Object& root) {
                chassis::SetUpEngineController(root.Add<TankController>());
                auto& gun = root.Add<TankGunController>();
                gun.LauncherPrefab = Cannon();
                gun.ShootEffect = MuzzleBlast();
                gun.FirekickForce = 9;
                gun.RotationTorque = 24'000;
                gun.MaximumAngularVelocity = 1.6f;
            }};
}

Template Record() {
    return {"TankSpecific", [](Object& root) {
                auto& record = root.Add<CarSpecific>();
                record.Name = VehicleList::F80Guard;
                record.IsArmored = true;
                record.HasRadio = false;
                // The poses are placed about the tank's own origin and not about a door, in line
                // with the driver being drawn to the middle.
                chassis::Describe(record, kTank.size, people::Ride::Tank, kZero, kTank.seat);
                chassis::AddEngineSounds(record, Sound::TankEngine);
            }};
}

Template Wreck() {
    return {"CityTankWreck", [](Object& root) {
                vehicles::AddTankWreck(root);
                // Uses the hull's mass alone. The 400 kg of the turret are not added.
                chassis::AddWreckBody(root, kHullMassKg, kTank.hull);
            }};
}

void HingeTurret(DrivableTank& tank, const vehicles::TankParts& parts) {
    Object& turret = *parts.turret;
    // The centre of mass is put on the hinge, so that the turret's weight does not swing it round
    // when the tank tilts. The drag slows its turning.
    turret.Add<Body>(kTurretMassKg).SetCenterOfMass(kZero).SetAngularDrag(14.f);
    // Needs the VehicleStatus from AddHull. Listing the turret's box there ties it to the tank's
    // health, although it belongs to another body.
    tank.Self().GetInChildren<VehicleStatus>()->AdditionalColliders = {
        turret.Add<BoxCollider>(kTank.turret.size, kTank.turret.center)};
    // Leaves the turret one freedom, to turn about the upright axis through its own origin.
    turret.Add<Hinge>().Connect(*tank.Self().Get<Body>(), kZero, kUp).SetFriction(40.f);
    // Contacts of the turret belong to its own body, so the tank is named as the one to receive
    // them.
    turret.Add<ContactRerouting>().Reciever = tank;
    tank.Tower = turret;
    tank.MainGun = parts.barrel;
    tank.MainGunOut = parts.muzzle;
}

void FitTracks(DrivableTank& tank, const vehicles::TankParts& parts) {
    // These are the wheels that are seen. The ones that carry the tank are made by AddWheels from
    // kTank.hubs, and have no models.
    tank.RoadWheels.assign(parts.wheels.begin(), parts.wheels.end());
    tank.RoadWheelRadius = kTank.roadWheelRadius;
    tank.Tracks = parts.tracks;
    tank.LinkLength = kTank.linkLength;
}

void BuildTank(Object& root) {
    auto& tank = root.Add<DrivableTank>();
    chassis::AddHull(tank, {kHullMassKg, 50.f, 6000.f, kTank.hull});
    tank.DamagePerSpeed = 40.f;
    const vehicles::TankParts parts = vehicles::AddTank(root);
    HingeTurret(tank, parts);
    FitTracks(tank, parts);
    chassis::AddWheels(tank, kTank.hubs, kTank.wheelRadius, 2);
    // The driver is drawn to the middle, and is put back beside the tracks by the exit distance.
    chassis::AddPoints(tank, kTank.entry, kZero);
    tank.MoveCharacterToSitPosition = true;
    // Must follow AddPoints, which adds 0.35 m of standing room. An entry at x -2 gives 2 m here,
    // where AddPoints would leave 2.35.
    tank.ExitLeftMinDistance = tank.ExitRightMinDistance = -kTank.entry.x;
    chassis::AddRuin(tank, kTank.engineDeck, Wreck());
    chassis::Equip(tank, Controller(), Record());
}

}  // namespace

Template CityTank() {
    return {"CityTank", BuildTank};
}

}  // namespace content::templates
