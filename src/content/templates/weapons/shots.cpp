/*
 * Provides the templates for what a shot leaves in the scene: traces, impacts, projectiles and
 * explosions. A few private builders each return a template whose function fills an object when it
 * is built, and the public functions call them with their figures. The templates nest: a
 * projectile carries a blast, and a blast carries an effect with its sound.
 */
#include "content/templates/weapons/shots.h"

#include "content/art/effects/effects.h"
#include "content/art/weapons/weapon_models.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/npc_weapons/weapons/projectile.h"
#include "game/npc_weapons/weapons/weapon_manager.h"
#include "game/vehicles_traffic/vehicle_explosion.h"

namespace content::weapons {

using namespace engine;

namespace {

Template Trace(std::string name, std::vector<Template> layers) {
    // The function runs after `Trace` has returned, so it keeps its own copy of the layers. All of
    // them are built on the same root, which makes a trace a single object.
    return {std::move(name), [layers](Object& root) {
                for (const Template& layer : layers) layer.BuildOn(root);
                root.Add<KavoGame::Weapon::TraceSFX>();
            }};
}

struct Flight {
    // Null for a projectile that is nothing but its trail, like the fireball.
    Model (*model)();
    Template trail;
    // Whether gravity acts on it in flight; true for the grenade alone.
    bool falls;
    float blastRadius;  // metres
};

Template Projectile(std::string name, Flight flight) {
    // Wide enough not to pass a person between two steps.
    static constexpr float kRadius = 0.25f;
    // `name` is copied into the function and not moved away, as it is needed twice: for the
    // template and as the key of the cached mesh.
    return {name, [name, flight](Object& root) {
                root.SetLayer(layer::kProjectile);
                // The same constant enters the launch force in armoury.cpp. A different mass here
                // alone would change the speed at which projectiles fly.
                root.Add<Body>(kProjectileMass).SetGravity(flight.falls);
                root.Add<SphereCollider>(kRadius);
                if (flight.model) {
                    // The mesh is cached by name, so projectiles with different models need
                    // different names.
                    root.Add<MeshRenderer>(Cached(Symbol{name}, [&] {
                        return MakeMeshLater([model = flight.model] { return model().Build(); });
                    }));
                }
                auto& projectile = root.Add<KavoGame::Weapon::BallisticProjectile>();
                // All projectiles share one blast template; just the range differs, with 7 m for
                // the rocket and 5 m for the others.
                projectile.explosionPrefab = Blast();
                projectile.explosionRange = flight.blastRadius;
                // Placed with the projectile but switched off, so it does not show from the moment
                // of building.
                projectile.Trail = Place(flight.trail, root).SetActive(false);
            }};
}

/// `look`, heard from where it shows each time that it is taken from the pool.
Template Heard(std::string name, const Template& look, Sound sound, float nearMetres, float farMetres) {
    return {std::move(name), [=](Object& root) {
                look.BuildOn(root);
                root.Add<SoundSource>(SoundSettings{.clip = ClipOf(sound),
                                                    .playsOnEnable = true,
                                                    .reach = Reach::Point,
                                                    .nearDistance = nearMetres,
                                                    .farDistance = farMetres});
                root.Add<game::BaseSoundController>().IsInGameSound = true;
            }};
}

Template Explosion(std::string name, const Template& look, Sound sound, float maxDamage, float radius, float force) {
    // Has to come before the return, which moves `name` away.
    const Template heard = Heard(name + "Effect", look, sound, 20.f, 250.f);
    return {std::move(name), [=](Object& root) {
                auto& explosion = root.Add<KavoGame::Vehicle::VehicleExplosion>();
                explosion.MaxDamage = maxDamage;
                explosion.ExplosionRange = radius;
                explosion.ExplosionForce = force;
                explosion.ExplosionFxPrefab = heard;
                // The longer of picture and sound, so that neither is cut off by the end of the
                // other.
                explosion.ExplosionFxTime = std::max(effects::Seconds(look), ClipOf(sound)->Length());
            }};
}

}  // namespace

Template BulletTrace() {
    return Trace("BulletTrace", {effects::Tracer(), effects::MuzzleFlash()});
}

Template BoltTrace() {
    return Trace("BoltTrace", {effects::EnergyShot()});
}

Template BeamFlash() {
    return Trace("BeamFlash", {effects::EnergyFlash()});
}

Template Ricochet() {
    return Heard("Ricochet", effects::GroundHit(), Sound::Ricochet, 4.f, 60.f);
}

Template WaterSpout() {
    return Heard("WaterSpout", effects::WaterHit(), Sound::WaterHit, 4.f, 60.f);
}

// The only shot that falls, and the only one that `AddAction` launches with a curve, 0.12.
Template GrenadeProjectile() {
    return Projectile("Grenade", {Grenade, effects::RocketTrail(), true, 5.f});
}

Template RocketProjectile() {
    return Projectile("Rocket", {Rocket, effects::RocketTrail(), false, 7.f});
}

Template FireballProjectile() {
    return Projectile("FireShell", {nullptr, effects::Fireball(), false, 5.f});
}

Template Blast() {
    return Explosion("Blast", effects::Explosion(), Sound::Explosion, 200.f, 5.f, 12'000.f);
}

// Reaches further than `Blast`, 8 m against 5 m, and pushes harder, but its greatest damage is
// lower, 150 against 200.
Template BigBlast() {
    return Explosion("BigBlast", effects::BigExplosion(), Sound::BigExplosion, 150.f, 8.f, 20'000.f);
}

}  // namespace content::weapons
