#pragma once

#include "engine/scene/template.h"

// What weapons take from the pool.
namespace content::weapons {

/// Traces, each with its flash at the muzzle: a bullet, a bolt of energy, and the flash alone.
engine::Template BulletTrace();
engine::Template BoltTrace();
engine::Template BeamFlash();

/// Each is a `BallisticProjectile` of `kProjectileMass`.
engine::Template GrenadeProjectile();
engine::Template RocketProjectile();
engine::Template FireballProjectile();
inline constexpr float kProjectileMass = 1.f;  // kilograms

/// Where a shot strikes: a bullet off anything hard, which whines, and any shot into water.
engine::Template Ricochet();
engine::Template WaterSpout();

/// `VehicleExplosion`s that are seen and heard: a projectile's, and a vehicle's.
engine::Template Blast();
engine::Template BigBlast();

}  // namespace content::weapons
