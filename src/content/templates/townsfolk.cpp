/*
 * Builds the people of the open city in two forms. A pedestrian is simple: a body, two animations
 * and a sensor for obstacles, along with a `SmartNpc` template for its armed counterpart, which
 * has no model. Guards and motorists are armed from the start and have a model of their own. Both
 * armed forms go through `BuildArmed`, which adds body, weapons, health, voice and mind in that
 * order. A `Role` decides how somebody behaves, and for all but the guard `RoleOf` finds it from
 * the look.
 */
#include "content/templates/townsfolk.h"

#include "content/art/kit/palette.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/skeleton.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/humanoid_body.h"
#include "content/templates/weapons/armoury.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/sound_source.h"
#include "engine/base/enum_names.h"
#include "engine/navigation/agent.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/world_text.h"
#include "game/character/stats/stat_displays.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/npc_weapons/people/talking_object.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using namespace KavoGame::Enemy;
using KavoGame::Shop::WeaponNameList;
using people::Person;

// All in metres.
constexpr float kNeckHeight = 1.55f;  // where the body's capsule ends, so that a shot can reach the head
constexpr float kBodyRadius = 0.3f;
constexpr float kSightRange = 15.f;

// The sounds for the three kinds of phrase that `AddVoice` sets up. One sound may serve twice, as
// the women's alarm and attack do.
struct Voice {
    Sound alarm;
    Sound attack;
    Sound panic;
};

constexpr Voice kMan{Sound::ManAlarm, Sound::ManAttack, Sound::ManPanic};
constexpr Voice kWoman{Sound::WomanHurt, Sound::WomanHurt, Sound::WomanPanic};
constexpr Voice kOfficer{Sound::PoliceAlarm, Sound::PoliceAttack, Sound::ManPanic};

/// What somebody turns out to be when there is trouble.
struct Role {
    const char* name;
    Faction faction;
    ActionType temper;
    float health;
    // Cowards have a gun too, but `AddMind` makes them start with their fists.
    WeaponNameList gun;
    Voice voice;
};

// clang-format off
constexpr Role kTownsman  {"Townsman",   Faction::Civilian, ActionType::Coward,     80.f, WeaponNameList::Glock, kMan};
constexpr Role kTownswoman{"Townswoman", Faction::Civilian, ActionType::Coward,     80.f, WeaponNameList::Glock, kWoman};
constexpr Role kGangster  {"Gangster",   Faction::Gang,     ActionType::Agressive,  60.f, WeaponNameList::Glock, kMan};
constexpr Role kConstable {"Constable",  Faction::Police,   ActionType::Agressive, 100.f, WeaponNameList::Glock, kOfficer};
constexpr Role kTrooper   {"Trooper",    Faction::Military, ActionType::Agressive, 150.f, WeaponNameList::M4A1,  kOfficer};
// `RoleOf` never returns this one; only `Guard` uses it. It differs from the constable in its
// temper, not in health, gun or voice.
constexpr Role kWatchman  {"Guard",      Faction::Police,   ActionType::Neutral,   100.f, WeaponNameList::Glock, kOfficer};
// clang-format on

constexpr Person kTownswomen[] = {Person::Executive, Person::Jogger, Person::Shopper, Person::Artist, Person::Nurse};

// The first group that contains the person wins, and a look in none of them becomes a townsman, so
// a new woman's look must be added to `kTownswomen` to get the right voice. The result refers to a
// constant, so templates may hold on to it.
const Role& RoleOf(Person person) {
    const auto isAmong = [&](const auto& group) { return std::ranges::find(group, person) != std::end(group); };
    if (isAmong(people::kGangMembers)) return kGangster;
    if (isAmong(people::kPolice)) return kConstable;
    if (isAmong(people::kSoldiers)) return kTrooper;
    return isAmong(kTownswomen) ? kTownswoman : kTownsman;
}

Object& AddModel(Object& root, Person person) {
    Object& model = root.AddChild("Model");
    people::AddPerson(model, person);
    model.Add<Animator>(nullptr, people::HumanSkeleton());
    return model;
}

// Serves the armed `Human` and the pedestrian's `DummyNPCStatus` alike. It adds a child, so call
// it once for each person.
void Describe(Human& human, const Role& role) {
    human.Faction = role.faction;
    human.Health.Max = role.health;
    human.RagdollWakeUper = human.Self().AddChild("RagdollWakeUper");
}

// Armed people

