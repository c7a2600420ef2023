/*
 * Makes the templates of two enemies and of a first-aid kit. Each is a name and a function that
 * fits out an object. Both enemies pass through AddCreature for their collider, body, navigation
 * agent and shared settings, and differ in how they are animated: the zombie runs a state machine,
 * while the worm is handed four clips.
 */
#include "content/templates/demos/creatures.h"

#include "content/art/effects/effects.h"
#include "content/art/people/cast.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/walkers.h"
#include "content/art/props/supplies.h"
#include "content/art/worm.h"
#include "content/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/navigation/agent.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/npc_weapons/extras/enemy_ai.h"
#include "game/npc_weapons/extras/extras.h"

namespace content::demos {
namespace {

using namespace engine;
namespace Extras = KavoGame::Character::Extras;

// Adds what the enemies have in common, and returns the behaviour so that the caller can set the
// rest. The creature's root is at its feet.
template <class Kind>
Kind& AddCreature(Object& root, float height, float health) {
    // The capsule's centre is at half its height, so that its lower end touches the root's origin:
    // for the worm's 1.5 m it sits at 0.75 m.
    root.SetLayer(layer::kCharacter).Add<CapsuleCollider>(0.35f, height, kUp * (height / 2.f));
    // It moves itself; the body only keeps a crowd apart.
    Body& body = root.Add<Body>(60.f).SetDrag(5.f).SetLocks(RotationLocks::All()).SetInterpolated(false);
    root.Add<NavigationAgent>().movesObject = false;
    Kind& creature = root.Add<Kind>();
    creature.Health.Max = health;
    creature.ExperienceForAKill = 0.f;  // a demo leaves the saved game alone
    creature.AttackDistance = 1.5f;
    // The capture refers to the component and not to the local name, so it stays valid after this
    // function returns, for as long as the body exists.
    creature.DiedEvent.Add(body, [&body] { body.SetKinematic(true); });  // a corpse has no collider to lie on
    return creature;
}

/// The clips are made for slower zombies, and play faster to keep up.
void DescribeZombie(StateMachine& machine) {
    // The inner of two blends: Speed runs from idle at 0 through the given walk at 0.5 to the
    // lurch at 1.
    const auto gaits = [](const Clip& walk) {
        return Blended("Speed", {{0.f, people::ZombieIdle()}, {0.5f, walk}, {1.f, people::Lurch()}});
    };
    // The legs get different swings, which makes the gait uneven, and part of the torso's last
    // angle follows the phase on top of a constant 12.
    const Clip limp = people::kShamble.Animated("Limp", [](const people::Stance& legs, float phase) {
        return legs.Torso(24.f, 0.f, 12.f + 9.f * people::Crest(phase))
            .Head(16.f, 0.f, 22.f)
            .Left(people::Swing{24.f, 10.f, 14.f})
            .Right(people::Swing{22.f, 96.f, 4.f, 70.f});
    });
    StateLayer& body = machine.Floats({"Speed"}).Bools({"Injured", "Die"}).Base();
    // The outer blend takes a bool as its parameter: false counts as 0 and true as 1. Both sides
    // share the idle and the lurch, so an injury shows only in the walk between them.
    body.Add("Move", Blended("Injured", {{0.f, gaits(people::Shamble())}, {1.f, gaits(limp)}})).Speed(1.45f);
    body.Add("Dead", people::Death());
    // Nothing leads out of Dead, so a zombie that has died stays down.
    body["Move"].To("Dead", On("Die"));
}

}  // namespace

Template Zombie() {
    return {"DemoZombie", [](Object& root) {
                people::AddPerson(root.AddChild("Model"), people::Person::Zombie);
                root.Add<Animator>(Cached([] { return StateMachine::Define(DescribeZombie); }));
                AddCreature<Extras::Zombie>(root, people::kHeight, 100.f);
            }};
}

Template CaveWorm() {
    return {"CaveWorm", [](Object& root) {
                worm::AddBody(root.AddChild("Model"));
                root.Add<ClipPlayer>();
                auto& creature = AddCreature<Extras::CaveWorm>(root, 1.5f, 60.f);
                creature.ClipIdle = worm::Sway();
                creature.ClipMove = worm::Slither();
                creature.ClipAttack = worm::Bite();
                creature.ClipDead = worm::Collapse();
            }};
}

Template MedKit() {
    return {"MedKit", [](Object& root) {
                // One height for the trigger, the box and the glint. The trigger's radius of 0.5
                // makes it reach from 0.2 to 1.2 above the root.
                constexpr Vec3 kMiddle = kUp * 0.7f;
                root.SetLayer(layer::kIgnoredByRays).Add<SphereCollider>(0.5f, kMiddle).SetTrigger(true);
                root.Add<Extras::MedKit>();
                Object& box = root.AddChild("Box", kMiddle);
                box.Add<MeshRenderer>(MakeMeshLater([] { return supplies::FirstAidKit().Build(); }), MakeMaterial());
                // Only the child turns, so the trigger and the glint, which belong to the root,
                // stay still.
                box.Add<game::Rotate>();
                Place(effects::Glint(), root).SetLocalPosition(kMiddle);
            }};
}

}  // namespace content::demos
