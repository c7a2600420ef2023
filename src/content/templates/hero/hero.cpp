/*
 * Assembles the hero of the missions on top of the ordinary player template. AddHero places the
 * player, then adds the camera, the controls with the crosshair, the forms, the arms, the skills,
 * the driving and the gauges. The controller carries the results from step to step, which fixes
 * the order: the forms and the arms read its camera, the arms its crosshair, and the driving looks
 * up components that the arms have added.
 */
#include "content/templates/hero/hero.h"

#include "content/layers.h"
#include "content/screens/hero/energy_gauges.h"
#include "content/screens/hero/hero_controls.h"
#include "content/screens/kit/part.h"
#include "content/sound/footfalls.h"
#include "content/templates/hero/parts.h"
#include "content/templates/player.h"
#include "content/templates/player_services.h"
#include "content/templates/weapons/aiming.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/camera_effects.h"
#include "game/mission/hero/energy.h"
#include "game/mission/hero/eye_shooting.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hero/ray_shoot.h"

namespace content {

using namespace engine;
using namespace KavoGame::Character::CharacterController;

namespace {

// The controller has its own constant for where the muzzles begin in the list. Should the enum be
// reordered, the build stops here instead of bolts leaving from the wrong mount.
static_assert(hero::kLeftMuzzle == game::PlayerController::kFirstMuzzle);

game::PlayerController& PlacePlayer(const Pose& start) {
    Object& root = Place(templates::Player()).SetLocalPose(start);
    // Only parts on the common character layer change; sensors and others on layers of their own
    // keep them. Inactive parts are included, or they would turn up later on the old layer.
    root.VisitTree(Search::InactiveToo, [](Object& part) {
        if (part.Layer() == layer::kCharacter) part.SetLayer(layer::kHero);
    });
    // The missions keep a health and an energy of their own, and show neither of the player's.
    Player& player = *root.Get<Player>();
    player.Immortal = true;
    player.StaminaPerJump = player.StaminaPerSprint = player.StaminaPerSwim = 0.f;
    // The man of the city walks in shoes; the robot of the missions clanks.
    player.footsteps = Footfalls(Sound::RobotFootstep);

    game::PlayerController& controller = *root.Get<game::PlayerController>();
    controller.animator = root.Get<Animator>();
    controller._animatorControl = root.Get<AnimationController>();
    // One empty object per Attachment, in the enum's order, so that the enum can index the list.
    // The arms hang on these and not on a robot's bones, since the robots are only templates while
    // the hero is being built.
    for (std::size_t i = 0; i < hero::kAttachmentCount; ++i) controller._listObj.emplace_back(root.AddChild("Carried"));
    // The hook keeps its local pose, so it has the same offset from its new parent as it had from
    // the old one.
    root.FindInTree("RopeHook")->SetParent(controller._listObj[hero::kRopeHand], Keep::LocalPose);
    return controller;
}

void AddEnergy(Object& hud) {
    Object& object = CreateObject("Energy");
    auto& laser = object.Add<game::EnergyLaser>();
    laser.maxEnergy = 100.f;
    // At 50 charges a second this takes 17.5 a second, and 100 / 17.5 is about 5.7 s.
    laser.perFireEnergy = 0.35f;  // nearly 6 s of beam
    laser.energyRecoverPerSecond = 6.f;

    auto& sprint = object.Add<game::EnergySprint>();
    sprint.maxEnergy = 100.f;
    // At the same rate 10 a second goes out and 6 comes back, which leaves 100 / (10 - 6) = 25 s.
    sprint.perFireEnergy = 0.2f;  // with what comes back meanwhile, 25 s of running
    // A full store pays for five webs.
    sprint.perWeb = 20.f;
    sprint.energyRecoverPerSecond = 6.f;
    screens::AddEnergyGauges(hud, laser, sprint);
}

// Collects the parts of the hero that driving has to deal with. They are looked up at once, so
// this must follow AddArms, which adds EyeShooting, PlayerAttack and RayShoot. The child
// CharacterSensor has to exist, because the result of the search is dereferenced.
void AddDriving(Object& root, Object& crosshair) {
    root.Add<game::DriveVehicle>().characterComponents = {
        .myRigidbody = root.Get<Body>(),
        .myCollider = root.Get<CapsuleCollider>(),
        .mySensor = root.FindChild("CharacterSensor")->Get<Collider>(),
        .eyeShooting = root.Get<game::EyeShooting>(),
        .animationController = root.Get<AnimationController>(),
        .player = root.Get<Player>(),
        .throughThings = root.Get<game::DontGoThroughThings>(),
        .playerAttack = root.Get<game::PlayerAttack>(),
        .rayShoot = root.Get<game::RayShoot>(),
        .crosshair = crosshair,
    };
}

}  // namespace

Hero AddHero(const Pose& start, Object& hud) {
    game::PlayerController& controller = PlacePlayer(start);
    Object& root = controller.Self();

    const CameraRig rig = AddPlayerServices(root).camera;
    Camera& camera = *rig.manager.EngineCamera;
    rig.root.Add<game::CameraShake>().shakeConfigs = {{"Slam Skill", 0.3f, 0.45f}, {"Grounded", 0.15f, 0.3f}};
    controller.camManager = rig.manager;
    controller.cameraMain = camera;
    // Hidden with the controls, so that no crosshair stands in a transformation.
    controller._mainUI = screens::Part{"HeroControls"}.AddTo(hud);
    // The aiming is built inside the controls, so these must exist by now.
    controller.crosshairRec = weapons::AddAiming(root, camera, *controller._mainUI).CrosshairImage->Self();

    hero::AddForms(controller);
    hero::AddArms(controller);
    hero::AddSkills(controller);
    AddDriving(root, *controller.crosshairRec);

    // Comes after the forms, the arms and the skills, so the controls are given a controller that
    // already has them.
    ui::Group& stick = screens::AddHeroControls(controller);
    AddEnergy(hud);
    return {root, controller, camera, hero::AddSpeedLines(), stick};
}

}  // namespace content