void AddSoundSource(Object& object) {
    object.Add<SoundSource>(SoundSettings{.reach = Reach::Point, .nearDistance = 6.f});
    object.Add<game::BaseSoundController>().IsInGameSound = true;
}

void AddVoice(Object& root, const Voice& voice) {
    // The mouth has a sound source apart from the root's, so that speech and the root's other
    // sounds do not have to share one.
    Object& mouth = root.AddChild("Voice", kUp * kNeckHeight);
    AddSoundSource(mouth);
    mouth.Add<TalkingObject>().Phrases = {{PhraseType::Alarm, Takes(voice.alarm), 0.3f},
                                          {PhraseType::RunOut, Takes(voice.panic), 0.8f},
                                          {PhraseType::Attack, Takes(voice.attack), 0.12f}};
}

void AddStrip(Object& parent, Symbol name, Color color, const Pose& pose) {
    // The paint is kept by `name`, so everybody's bars share it, and one name must always go with
    // one colour.
    const Asset<Material> paint =
        Cached(name, [&] { return MakeMaterial({.name = "HealthBar", .shading = Shading::Unlit, .color = color}); });
    Object& strip = parent.AddChild(std::string{name.Text()}).SetLocalPose(pose);
    strip.Add<MeshRenderer>(primitives::Cube(), paint).shadow = Shadow::None;
}

game::WorldStatBar& AddHealthBar(Object& root) {
    constexpr float kWidth = 0.7f;
    Object& object = root.AddChild("HealthBar", kUp * 2.1f);
    auto& bar = object.Add<game::WorldStatBar>();
    bar.DoSlowUpdate = true;
    bar.SlowUpdateRate = 0.02f;  // it faces the camera only when it is redrawn
    // The track is 0.03 wider than the fill, which leaves a rim of 0.015 at either end. It lies
    // 0.01 away in depth, more than the strips' thickness of 0.005, so that their faces do not
    // flicker through each other.
    AddStrip(object, "Track", palette::kRubber, {kForward * 0.01f, kNoRotation, {kWidth + 0.03f, 0.09f, 0.005f}});
    // The pivot is at the bar's left end and the fill is shifted back by the same 0.35, so scaling
    // the pivot shortens the bar from the right. At half width the fill reaches from -0.35 to 0,
    // and its left end has not moved.
    bar.SpriteFrontTrf = object.AddChild("Front", kLeft * (kWidth / 2.f));
    AddStrip(*bar.SpriteFrontTrf, "Fill", palette::kDanger,
             {kRight * (kWidth / 2.f), kNoRotation, {kWidth, 0.06f, 0.005f}});
    auto& text = object.AddChild("Text", kUp * 0.15f).Add<ui::WorldText>("", 0.2f);
    text.dropShadow = palette::kRubber.WithAlpha(0.8f);
    bar.TextMesh = text;
    return bar;
}

void AddMind(Object& root, const Role& role) {
    // The agent finds the way but leaves moving the object to others.
    root.Add<NavigationAgent>().movesObject = false;
    auto& mind = root.Add<NPC>();
    mind.NpcActionType = role.temper;
    if (role.temper == ActionType::Coward) mind.StartingWeaponName = "Fist";
    mind.MeleeAtackDistanceHit = mind.MeleeWeaponDistanceSwitch;  // any farther, and it would punch the air
    mind.TargetChangeTolerance = 0.8f;
    mind.TargetCornersError = 1.5f;

    // Sensor and aiming target take their names from the mind's own fields, so that the two sides
    // cannot disagree.
    Object& sight = root.AddChild(mind.NPCSensorName).SetLayer(layer::kSight);
    sight.Add<SphereCollider>(kSightRange).SetTrigger(true);
    sight.Add<NPCSensor>().NPC = mind;
    root.AddChild(mind.AutoAimTargetName);
}

// `model` may be `root` itself, which is how `StandIn` calls it for somebody without a model.
void BuildArmed(Object& root, Object& model, const Role& role) {
    AddHumanoidBody(root, model);
    root.Get<Body>()->SetInterpolated(false);  // it is steered between steps
    // The capsule comes from `AddHumanoidBody`, so this has to follow it. Cut to 1.55 metres, it
    // leaves the head uncovered.
    CapsuleCollider& trunk = *root.Get<CapsuleCollider>();
    trunk.SetHeight(kNeckHeight);

    AddSoundSource(root);
    // There must be at least one weapon for `front`. The name is the same whatever the gun, so it
    // does not tell a Glock from an M4A1.
    weapons::ArmNpc(root, role.gun).Weapons.front()->Self().SetName("Pistol");
    auto& human = root.Add<Human>();
    Describe(human, role);
    human.Health.StatDisplay = AddHealthBar(root);
    AddVoice(root, role.voice);
    AddMind(root, role);
}

