/*
 * Builds the pickups, zones, hazards and crates of the levels, and the drops and remains that the
 * spawner leaves. The public functions wrap a builder in a named template, so objects are made
 * when that template is built on a root. Pickups keep their trigger and script on the root and
 * their looks in a child called "Model", which lets a clip move the picture while the trigger
 * stays put. Some pieces hand a further template to a script, as the barrel does with its
 * explosion and the crate with its loose planks.
 */
#include "content/templates/mission/pieces.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/kit.h"
#include "content/art/people/cast.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/walkers.h"
#include "content/art/props/mission_props.h"
#include "content/art/props/props.h"
#include "content/layers.h"
#include "content/templates/mission/parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/mission/damage/barrel.h"
#include "game/mission/hero/burning.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/drops.h"
#include "game/mission/pieces/scene_pieces.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/mission/spawning/kavo_manager.h"

namespace content::mission {
namespace {

using namespace engine;
using namespace game;

// Metres
constexpr float kHoverHeight = 0.9f;
constexpr float kPickUpReach = 1.3f;
constexpr float kZoneRadius = 3.f;
constexpr float kZoneHeight = 7.f;
constexpr float kFireRadius = 2.5f;
constexpr float kPlankLength = 1.1f;

constexpr float kSpinSpeed = 140.f;  // degrees a second

/// An upright volume that only reports, and that shots pass through.
void AddVolume(Object& root, float radius, float height) {
    // `height` is the distance between the centres of the round ends, so the capsule reaches from
    // `radius` below the ground to `height + radius` above it. A pickup, with 1.3 and 1, spans
    // -1.3 m to 2.3 m.
    root.SetLayer(layer::kIgnoredByRays);
    root.Add<CapsuleCollider>(radius, height + 2.f * radius, kUp * height / 2.f).SetTrigger(true);
}

/// Plays a clip from its start whenever the object is switched on.
void Perform(Object& root, Symbol name, const std::function<Clip()>& clip) {
    // The state machine is cached by `name`, so two different clips must not share one. The clip
    // becomes a state of the base layer under that same name.
    root.Add<Animator>(Cached(
        name, [&] { return StateMachine::Define([&](StateMachine& machine) { machine.Base().Add(name, clip()); }); }));
}

// Drives only the y of the object at `path`, and keeps its x and z. The path has to match the name
// of a child of the animated object, such as "Model".
Property Height(std::string path) {
    return {"height", [](Object& it, float y) { it.SetLocalPosition(WithY(it.LocalPosition(), y)); }, std::move(path)};
}

/// Something to pick up, which bobs and glints.
void AddPrize(Object& root, Symbol name, std::function<Model()> model) {
    AddVolume(root, kPickUpReach, 1.f);
    // The child's name is what the bobbing clip looks up, and its starting height equals the
    // clip's first key, so the prize doesn't jump when the clip begins.
    Object& prize = root.AddChild("Model", kUp * kHoverHeight);
    AddModel(prize, name, std::move(model));
    Place(effects::Glint(), prize);
    Perform(root, "Bobbing", [] {
        constexpr float kTop = kHoverHeight + 0.18f;
        // Rises from 0.9 m to 1.08 m in the first second and returns in the next. The first and
        // last keys are equal, which keeps the loop seamless.
        return Clip{"Bobbing", 2.f}
            .Drive(Height("Model"), {{0.f, kHoverHeight}, {1.f, kTop}, {2.f, kHoverHeight}})
            .Looping();
    });
}

// `Kind` must have a `speed` member. The component is returned so that the caller can set what is
// special to it, as `HealthBox` does with `amount`.
template <class Kind>
Kind& AddDrop(Object& root, Symbol name, std::function<Model()> model) {
    AddPrize(root, name, std::move(model));
    Kind& drop = root.Add<Kind>();
    drop.speed = kSpinSpeed;
    return drop;
}

void BuildZone(Object& root) {
    // The rounded top adds the radius again, so taking it off here ends the trigger at 7 m, level
    // with the column of light.
    AddVolume(root, kZoneRadius, kZoneHeight - kZoneRadius);
    root.Add<OnTriggerTask>().DestroyObject = true;
    AddZoneLook(root, kZoneRadius, kZoneHeight);
}

void BuildLostChild(Object& root) {
    AddVolume(root, kPickUpReach, 1.f);
    root.Add<ChildTempor>();
    people::AddPerson(root.AddChild("Model"), people::Person::Child);
    Perform(root, "Waving", people::Waving);
}

/// It rolls away from whoever runs into it.
void BuildBall(Object& root) {
    using mission_props::kBallRadius;
    // Collider and body sit on this child, so the ball rolls away from its root, which stays where
    // the level put it. Lifting it by its radius lets it start resting on the ground.
    Object& ball = root.AddChild("Ball", kUp * kBallRadius).SetLayer(layer::kSmallDynamic);
    AddModel(ball, "Ball", mission_props::Ball).shadow = Shadow::Near;
    ball.Add<SphereCollider>(kBallRadius);
    ball.Add<Body>(0.4f);
    ball.Add<game::Ball>();
}

void BuildBarrel(Object& root) {
    using mission_props::kBarrelHeight;
    constexpr float kWidth = 2.f * mission_props::kBarrelRadius;
    root.SetLayer(layer::kSmallDynamic);
    root.Add<BoxCollider>(Vec3{kWidth, kBarrelHeight, kWidth}, kUp * kBarrelHeight / 2.f);
    AddModel(root, "ExplosiveBarrel", mission_props::ExplosiveBarrel);
    root.Add<BarrelEntity>().health = 100;
    auto& barrel = root.Add<BarrelScript>();
    barrel.Particles = OneOff(effects::Explosion(), Sound::Explosion);
    // An empty child at half the barrel's height marks where the explosion belongs; the root
    // itself is at ground level.
    barrel.particlePosition = root.AddChild("Blast", kUp * kBarrelHeight / 2.f);
}

void BuildFireZone(Object& root) {
    // The trigger's radius is 2.1 m against 2.5 m for the scorch mark, so stepping on the very
    // edge of the mark doesn't count as entering the fire.
    AddVolume(root, kFireRadius - 0.4f, 0.5f);
    root.Add<FireTrigger>();
    // The size is a full width, hence twice the radius: 5 m, the whole mark rather than the
    // smaller trigger.
    root.Add<NavigationObstacle>().size = Vec3{2.f * kFireRadius};
    effects::FireZone().BuildOn(root);
    AddModel(root, "Scorch", [] { return mission_props::Scorch(kFireRadius); }).shadow = Shadow::None;
    AddNoise(root, Sound::Fire, true);
}

/// The four sides of a crate, as loose planks.
void BuildBrokenBox(Object& root) {
    constexpr Vec3 kPlank{kPlankLength, 0.3f, 0.06f};
    root.SetLayer(layer::kRagdoll);  // which people walk through
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Planks 0.3 m tall at these heights cover 0.05 to 0.35, 0.41 to 0.71 and 0.77 to 1.07 m.
        // The gaps of 0.06 m keep their colliders from starting inside each other.
        for (const float height : {0.2f, 0.56f, 0.92f}) {
            const Quat side = Euler(0.f, yaw, 0.f);
            // The offset is turned together with the plank, so one calculation serves all four
            // sides. Each plank lies 0.61 m from the middle, with its inner face at 0.58 m, just
            // beyond the 0.55 m at which the neighbouring sides end, so the corners don't overlap
            // either.
            Object& plank = root.AddChild("Plank", side * Vec3{0.f, height, kPlankLength / 2.f + kPlank.z}, side);
            AddModel(plank, "Plank", [=] { return Box(kPlank).Paint(palette::kWood); });
            plank.Add<BoxCollider>(kPlank);
            plank.Add<Body>(0.6f);
        }
    }
    Place(Noisy(effects::Debris(), Sound::CrateBreak), root).SetLocalPosition(kUp * kPlankLength / 2.f);
    root.Add<Lifetime>().seconds = 6.f;
}

void BuildBreakableBox(Object& root) {
    root.SetLayer(layer::kCollisionSensor);
    AddModel(root, "BreakableBox", [] { return DesignOf(Prop::Crate).model; });
    // A trigger reports contact without stopping whoever runs in; the planks with solid colliders
    // come from the template given to the script below.
    root.Add<BoxCollider>(Vec3{kPlankLength}, kUp * kPlankLength / 2.f).SetTrigger(true);
    auto& box = root.Add<BreakBoxScript>();
    box.breakedBox = {"BrokenBox", BuildBrokenBox};
    // The checkpoint's event is what calls `Break`, so both components are needed on the root.
    root.Add<Checkpoint>().CheckpointActivated.Add(box, &BreakBoxScript::Break);
}

/// Lies as a death leaves a body, and sinks away before the spawner takes it back.
Clip Remains() {
    const Posture lying = people::Death().PostureAt(1.f);
    // The pose is held for all 6 s while the height changes: level until 4.8 s, then down from
    // -0.04 m to -0.4 m in the last 1.2 s, slowly at first.
    return Clip::Keyed("Remains", people::HumanSkeleton(), {{0.f, lying}, {6.f, lying}})
        .Drive(Height("Model"), {{0.f, -0.04f}, {4.8f, -0.04f}, {6.f, -0.4f, Ease::InQuad}});
}

void BuildSkeleton(Object& root) {
    people::AddPerson(root.AddChild("Model", kForward * 0.4f), people::Person::BurntSkeleton);
    Perform(root, "Remains", Remains);
    Place(effects::Dust(), root);
}

/// `offset` leads from where `SmokeCar` holds it to where the flames belong.
Template Following(const Template& effect, Vec3 offset) {
    return {"Following" + effect.Name(), [=](Object& root) {
                // The script goes on the root and the flames on a child, so the offset survives
                // whatever position the root is given.
                root.Add<SmokeCar>();
                Place(effect, root).SetLocalPosition(offset);
                AddNoise(root, Sound::Fire, true);
            }};
}

}  // namespace

