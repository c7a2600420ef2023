/*
 * Builds the people of the missions as templates, each a name and a closure that furnishes an
 * empty root. The closures call `AddFigure` for the body, collider and model, then `AddWalker` for
 * the animator, agent, health and mind, and finally set what is peculiar to the kind. The figure
 * has to exist first, because `AddWalker` hands its cocoon to the `ZombieEntity`. What all kinds
 * have but in different measure stands in the `Temper` rows. A stalker is a finished zombie with
 * one field changed.
 */
#include "content/templates/mission/walkers.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/palette.h"
#include "content/art/people/machine/walker_machines.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/walkers.h"
#include "content/art/people/skeleton.h"
#include "content/art/props/mission_props.h"
#include "content/art/weapons/weapon_models.h"
#include "content/layers.h"
#include "content/templates/mission/parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/navigation/agent.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "game/mission/damage/zombie_entity.h"
#include "game/mission/enemies/walker_kinds.h"
#include "game/mission/pieces/small_behaviours.h"

namespace content::mission {
namespace {

using namespace engine;
using namespace game;
using people::Person;

constexpr float kRadius = 0.45f;  // metres; generous, so that it is easy to hit
constexpr float kMass = 1.4f;     // kg: as light as it must be for the impulse of a crash to throw it

// One row for each kind, copied into its mind by `AddWalker`. Every row keeps `attackRange` below
// `dmgRange` and that below `detectRange`: the zombie has 1.5, 2.1 and 22, the gunman 14, 18 and
// 30.
struct Temper {
    float detectRange, attackRange, dmgRange;
    float speedFollow;
    float dmgPlayer;
    Sound hit;
};

// `speedFollow` is the velocity of the gait itself, so that the feet keep pace with the ground. A
// number typed in here would make them slide.
constexpr Temper kZombie{22.f, 1.5f, 2.1f, people::kLurch.velocity.z, 0.06f, Sound::Punch};
constexpr Temper kGunman{30.f, 14.f, 18.f, people::kRun.velocity.z, 0.03f, Sound::Pistol};
constexpr Temper kCivilian{20.f, 1.5f, 2.1f, people::kRun.velocity.z, 0.04f, Sound::Punch};

// `Mind` may be any component that has the fields set below. `figure` must belong to the same
// `root`, and is only read, so the caller can go on using its bones.
template <class Mind>
Mind& AddWalker(Object& root, const Figure& figure, Asset<const StateMachine> machine, const Temper& temper) {
    // The clips' own travel is not applied, which is why the speeds have to be given to the mind
    // as numbers.
    root.Add<Animator>(std::move(machine)).SetAppliesRootMotion(false);
    // 0.45 + 0.1 gives 0.55 metres for every look, whereas the capsule's radius is multiplied by
    // the look's scale.
    root.Add<NavigationAgent>().radius = kRadius + 0.1f;

    auto& entity = root.Add<ZombieEntity>();
    entity.health = 100;
    entity.web = figure.web;

    Mind& mind = root.Add<Mind>();
    mind.wanderRadius = 8.f;
    mind.wanderTimer = 9.f;
    mind.detectRange = temper.detectRange;
    mind.attackRange = temper.attackRange;
    mind.dmgRange = temper.dmgRange;
    mind.speedFollow = temper.speedFollow;
    mind.dmgPlayer = temper.dmgPlayer;
    mind.attackClip = ClipOf(temper.hit);
    return mind;
}

/// Over the colours of its skin and clothes, so that the few looks of the dead make a crowd.
std::vector<Asset<Texture>> Pallors() {
    return Cached([] {
        std::vector<Asset<Texture>> pallors;
        for (const Color tint : {kWhite, Color{0.8f, 0.94f, 0.76f}, Color{0.82f, 0.86f, 0.96f},
                                 Color{0.93f, 0.82f, 0.9f}, Color{0.86f, 0.84f, 0.78f}}) {
            // A tint is the same all over, so a single pixel holds it.
            pallors.push_back(MakeTexture(Picture{{1, 1}, Pack(tint)}));
        }
        return pallors;
    });
}

/// Returns its muzzle flash.
ParticleEmitter& AddPistol(Object& hand) {
    // As a child of the hand's bone, the pistol follows every movement of the arm.
    Object& pistol = hand.AddChild("Pistol").SetLocalPose(people::kGrip);
    AddModel(pistol, "GunmanPistol", weapons::Pistol);
    Object& flash = Place(effects::MuzzleFlash(), pistol).SetLocalPosition({0.f, 0.08f, 0.2f});
    // Otherwise the flash would go off as soon as the gunman is enabled, without a shot.
    flash.ForEach<ParticleEmitter>([](ParticleEmitter& layer) { layer.playsOnEnable = false; });
    // The effect's topmost object must have an emitter itself, because the result is dereferenced
    // here.
    return *flash.Get<ParticleEmitter>();
}

}  // namespace

// With the look in its name, each template of a kind can be told from the others.
std::string NameFor(std::string_view kind, Person look) {
    return fmt::format("{} ({})", kind, NameOf(look));
}

Figure AddFigure(Object& root, Person look) {
    const float scale = people::ScaleOf(look);
    const float height = people::kHeight * scale;
    root.SetLayer(layer::kCharacter);
    // While it is kinematic, forces do not move it, so its mass matters only once it is released.
    root.Add<Body>(kMass).SetKinematic(true).SetGravity(false).SetLocks(RotationLocks::All());
    // Raised by half its height, so that the capsule stands on the root's origin, at the feet. A
    // scale of 1.1 makes its radius 0.495.
    root.Add<CapsuleCollider>(kRadius * scale, height, kUp * height / 2.f);
    root.Add<SoundSource>(SoundSettings{.reach = engine::Reach::Point});
    AddMapMarker(root, palette::kDanger);

    std::vector<Object*> bones = people::AddPerson(root.AddChild("Model"), look);
    Object& web = bones[people::kChest]->AddChild("web").SetActive(false);
    AddModel(web, "Cocoon", mission_props::Cocoon);
    // `web` refers to the object and not to a slot of the vector, so it stays valid when `bones`
    // is moved.
    return {std::move(bones), web};
}

Template Zombie(Person look) {
    return {NameFor("Zombie", look), [look](Object& root) {
                auto& mind = AddWalker<ZombieAI>(root, AddFigure(root, look), people::ZombieMachine(), kZombie);
                // The path depends on the child that `AddFigure` calls "Model" and on the "Body"
                // that the person has below it; rename either and nothing is found.
                root.FindChild("Model/Body")->Add<SkinManager>().textures = Pallors();
                mind.speedWalk = people::kShamble.velocity.z;
                mind.countAnimAttack = people::kWalkerAttacks;
                // Hidden in a mission, where the objective's mark floats in its place.
                mind.objActiveEnemy = root.AddChild("Hostile", kUp * 2.f).SetActive(false);
                AddModel(*mind.objActiveEnemy, "Exclamation", mission_props::Exclamation);
            }};
}

Template Stalker(Person look) {
    return {NameFor("Stalker", look), [look](Object& root) {
                // The order matters: the zombie's closure creates the mind and sets its range to
                // 22, which the next line then raises to 150.
                Zombie(look).BuildOn(root);
                root.Get<ZombieAI>()->detectRange = 150.f;
            }};
}

Template Gunman(Person look) {
    return {NameFor("Gunman", look), [look](Object& root) {
                // Kept in a variable, unlike in the other kinds, because the right hand is needed
                // again for the pistol.
                const Figure figure = AddFigure(root, look);
                auto& mind = AddWalker<EnemyGunAI>(root, figure, people::GunmanMachine(), kGunman);
                mind.speedWalkEnemy = mind.speedWalkCivil = people::kWalk.velocity.z;
                mind.muzzle = AddPistol(*figure.bones[people::kRightHand]);
            }};
}

Template Civilian(Person look) {
    return {NameFor("Civilian", look), [look](Object& root) {
                auto& mind = AddWalker<CivilAI>(root, AddFigure(root, look), people::CivilianMachine(), kCivilian);
                mind.speedWalk = people::kWalk.velocity.z;
                mind.countAnimAttack = people::kWalkerAttacks;
            }};
}

}  // namespace content::mission
