/*
 * Builds the three shapes of each hero and the short scenes that turn one into another. AddForms
 * goes through the heroes and fills lists in the controller that run in parallel: a robot
 * template, an eagle, a car and four transformations. A transformation is a hidden stage under the
 * hero with two actors, a flash, a camera on a crane and a clip that moves them. The clip finds
 * its objects by path, so the names given in AddActor and AddCamera must match the paths in
 * Staging.
 */
#include "game/mission/hero/forms.h"

#include <fmt/format.h>

#include "content/art/effects/hero_effects.h"
#include "content/art/people/heroes.h"
#include "content/art/people/motion/hero_moves.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/hero/parts.h"
#include "content/templates/mission/motors.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/mission/hero/eagle_poise.h"
#include "game/mission/hero/player_controller.h"

namespace content::hero {

using namespace engine;
using game::PlayerEnum;
using people::kMorphHeight;
using people::kMorphMoment;
using people::kMorphSeconds;

namespace {

/// How far above the hero's feet the eagle's model hangs: just under what the camera looks at.
constexpr float kEagleLift = 0.45f;
/// The car appears this high, and drops.
constexpr float kCarLift = 1.f;
/// Enough for a kerb.
constexpr float kCarClearance = 0.32f;
constexpr float kCarPower = 150.f;

// The three forms

Template Robot(int character) {
    // The number is captured by value, because the builder runs after this function has returned.
    return {fmt::format("Robot {}", people::HeroName(character)), [character](Object& root) {
                const people::RobotParts robot = people::AddRobot(root, character);
                // Adds a new child to a bone, for mounts that sit away from the joint. The others
                // use the bone itself or an object that the model supplies.
                const auto on = [&](people::Bone bone, Vec3 offset) {
                    return &robot.bones[bone]->AddChild("Mount", offset);
                };
                const Vec3 palm = people::kGrip.position;
                const Vec3 instep{0.f, -0.02f, 0.1f};

                auto& model = root.Add<game::PlayerModel>();
                model._model = root;
                auto& mounts = model._listTransform;
                // Sized first, since the slots are then written by index and not in order. An
                // Attachment added to the enum needs a line below, or its slot keeps the default
                // value.
                mounts.resize(kAttachmentCount);
                mounts[kRightFist] = mounts[kWebHand] = on(people::kRightHand, palm);
                mounts[kLeftFist] = on(people::kLeftHand, palm);
                mounts[kRightBoot] = on(people::kRightFoot, instep);
                mounts[kLeftBoot] = on(people::kLeftFoot, instep);
                mounts[kEyes] = robot.eyes;
                mounts[kRopeHand] = robot.bones[people::kLeftHand];
                mounts[kGunSight] = robot.bones[people::kNeck];
                mounts[kShieldArm] = on(people::kLeftForearm, {-0.13f, -0.1f, 0.f});
                mounts[kBack] = robot.bones[people::kChest];
                mounts[kLeftMuzzle] = robot.muzzles[0];
                mounts[kRightMuzzle] = robot.muzzles[1];
            }};
}

// The eagle is a child of the hero and moves with it. It stays inactive, and with it its cry and
// its wind, until it is shown.
Object& AddEagle(Object& hero, int character) {
    Object& eagle = hero.AddChild("Eagle", kUp * kEagleLift).SetActive(false);
    const auto [left, right] = people::AddEagle(eagle, character).muzzles;
    eagle.Add<game::EaglePlayer>()._listFirePosition = {left, right};
    eagle.Add<ClipPlayer>(std::vector{people::EagleHover(), people::EagleFlap(), people::EagleGlide()});
    SoundWhenShown(eagle, Sound::EagleCry);
    // The loop starts silent whenever the eagle is enabled, and EaglePoise receives the source
    // whose volume is to change. The right side of an assignment is evaluated first, so the source
    // is added before the EaglePoise.
    eagle.Add<game::EaglePoise>().wind = eagle.Add<SoundSource>(
        SoundSettings{.clip = ClipOf(Sound::FlightWind), .volume = 0.f, .looping = true, .playsOnEnable = true});
    return eagle;
}

// Unlike the eagle, the car is an object at the top of the scene, so it does not follow the hero's
// own transform.
Object& AddCar(int character) {
    Object& car = CreateObject("HeroCar").SetLayer(layer::kHero).SetActive(false);
    const people::HeroCarParts parts = people::AddHeroCar(car, character);
    auto& form = car.Add<game::CarPlayer>();
    form._listFirePosition = {parts.muzzles[0], parts.muzzles[1]};

    // The box leaves the clearance free underneath and still ends at the car's roof. A car 1.52 m
    // high would get a hull of 1.2 m with its centre at 0.32 + 0.6 = 0.92 m, and so its top at
    // 1.52 m.
    const Vec3 hull = people::kHeroCarSize - kUp * kCarClearance;
    car.SetTag("Vehicle").Add<BoxCollider>(hull, kUp * (kCarClearance + hull.y / 2.f));
    mission::AddCarMotor(car, {.wheels = parts.wheels,
                               .wheelRadius = people::kHeroCarWheelRadius,
                               .exhaust = parts.exhausts[1]->LocalPosition(),
                               .engine = Sound::RobotEngine,
                               .power = kCarPower});
    return car;
}

// A transformation: one form whirls up and shrinks into a flash, out of which the other grows, while a camera swings
// round from the front to where the game's own will take over.

Property Size(std::string path) {
    // A property is a name, a setter for one float, and the path from the object that plays the
    // clip to the one that is changed.
    return {"size", [](Object& it, float size) { it.SetLocalScale(Vec3{size}); }, std::move(path)};
}

Property Heading(std::string path) {
    return {"heading", [](Object& it, float yaw) { it.SetLocalRotation(AroundAxis(kUp, yaw)); }, std::move(path)};
}

/// Moves an object along one of its parent's axes.
Property Along(int axis, std::string path) {
    // Reads the position and writes it back with one axis replaced, so the rest survives: the
    // camera keeps its height of 0.6 on the crane while its distance changes.
    const auto move = [axis](Object& it, float metres) {
        Vec3 position = it.LocalPosition();
        position[axis] = metres;
        it.SetLocalPosition(position);
    };
    return {"place", move, std::move(path)};
}

/// Each actor hangs from a pivot at the height of the flash, so that it shrinks into that. The robot's own clips do its
/// leaping and spinning.
Clip Staging(Symbol name, PlayerEnum from, PlayerEnum to) {
    constexpr int kY = 1;
    constexpr int kZ = 2;
    // Not 0, because a scale of zero has no inverse.
    constexpr float kGone = 0.001f;
    // The first form is gone this long after the flash, and the second begins to grow this long
    // before it, so for 0.16 s both are there and no frame is empty.
    constexpr float kOverlap = 0.08f;  // seconds
    constexpr float kUnfolded = kMorphMoment + 0.4f;
    // With the flash at time M, the first form shrinks from M - 0.2 to M + 0.08 and the second
    // grows from M - 0.08 to M + 0.3. The crane does most of its turn, the last 130 degrees, after
    // kUnfolded and ends at 0, behind the hero. The camera's distance starts and ends larger for
    // the bulkier forms.
    Clip clip =
        Clip{name, kMorphSeconds}
            .Drive(Size("From"), {{kMorphMoment - 0.2f, 1.f}, {kMorphMoment + kOverlap, kGone, Ease::InQuad}})
            .Drive(Size("To"), {{kMorphMoment - kOverlap, kGone}, {kUnfolded - 0.1f, 1.f, Ease::OutBack}})
            .Drive(Heading("Crane"), {{0.f, -165.f}, {kUnfolded, -130.f, Ease::Linear}, {kMorphSeconds, 0.f}})
            .Drive(Along(kZ, "Crane/Camera"), {{0.f, from == PlayerEnum::Robot ? -3.1f : -4.6f},
                                               {kMorphMoment, -3.6f},
                                               {kUnfolded, to == PlayerEnum::Car ? -5.6f : -3.8f, Ease::OutQuad}});
    if (from != PlayerEnum::Robot) {
        // Heights of an actor count from its pivot, which is at kMorphHeight. Taking that off
        // gives the height above the stage: an eagle at 0.45 - kMorphHeight hangs 0.45 above the
        // hero's feet.
        const float rest = from == PlayerEnum::Eagle ? kEagleLift : 0.f;
        clip = clip.Drive(Heading("From"), {{0.1f, 0.f}, {kMorphMoment + kOverlap, 540.f, Ease::InCubic}})
                   .Drive(Along(kY, "From/Actor"), {{0.f, rest - kMorphHeight}, {kMorphMoment, -0.8f, Ease::OutQuad}});
    }
    if (to != PlayerEnum::Robot) {
        // A car that folds up starts on the ground, at 0, but one that unfolds ends at kCarLift,
        // to match where the real one appears.
        const float rest = to == PlayerEnum::Eagle ? kEagleLift : kCarLift;
        // One full turn that ends at 0, so the new form faces the hero's way when it has unfolded.
        clip = clip.Drive(Heading("To"), {{kMorphMoment - kOverlap, -360.f}, {kUnfolded, 0.f, Ease::OutCubic}})
                   .Drive(Along(kY, "To/Actor"), {{kUnfolded, -0.7f}, {kMorphSeconds, rest - kMorphHeight}});
    }
    return clip;
}

// The pivot goes up by kMorphHeight and the actor down by the same, so the form stands on the
// stage's ground until the clip moves it. The role becomes the pivot's name and thus part of the
// clip's paths. The robot's clip is used by a robot only; an eagle flaps, and a car has no clip.
void AddActor(Object& stage, std::string role, PlayerEnum form, int character, const Clip& robotClip) {
    Object& actor = stage.AddChild(std::move(role), kUp * kMorphHeight).AddChild("Actor", kDown * kMorphHeight);
    switch (form) {
        case PlayerEnum::Robot: people::AddRobot(actor, character); return PlayWhenShown(actor, robotClip);
        case PlayerEnum::Eagle: people::AddEagle(actor, character); return PlayWhenShown(actor, people::EagleFlap());
        case PlayerEnum::Car: people::AddHeroCar(actor, character); return;
    }
}

// The clip turns the crane and sets the camera's distance; only height and pitch are fixed here.
// The camera starts inactive and is handed to the TransformController.
Object& AddCamera(Object& stage, const Camera& main) {
    constexpr float kPitch = 8.f;
    Object& crane = stage.AddChild("Crane", kUp * 1.5f);
    Object& object = crane.AddChild("Camera", kUp * 0.6f, Euler(kPitch, 0.f, 0.f)).SetActive(false);
    Camera& camera = object.Add<Camera>();
    camera.layers = main.layers;
    // One above the main camera, so that its picture is drawn over the game's.
    camera.depth = main.depth + 1.f;
    return object;
}

Object& AddTransformation(game::PlayerController& hero, Symbol name, PlayerEnum from, PlayerEnum to, int character) {
    Object& stage = hero.Self().AddChild(std::string{name.Text()}).SetActive(false);
    AddActor(stage, "From", from, character, Cached([] { return people::Fold(); }));
    AddActor(stage, "To", to, character, Cached([] { return people::Unfold(); }));
    Place(effects::Morph(character), stage).SetLocalPosition(kUp * kMorphHeight);
    Place(effects::MorphGround(character), stage);

    auto& controller = stage.Add<game::TransformController>();
    // As long as the clip, so that the controller's wait and the staging end together.
    controller._waitTime = kMorphSeconds;
    controller._cameraTransformer = AddCamera(stage, *hero.cameraMain);
    // The name is the key, and it stands for one pair of forms. The clip does not depend on the
    // hero, so all heroes can share it; another pair needs another name.
    PlayWhenShown(stage, Cached(name, [&] { return Staging(name, from, to); }));
    return stage;
}

}  // namespace

// Reads the hero's main camera for the stages, so that has to be set before the call.
void AddForms(game::PlayerController& hero) {
    using enum PlayerEnum;
    Object& root = hero.Self();
    // Each pass adds one entry to each list, so entry i belongs to hero i throughout. The stages
    // link the robot with the eagle and with the car, but not these two with each other.
    for (int i = 0; i < people::kHeroCount; ++i) {
        // Qualified, because after the using enum a plain Robot would be the enumerator. Before
        // the colons the parameter called hero is not considered, only the namespace.
        hero._listPlayer.push_back(hero::Robot(i));
        hero._listavatar.push_back(people::HumanSkeleton());
        hero._mainEagle.emplace_back(AddEagle(root, i));
        hero._mainCar.emplace_back(AddCar(i));
        hero._robotToEagle.emplace_back(AddTransformation(hero, "RobotToEagle", Robot, Eagle, i));
        hero._robotToCar.emplace_back(AddTransformation(hero, "RobotToCar", Robot, Car, i));
        hero._eagleToRobot.emplace_back(AddTransformation(hero, "EagleToRobot", Eagle, Robot, i));
        hero._carToRobot.emplace_back(AddTransformation(hero, "CarToRobot", Car, Robot, i));
    }
    // Of the three boxes only the robot's is active, since the hero begins as a robot.
    hero._boxRobot = root.AddChild("RobotBox");
    hero._boxEagle = root.AddChild("EagleBox").SetActive(false);
    hero._boxCar = root.AddChild("CarBox").SetActive(false);

    // One source without a clip serves the three sounds, which the controller holds separately.
    hero._audioTransformer = root.AddChild("TransformSound").Add<SoundSource>();
    hero._audioRobot = ClipOf(Sound::TransformToRobot);
    hero._audioEagle = ClipOf(Sound::TransformToEagle);
    hero._audioCar = ClipOf(Sound::TransformToCar);
}

}  // namespace content::hero
