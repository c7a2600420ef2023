/*
 * Assembles the physical and animated body of a human on a root object, in two layers. The base
 * gives a body, a capsule, an animator and a controller; the player's version calls it first, then
 * adds sensors and a rope and switches on more abilities in the same controller. The layer masks
 * at the top decide what counts as footing, as a wall and as something to drag, so a change to one
 * of them can reach several settings.
 */
#include "content/templates/humanoid_body.h"

#include "content/art/effects/effects.h"
#include "content/art/people/machine/humanoid_machine.h"
#include "content/art/people/skeleton.h"
#include "content/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/rope/rope.h"
#include "game/character/sensors/character_sensor.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/core/constants.h"

namespace content {

using namespace engine;
using namespace KavoGame::Character;
using CharacterController::AnimationController;

namespace {

/// The forces of the rope, of a wall jump and of the extra gravity are all tuned to it.
constexpr float kMassKg = 70.f;
constexpr float kRadius = 0.3f;
// The root stands at the feet, so colliders are centred half a height above it.
constexpr Vec3 kMiddle = kUp * (people::kHeight / 2.f);

constexpr LayerMask kBuildings = LayerMask::Of({layer::kComplexStaticObject});
constexpr LayerMask kLoose = LayerMask::Of({layer::kSmallDynamic, layer::kBigDynamic, layer::kCabin});
constexpr LayerMask kScenery = kBuildings | LayerMask::Of({layer::kTerrain, layer::kSimpleStaticObject});
// Characters and small loose objects are left out, so neither counts as ground.
constexpr LayerMask kFooting =
    kScenery | LayerMask::Of({layer::kDefault, layer::kBigDynamic, layer::kArmour, layer::kCabin});

// Every sensor gets a child of its own, because it needs another layer than the root. As a
// trigger, its sphere reports overlaps without pushing anything.
template <class Sensor>
void AddSensor(Object& root, std::string name, int sensorLayer, float radius) {
    Object& volume = root.AddChild(std::move(name)).SetLayer(sensorLayer);
    volume.Add<SphereCollider>(radius, kMiddle).SetTrigger(true);
    volume.Add<Sensor>();
}

void AddClimbingSensors(Object& root) {
    Object& holder = root.AddChild("ClimbingSensors");
    auto& sensors = holder.Add<game::ClimbingSensors>();
    sensors.TopPoint = holder.AddChild("TopPoint", kUp * 1.5f);
    sensors.BottomPoint = holder.AddChild("BottomPoint", kUp * 0.5f);
    sensors.playerTransform = root;
    // Narrower than `kScenery`: terrain and simple static objects are left out.
    sensors.HookLayerMask = kBuildings;
}

void AddRope(Object& root, Object& model, AnimationController& controller) {
    auto& rope = Place(effects::RopeLine(), root).Add<RopeNamespace::Rope>();
    rope.Self().SetName("Rope");
    // The model must hold a bone of exactly this name, since the result is used at once. As a
    // child of the hand, the hook point follows the animation.
    rope.HookPlaceholder = model.FindInTree("leftHand")->AddChild("RopeHook", people::kGrip.position);

    controller.useRope = true;
    controller.rope = rope;
    controller.WallsLayerMask = kScenery;  // also what ends a flight, and what a hero can hit unhurt
    controller.DragLayerMask = kLoose | LayerMask::Of({layer::kCharacter});
    controller.DoNotShootThroughThisLayerMask = LayerMask::Of({layer::kTerrain});
}

}  // namespace

AnimationController& AddHumanoidBody(Object& root, Object& model) {
    root.SetLayer(layer::kCharacter);
    // With rotation locked, collisions cannot topple the capsule.
    root.Add<Body>(kMassKg).SetLocks(RotationLocks::All());
    root.Add<CapsuleCollider>(kRadius, people::kHeight, kMiddle);
    root.Add<Animator>(people::HumanoidMachine());
    // The sphere is 0.15 m in radius at half the body's height, so shallow water around the feet
    // does not touch it.
    AddSensor<CharacterWaterSensor>(root, "WaterSensor", layer::kWaterSensor, kRadius / 2.f);

    auto& controller = root.Add<AnimationController>();
    controller.CharacterModel = model;
    // The same mask serves for obstacles here and for the ground below, so the two stay in step.
    controller.ObstaclesLayerMask = kFooting;
    AnimationController::AdvancedSettings& settings = controller.advancedSettings;
    settings.GroundLayerMask = kFooting;
    settings.zeroFrictionMaterial = kFrictionless;
    settings.highFrictionMaterial = kGrippy;
    settings.groundStickyEffect = 5.f;  // the ground is found 0.9 m early, and this gets there in two steps
    settings.climbVelocityLow = 8.f;
    settings.climbVelocityMedium = 12.f;
    settings.IdlelookAtWeights = {.weight = 0.6f, .bodyWeight = 0.15f, .headWeight = 1.f, .clampWeight = 0.6f};
    settings.AimlookAtWeights = {.bodyWeight = 1.f};  // the chest carries the gun
    return controller;
}

AnimationController& AddPlayerBody(Object& root, Object& model) {
    // This must come first: the rope and the settings below go into the controller that it
    // returns.
    AnimationController& controller = AddHumanoidBody(root, model);
    root.SetTag(game::Constants::PLAYER).Add<game::DontGoThroughThings>();
    AddSensor<CharacterSensor>(root, "CharacterSensor", layer::kIgnoredByRays, 0.9f);
    AddSensor<CharacterSource>(root, "CharacterSource", layer::kIgnoredByRays, 1.2f);
    AddClimbingSensors(root);
    AddRope(root, model, controller);

    controller.EnableClimbWalls = true;
    controller.useSuperheroLandings = true;
    controller.advancedSettings.stationaryTurnSpeed = 420.f;
    controller.advancedSettings.movingTurnSpeed = 540.f;
    return controller;
}

}  // namespace content