Template Zone() {
    return {"Zone", BuildZone};
}

Template LostChild() {
    return {"LostChild", BuildLostChild};
}

Template Ball() {
    return {"Ball", BuildBall};
}

Template HealthKit() {
    return {"HealthKit", [](Object& root) {
                // The model is enlarged, so it needs another name than the unscaled case in
                // `HealthBox`; with the same name they would share one mesh.
                AddPrize(root, "HealthKit", [] { return mission_props::FirstAidCase().Scaled(1.3f); });
                root.Add<Pickups>();
            }};
}

Template Barrel() {
    return {"ExplosiveBarrel", BuildBarrel};
}

Template FireZone() {
    return {"BurningGround", BuildFireZone};
}

Template BreakableBox() {
    return {"BreakableBox", BuildBreakableBox};
}

Template Money() {
    return {"Money", [](Object& root) { AddDrop<DollarMoney>(root, "Banknotes", mission_props::Banknotes); }};
}

Template Bitcoin() {
    return {"Bitcoin", [](Object& root) {
                AddDrop<BitCoin>(root, "Coin", mission_props::Coin);
                AddMapMarker(root, palette::kObjective);
            }};
}

Template HealthBox() {
    return {"HealthBox",
            [](Object& root) { AddDrop<Health>(root, "HealthBox", mission_props::FirstAidCase).amount = 0.25f; }};
}

Template CarSmoke() {
    return Following(effects::BurningEngine(), kForward);
}

Template PersonSmoke() {
    return Following(effects::BurningPerson(), {0.f, -0.65f, -0.5f});
}

Template BurntSkeleton() {
    return {"Skeleton", BuildSkeleton};
}

}  // namespace content::mission
