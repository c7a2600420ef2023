/*
 * Composes the people of the levels from shared steps. `AddFighter` gives a figure, an animator,
 * health and damage; `AddAgent` lets it find its way; and a mind component decides when to move
 * and strike. The figure has to come first, because limbs and rifles hang from its bones. Close
 * fighters hurt through tagged trigger spheres, while soldiers spawn bullets from a template. The
 * bystander skips `AddFighter` altogether, and the sentry has neither an agent nor a mind.
 */
#include "content/templates/mission/fighters.h"

#include "content/art/effects/effects.h"
#include "content/art/people/machine/fighter_machines.h"
#include "content/art/people/motion/fighters.h"
#include "content/art/people/motion/ground.h"
#include "content/art/weapons/weapon_models.h"
#include "content/layers.h"
#include "content/templates/mission/parts.h"
#include "content/templates/mission/walkers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/agent.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/mission/damage/enemy_entity.h"
#include "game/mission/enemies/enemy_advanced.h"
#include "game/mission/enemies/melee_enemies.h"
#include "game/mission/hero_contact.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::mission {
namespace {

using namespace engine;
using namespace game;
using people::Person;

// Metres
constexpr float kLimbRadius = 0.3f;
constexpr float kArmsLength = 1.35f;  // between two people
constexpr float kPersonalSpace = 0.55f;
/// The mind aims a metre too low, so its shots start above the rifle.
constexpr Vec3 kMuzzle{0.1f, 1.8f, 0.9f};
constexpr float kBarrelHeight = 1.47f;

// The two values go to different components: `health` to `EnemyEntity` and `blows` to
// `EnmyDamage`. Change both to make a fighter tougher throughout.
struct Toughness {
    int health = 100;
    int blows = 5;
};

Figure AddFighter(Object& root, Person look, Asset<const StateMachine> machine, Toughness toughness = {}) {
    Figure figure = AddFigure(root, look);
    // The agent or the path mover moves the root. If the clips moved it as well, every step would
    // count twice.
    root.Add<Animator>(std::move(machine)).SetAppliesRootMotion(false);
    root.Add<EnemyEntity>().health = toughness.health;
    auto& damage = root.Add<EnmyDamage>();
    damage.power = toughness.blows;
    damage.webMask = figure.web;
    damage.Blood = Passing(effects::BodyHit());
    return figure;
}

NavigationAgent& AddAgent(Object& root, float speed, float stoppingDistance) {
    auto& agent = root.Add<NavigationAgent>();
    agent.speed = speed;
    // High enough to reach full speed almost at once: 3 m/s takes a tenth of a second.
    agent.acceleration = 30.f;
    agent.stoppingDistance = stoppingDistance;
    agent.radius = kPersonalSpace;
    return agent;
}

Collider& AddHurtingSphere(Object& parent, float radius) {
    // The tag and the layer mark the sphere as something that hurts, so a plain child collider
    // would not do in its place.
    Object& sphere = parent.AddChild("Blow").SetTag(kEnemyLimbTag).SetLayer(layer::kCollisionSensor);
    return sphere.Add<SphereCollider>(radius).SetTrigger(true);
}

void AddLimbs(EnemyLimbs& limbs, const Figure& figure) {
    const auto on = [&](people::Bone bone) -> Collider& { return AddHurtingSphere(*figure.bones[bone], kLimbRadius); };
    // The order is fixed by position: left foot, right foot, left hand, right hand. The assignment
    // sets the limbs alone and leaves the other settings of the mind as they are.
    limbs = {on(people::kLeftFoot), on(people::kRightFoot), on(people::kLeftHand), on(people::kRightHand)};
    // The limbs start switched off, or merely brushing against a fighter could count as a blow.
    limbs.DisActiveLimbs();
}

void BuildBerserker(Object& root) {
    const Figure figure = AddFighter(root, Person::GangBruiser, people::BerserkerMachine());
    auto& mind = root.Add<EnemyGun>();
    // The speed is derived from the stride of the clip, sped up by the same haste, so that the
    // feet do not slide.
    mind.moveSpeed = people::kStomp.velocity.z * people::kBerserkerHaste;
    mind.attackRange = 2.f * kArmsLength;
    mind.detectRange = 45.f;
    // It halts at 1.08 m but may attack from 2.7 m, so it begins to swing while it is still
    // closing in.
    AddAgent(root, mind.moveSpeed, 0.8f * kArmsLength);
    AddLimbs(mind, figure);
}

void BuildBoss(Object& root) {
    const float scale = people::ScaleOf(Person::Boss);
    // The model is enlarged, so the point where the fists land, the walking speed and the agent's
    // radius all have to grow by the same scale.
    const Vec3 impact = people::kSmashPoint * scale;
    AddFighter(root, Person::Boss, people::BossMachine(), {.health = 3000, .blows = 25});
    // The boss stops where its fists would land on the target. Its attacking distance is 1.5 m
    // longer, so it is within range before it halts.
    AddAgent(root, people::kStomp.velocity.z * scale, impact.z).radius *= scale;
    root.Add<GloamAI>().attackingDistance = impact.z + 1.5f;

    // Each sphere that reaches the hero counts as a blow.
    Object& shockwave = root.AddChild(people::kShockwave, impact).SetActive(false);
    // The spheres share one centre, so the blows add up towards it: a point 2.5 m away lies inside
    // the three largest and takes three blows, and one at 1 m takes all seven.
    for (const float radius : {1.4f, 1.7f, 2.f, 2.3f, 2.6f, 2.9f, 3.2f}) AddHurtingSphere(shockwave, radius);
    Noisy(effects::Landing(), Sound::Slam).BuildOn(root.AddChild(people::kCrater, impact).SetActive(false));
}

void BuildBullet(Object& root) {
    constexpr Color kGlow = Color::Hex(0xFFC860);
    root.Add<Body>().SetGravity(false).SetInterpolated(false);  // so that it hurts the same at any frame rate
    root.Add<EnemyBullet>();
    // The trail tapers and fades out towards its end. Its material is cached, so a burst of
    // bullets does not make a new one for each shot.
    root.Add<TrailRenderer>(RibbonStyle{0.07f, 0.02f, kGlow, kGlow.WithAlpha(0.f)},
                            Cached([] { return MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha}); }))
        .seconds = 0.12f;
}

