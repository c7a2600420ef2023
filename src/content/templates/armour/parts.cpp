/*
 * Builds the pieces that both armed vehicles are put together from: the missile template, the zone
 * for getting in, the engine and shot sounds, and the muzzle flash. Most helpers attach to an
 * object that the caller owns and return the new component, so that the caller can hand it to its
 * controllers.
 */
#include "content/templates/armour/parts.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/kit.h"
#include "content/layers.h"
#include "content/templates/mission/parts.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/mission/armour/missiles.h"

namespace content::armour {

using namespace engine;

namespace {

constexpr float kHeardFullyWithin = 16.f;  // metres: as far as the cameras stand back

// Built upright, with the nose at 0.35, half the length of the body, then tipped over as a whole
// to lie along the direction of flight.
Model MissileModel() {
    return Model{Cylinder(0.09f, 0.7f, 6).Paint(palette::kChalk),
                 Cone(0.09f, 0.25f, 6).At(0.f, 0.35f, 0.f).Paint(palette::kDanger),
                 Box({0.36f, 0.16f, 0.02f}).At(0.f, -0.28f, 0.f).Around(4).Paint(palette::kIron)}
        .Turned(90.f, 0.f, 0.f);
}

}  // namespace

Template Missile(std::string name, float metresPerSecond, float blastRadius) {
    // Captures by value, because the builder runs after this function has returned.
    return {std::move(name), [=](Object& root) {
                constexpr float kMass = 1.f;
                constexpr float kLength = 2.4f;  // more than it flies in a step, so that it skips no wall
                root.SetLayer(layer::kProjectile);
                root.Add<Body>(kMass).SetGravity(false);
                // The centre lies 0.6 m behind the origin, so the capsule reaches 0.6 m ahead and
                // 1.8 m back. As a trigger it reports what it touches without pushing it.
                root.Add<CapsuleCollider>(0.3f, kLength, kBack * (kLength / 2.f - 0.6f), kForward).SetTrigger(true);
                mission::AddModel(root, "Missile", MissileModel);
                Place(effects::RocketTrail(), root).SetLocalPosition(kBack * 0.4f);

                auto& missile = root.Add<game::BulletHelicopter>();
                missile.impactParticle = effects::BigExplosion();
                missile.radius = blastRadius;
                // An impulse of speed times mass gives a resting body that speed, so a change of
                // `kMass` leaves the speed alone.
                missile.forceAdd = metresPerSecond * kMass;
            }};
}

LayerMask MissileTargets() {
    using namespace layer;
    // `kArmour` is not listed, so the tank's sight, which uses this mask, looks past objects on
    // the vehicles' own layer.
    return LayerMask::Of(
        {kDefault, kCharacter, kSmallDynamic, kBigDynamic, kTerrain, kSimpleStaticObject, kComplexStaticObject});
}

void AddReach(Object& root, Vec3 center, float radius) {
    // A child of its own, since it needs another tag and layer than the vehicle. On this layer the
    // zone does not stop rays.
    Object& trigger = root.AddChild("HandleTrigger", center).SetTag("HandleTrigger").SetLayer(layer::kIgnoredByRays);
    trigger.Add<SphereCollider>(radius).SetTrigger(true);
}

SoundSource& AddEngineSound(Object& root, Sound sound, float pitch) {
    // It starts whenever it is enabled. The tank therefore switches it off right after this call,
    // and the helicopter begins at a pitch of 0.
    return root.Add<SoundSource>(SoundSettings{.clip = ClipOf(sound),
                                               .pitch = pitch,
                                               .looping = true,
                                               .playsOnEnable = true,
                                               .reach = Reach::Point,
                                               .nearDistance = kHeardFullyWithin});
}

SoundSource& AddShotSound(Object& muzzle, Sound sound) {
    return muzzle.Add<SoundSource>(
        SoundSettings{.clip = ClipOf(sound), .reach = Reach::Point, .nearDistance = kHeardFullyWithin});
}

ParticleEmitter& AddFlash(Object& muzzle, const Template& effect) {
    Object& flash = Place(effect, muzzle);
    // An effect can hold several emitters, and each has to be kept from starting by itself.
    flash.ForEach<ParticleEmitter>([](ParticleEmitter& each) { each.playsOnEnable = false; });
    // The effect's top object must have an emitter, as the result is used unchecked.
    return *flash.Get<ParticleEmitter>();
}

}  // namespace content::armour
