#pragma once

#include "content/art/kit/model.h"

/// Each is modelled to be held at `people::kGrip`: the middle of the handle is the origin, a blade or a club points to
/// +y with its edge forward, and a gun's foremost point is its muzzle.
namespace content::weapons {

/// Only for its icon.
Model Fist();

Model Baton();
Model Bat();
Model PocketKnife();
Model Crowbar();
Model GolfClub();
Model CombatKnife();
Model FireAxe();

Model Pistol();
Model Revolver();
Model HeavyPistol();
Model SubmachineGun();
Model AssaultRifle();
Model Carbine();
Model MachineGun();
Model PumpShotgun();
Model SawnOffShotgun();
Model CombatShotgun();

Model GrenadeLauncher();
Model RocketLauncher();
Model FireLauncher();
Model Blaster();
Model LaserGun();
Model Railgun();
/// The minigun's barrels turn about the z axis.
Model MinigunBody();
Model MinigunBarrels();

/// These two fly along +z.
Model Rocket();
Model Grenade();

}  // namespace content::weapons
