#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace engine {
struct Material;
}

/// Visual effects, without sound or behaviour: extend one with `BuildOn` to add those. Each plays whenever its object
/// is activated, so it can be pooled, and none removes itself. Its layers are `ParticleEmitter`s on its root; blood,
/// sparks, explosions and water spray also carry the marker of their kind. "Aimed" ones go along the object's forward
/// axis; the others stand on its up axis.
namespace content::effects {

using engine::Template;

/// How long a one-off effect takes until its last particle has gone.
float Seconds(const Template& effect);

// Shots: one-off and aimed

Template MuzzleFlash();
Template CannonBlast();
/// A bullet's streak, which flies about 50 m.
Template Tracer();
/// A flash and a bright bolt, for energy guns.
Template EnergyShot();
/// That flash alone.
Template EnergyFlash();

// Hits: one-off, and aimed out of what was hit

Template Sparks();
/// Dust, chips and a few sparks, off anything hard.
Template GroundHit();
/// A spout of spray; it stands up whatever way the shot came.
Template WaterHit();
Template BodyHit();
Template ZombieHit();
/// The star and ring of a fist or a foot.
Template PunchHit();
Template WebHit();

// Upheavals: one-off

Template Dust();
/// Splinters of a crate or a fence.
Template Debris();
Template Splash();
/// About 4 m across: a barrel, a rocket, a fireball.
Template Explosion();
/// About 8 m across: a vehicle.
Template BigExplosion();
/// A ring of dust and stones from a heavy landing.
Template Landing();
/// The same with a wave of energy, which runs out to about 10 m.
Template GroundSlam();

// Rewards and powers: one-off, around a figure's feet unless said otherwise

Template LevelUp();
Template Heal();
/// Where something has just been collected.
Template Collected();

// Lasting

/// The stages of a damaged engine; the last has flames.
Template LightSmoke();
Template Smoke();
Template BurningEngine();
/// About 1.5 m across, with its smoke.
Template Fire();
Template BurningPerson();
/// A burning patch of ground, 5 m across.
Template FireZone();
/// Flames that are left on the ground where it moves.
Template FireTrail();
Template Fireball();
/// Aimed as the rocket flies.
Template RocketTrail();
/// One layer, aimed out of the pipe. Its rate starts at 0; 50 is full flame.
Template NitroFlame();
/// One layer, to be switched with `emits`.
Template TyreSmoke();
Template Exhaust();
/// Foam where something moves through water.
Template Wake();
/// Around a pick-up's middle.
Template Glint();
/// Around a figure's middle.
Template Charge();
/// Wind around a sprinter's middle, aimed as it runs.
Template SprintWind();
Template Electricity();
Template WaterSwirl();
Template DarkMagic();
/// For either end of a beam, aimed along it.
Template BeamFlare();

// Lines: each is a `LineRenderer` without points

/// Its material is its own, and its texture tiles along it.
Template EyeBeam();
Template LaserLine();
Template RailLine();
/// In its object's space.
Template RopeLine();

/// Every effect of particles above, for showing and checking them.
std::vector<Template> All();

/// For a mesh that lies on the road, with u across the tread; it fades by the vertices' alpha.
engine::Asset<engine::Material> SkidMarkMaterial();
/// A new material of a ring, for a projector.
engine::Asset<engine::Material> MarkerMaterial(engine::Color color);

}  // namespace content::effects