// The closure keeps a reference to `role`, so pass only the constants above and never a temporary.
Template StandIn(const Role& role) {
    return {role.name, [&role](Object& root) {
                BuildArmed(root, root, role);
                auto& stuff = root.Add<SpecificStuff>();
                stuff.LeftArmStuff = root.AddChild("LeftArmStuff");
                stuff.RightArmStuff = root.AddChild("RightArmStuff");
            }};
}

// As in `StandIn`, `role` must outlive the template. The head's hit box is added here because only
// this form has a head of its own.
Template Individual(std::string name, Person person, const Role& role) {
    return {std::move(name), [person, &role](Object& root) {
                Object& model = AddModel(root, person);
                AddHeadHitBox(model);
                BuildArmed(root, model, role);
                root.Add<NPCInitializer>();
            }};
}

// Pedestrians

Asset<const StateMachine> PedestrianMachine() {
    // One flag drives both directions: setting "Walk" blends to walking over 0.3 seconds, and
    // clearing it blends back.
    return Cached([] {
        return StateMachine::Define([](StateMachine& machine) {
            machine.Bools({"Walk"});
            machine.Base().Add("Idle", people::Idle()).To("Walk", On("Walk"), 0.3f);
            machine.Base().Add("Walk", people::Walk()).To("Idle", Off("Walk"), 0.3f);
        });
    });
}

void AddObstacleSensor(Object& root) {
    // With a radius of 0.2 at 0.6 ahead, the sensor covers 0.4 to 0.8 metres in front, clear of
    // the pedestrian's own capsule, which ends at 0.3.
    Object& ahead = root.AddChild("ObstacleSensor", {0.f, 1.f, 0.6f}).SetLayer(layer::kCollisionSensor);
    ahead.Add<SphereCollider>(0.2f).SetTrigger(true);
    ahead.Add<DummyNPCSensor>();
}

void BuildPedestrian(Object& root, Person person) {
    const Role& role = RoleOf(person);
    root.SetLayer(layer::kCharacter);
    Object& model = AddModel(root, person);
    root.Add<Body>(70.f).SetLocks(RotationLocks::All()).SetInterpolated(false);
    // Centred at 0.775, so it reaches from the ground to the neck, the same height as the trunk of
    // the armed form.
    root.Add<CapsuleCollider>(kBodyRadius, kNeckHeight, kUp * (kNeckHeight / 2.f));
    // This animator on the root runs the machine; the one on the model was made without any.
    root.Add<Animator>(PedestrianMachine());
    AddObstacleSensor(root);
    Describe(root.Add<DummyNPCStatus>(), role);

    auto& pedestrian = root.Add<DummyNPC>();
    // Made from the same role, so that faction, health and temper stay the same when the armed
    // form takes over.
    pedestrian.SmartNpc = StandIn(role);
    pedestrian.ActionType = role.temper;
    pedestrian.StoppingDistance = 0.25f;  // so that it has its next point before it stops at this one
    pedestrian.RootModel = model;
    pedestrian.Head = AddHeadHitBox(model);
    // The names must match the skeleton's bones.
    pedestrian.LeftArm = model.FindInTree("leftHand");
    pedestrian.RightArm = model.FindInTree("rightHand");
}

}  // namespace

Template Pedestrian(Person person) {
    return {std::string{NameOf(person)} + "Pedestrian", [person](Object& root) { BuildPedestrian(root, person); }};
}

Template Guard() {
    return Individual(kWatchman.name, Person::Guard, kWatchman);
}

Template Motorist(Person person) {
    // The look is in the name and also picks the role, so a gang member at the wheel turns out to
    // be a gangster.
    return Individual(std::string{NameOf(person)} + "Motorist", person, RoleOf(person));
}

Object& AddHeadHitBox(Object& model) {
    Object& head = model.FindInTree("head")->SetLayer(layer::kHitBox);
    // The radius is the one that `DummyNPC` declares, so that both agree on the size of a head. As
    // a trigger it registers overlaps but pushes nothing; the centre is 0.1 above the bone.
    head.Add<SphereCollider>(DummyNPC::headDamageRecieverRadius, kUp * 0.1f).SetTrigger(true);
    head.Add<HeadDamageReciever>();
    return head;
}

}  // namespace content::templates
