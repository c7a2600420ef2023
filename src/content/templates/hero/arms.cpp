/*
 * Fits the hero with a gun, an eye laser, punches and kicks, and a web shot. AddArms calls one
 * builder for each group, and these hang their parts on the controller's _listObj, which is
 * indexed by Attachment. They also read its crosshair and its main camera, so all three must be
 * filled in beforehand. Beams, hit effects, the shot and the carried child are made in advance and
 * shown or placed later.
 */
#include "content/art/effects/effects.h"
#include "content/art/effects/hero_effects.h"
#include "content/art/kit/kit.h"
#include "content/art/people/cast.h"
#include "content/art/people/heroes.h"
#include "content/art/people/motion/posing.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/hero/parts.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/mission/hero/eye_shooting.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hero/ray_shoot.h"
#include "game/mission/hero/web_movement.h"
#include "game/mission/hero_contact.h"
#include "game/world/props/delayed_disable_object.h"

namespace content::hero {

using namespace engine;

namespace {

void AddGun(game::PlayerController& hero) {
    hero._fireTime = 0.09f;  // ten shots a second
    hero.laserTransform = hero._listObj[kGunSight];
    // The left muzzle comes first, so the effects are appended in the order of the muzzles.
    for (const Attachment muzzle : {kLeftMuzzle, kRightMuzzle}) {
        hero._particalbullet.push_back(effects::OnDemand(Place(effects::HeavyBolt(), hero._listObj[muzzle])));
    }
    // Placed without a parent, unlike the bolts at the muzzles, so that an impact does not move
    // along with the hero.
    hero.bulletImpact = effects::OnDemand(Place(effects::EnergyHit()));
    hero._audioBullet = hero.Self()
                            .AddChild("GunSound")
                            .Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::RobotGun), .looping = true});
}

// Three coaxial discs with six sides. Each is narrower and thicker than the one before, so that it
// stands out instead of lying in the same plane. There is one shield, in the colours of the hero
// that EyeShooting names as its bearer.
Object& AddShield(Object& arm) {
    const people::Livery& livery = people::HeroLivery(game::EyeShooting::kShieldBearer);
    const Model shield{Cylinder(0.34f, 0.04f, 6, Axis::X).Paint(livery.accent),
                       Cylinder(0.27f, 0.07f, 6, Axis::X).Paint(livery.armour),
                       Cylinder(0.09f, 0.11f, 6, Axis::X).Paint(livery.light)};
    Object& object = arm.AddChild("Shield");
    object.Add<MeshRenderer>(MakeMesh(shield.Build()), MakeMaterial({.gloss = 0.5f}));
    return object;
}

void AddLaser(game::PlayerController& hero) {
    Object& root = hero.Self();
    auto& laser = root.Add<game::EyeShooting>();
    laser.dmgLaser = 2;
    laser.range = 150.f;
    laser.beamEndOffset = 0.1f;
    laser.laserTransform = hero._listObj[kEyes];
    laser.crosshairRec = hero.crosshairRec;
    laser.beam = Place(effects::EyeBeam(), root).SetActive(false);
    laser.beamStart = Place(effects::EyeGlow(), root).SetActive(false);
    laser.beamEnd = Place(effects::BeamFlare(), root).SetActive(false);
    // The sound belongs to the beam's object, so whoever shows the beam starts the sound as well.
    SoundWhenShown(*laser.beam, Sound::LaserBeam, true);
    laser.characterShield = AddShield(*hero._listObj[kShieldArm]);
}

// Turns a mount into a limb that can strike, and returns its trigger for PlayerAttack to switch.
// Each limb has a hit effect of its own, outside the hero's tree and hidden at first.
Collider& AddLimb(Object& mount, Sound hit) {
    constexpr float kRadius = 0.38f;  // generous, because nobody aims a punch
    Object& effect = Place(effects::PunchHit()).SetActive(false);
    SoundWhenShown(effect, hit);

    mount.SetTag(game::kHeroLimbTag).SetLayer(layer::kCollisionSensor).Add<game::LimbImpact>().effect = effect;
    Collider& volume = mount.Add<SphereCollider>(kRadius).SetTrigger(true);
    // Off to begin with. If it were on all the time, a hand that merely brushed past something
    // would count as a blow.
    volume.SetEnabled(false);
    return volume;
}

Template WebShot() {
    return {"WebShot", [](Object& root) {
                effects::FlyingWeb().BuildOn(root);
                // Starts whenever the object is enabled, so a shot needs no separate call for its
                // sound.
                root.Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::WebShot), .playsOnEnable = true});
                // The trail narrows from 0.09 to 0.02 and fades to clear white, for which the
                // material has to blend by alpha.
                root.Add<TrailRenderer>(RibbonStyle{0.09f, 0.02f, kWhite, kWhite.WithAlpha(0.f)},
                                        MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha}));
                root.Add<game::WebEffectScript>();
                auto& flight = root.Add<game::WebMovement>();
                flight.speedWeb = 24.f;
            }};
}

/// It rides on the hero's back, with its arms round the neck.
Object& AddCarriedChild(Object& back) {
    using namespace people;
    Object& child = back.AddChild("Child", {0.f, -0.5f, -0.36f}).SetActive(false);
    AddPerson(child, Person::Child);
    const Stance clinging =
        Stance{}.Pelvis(10.f).Head(0.f, 25.f).Both(Swing{95.f, 35.f, 15.f, 30.f}).Both(Bend{65.f, 75.f, 35.f});
    // The pose ignores the phase, so the child holds one stance for the whole cycle.
    PlayWhenShown(child, Cycle("Clinging", 1.f, [&](float) { return clinging; }));
    return child;
}

// Makes the four striking limbs, the web shot and the child on the back, and then the aiming ray,
// which needs the camera and the crosshair.
void AddBlows(game::PlayerController& hero) {
    const auto& mounts = hero._listObj;
    auto& attack = hero.Self().Add<game::PlayerAttack>();
    attack.R_Hand = AddLimb(*mounts[kRightFist], Sound::Punch);
    attack.L_Hand = AddLimb(*mounts[kLeftFist], Sound::Punch);
    attack.R_Foot = AddLimb(*mounts[kRightBoot], Sound::Kick);
    attack.L_Foot = AddLimb(*mounts[kLeftBoot], Sound::Kick);
    attack.webMask = WebShot();
    // In _listObj this is a different object from the right fist, although a robot gives both the
    // same mount. The web's starting point therefore carries neither the limb's tag nor its
    // trigger.
    attack.webPosition = mounts[kWebHand];
    attack.Child = AddCarriedChild(*mounts[kBack]);

    auto& aim = hero.Self().Add<game::RayShoot>();
    aim.camMain = hero.cameraMain;
    aim.imgRec = hero.crosshairRec;
}

}  // namespace

void AddArms(game::PlayerController& hero) {
    AddGun(hero);
    AddLaser(hero);
    AddBlows(hero);
}

}  // namespace content::hero