void BuildRifleFlash(Object& root) {
    // The muzzle point is higher than the rifle, so the flash is lowered by 1.8 - 1.47 = 0.33 m to
    // appear at the barrel.
    Place(effects::MuzzleFlash(), root).SetLocalPosition(kDown * (kMuzzle.y - kBarrelHeight));
}

EnemyAdvanced& AddSoldier(Object& root, Person look, float speed) {
    const Figure figure = AddFighter(root, look, people::SoldierMachine());
    // As a child of the hand, the rifle follows every clip without further work.
    AddModel(figure.bones[people::kRightHand]->AddChild("Rifle").SetLocalPose(people::kGrip), "SoldierRifle",
             weapons::AssaultRifle);
    AddAgent(root, speed, 2.f * kArmsLength);

    auto& mind = root.Add<EnemyAdvanced>();
    // One distance for both, so that a soldier also walks towards whatever it notices. It can
    // shoot from 20 m, while its agent would go on to 2.7 m.
    mind.DetectDistance = mind.MoveToDistance = 55.f;
    mind.AttackDistance = 20.f;
    mind.MuzzlePoint = root.AddChild("Muzzle", kMuzzle);
    mind.Projectile = {"EnemyBullet", BuildBullet};
    mind.ShootFX = {"RifleFlash", BuildRifleFlash};
    mind.SoundShoot = ClipOf(Sound::Carbine);
    mind.ShootDelay = 1.8f;
    mind.ShootRate = 0.05f;   // so that a squad does not fire as one
    mind.ShootForce = 100.f;  // any slower, and a bullet would hit more than once
    mind.ShootSpread = 70.f;
    return mind;
}

}  // namespace

Template Brawler(Person look) {
    // `look` is captured by value, as the builder runs after this function has returned.
    return {NameFor("Brawler", look), [look](Object& root) {
                const Figure figure = AddFighter(root, look, people::BrawlerMachine());
                // It stops at 0.945 m, inside its attacking distance of 1.35 m. The other way
                // round, it would halt out of reach and never strike.
                AddAgent(root, people::kRun.velocity.z, 0.7f * kArmsLength);
                auto& mind = root.Add<EnmyAI>();
                mind.attackingDistance = kArmsLength;
                AddLimbs(mind, figure);
            }};
}

Template Berserker() {
    return {"Berserker", BuildBerserker};
}

Template Boss() {
    return {"Boss", BuildBoss};
}

Template Soldier() {
    return {"Soldier", [](Object& root) { AddSoldier(root, Person::Soldier, people::kWalk.velocity.z); }};
}

Template Sergeant() {
    return {"Sergeant", [](Object& root) { AddSoldier(root, Person::Sergeant, people::kRun.velocity.z).Rush = true; }};
}

Template Sentry() {
    return {"Sentry", [](Object& root) {
                AddFighter(root, Person::Guard, people::SentryMachine());
                // Movement comes from this component alone, at the pace of the walking clip.
                root.Add<PathMover>().speed = people::kWalk.velocity.z;
            }};
}

Template Bystander(Person look) {
    return {NameFor("Bystander", look), [look](Object& root) {
                root.SetLayer(layer::kCharacter);
                // The capsule is centred half a height up, so that its foot is at the root.
                root.Add<CharacterCapsule>(0.35f, people::kHeight, kUp * people::kHeight / 2.f);
                people::AddPerson(root.AddChild("Model"), look);
                root.Add<ClipPlayer>(std::vector{people::Idle(), people::Run()});
                auto& mind = root.Add<Enemy>();
                mind.Speed = people::kRun.velocity.z;
                mind.PatolDistance = 30.f;
                mind.AiDelayMax = 4.f;
            }};
}

}  // namespace content::mission
