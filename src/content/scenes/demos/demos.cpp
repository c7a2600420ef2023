/*
 * Lists the demo scenes by name, each with the function that builds it, and holds the builders for
 * those made of a dummy, a unit that takes orders, or real players. A builder lays out the yard
 * first, then the character, then the camera rig around that character, and last the panels or
 * buttons that need either of them. The shared builders return the rig or the player, so that a
 * scene can add its own extras to a finished set. The larger showpieces are only named here and
 * are built elsewhere.
 */
#include "content/scenes/demos/demos.h"

#include <fmt/format.h>

#include "content/art/effects/effects.h"
#include "content/city/city.h"
#include "content/layers.h"
#include "content/scenes/demos/stage.h"
#include "content/templates/demos/creatures.h"
#include "content/templates/player.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/render/projector.h"
#include "engine/storage/files.h"
#include "game/camera_input/config/default_configs.h"
#include "game/camera_input/input/kit_presets.h"
#include "game/character/ai_controller.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/player/player.h"
#include "game/npc_weapons/demos/camera_demos.h"
#include "game/npc_weapons/extras/extras.h"
#include "game/world/development_aids.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace KavoGame::Character;
using CharacterController::Player;

// With the dummy

CameraRig BuildWithDummy(Mode mode, Preset preset) {
    AddYard();
    // The on-foot controls consume their keys, so the other modes go without them.
    if (mode == Mode::ThirdPerson) AddWalkingControls();
    return AddDummy(mode, preset);
}

// Takes a bare name without folder or ending: "SphericalCollision" is read from ResourceDirRel
// followed by "SphericalCollision.json". The rig is built as usual and its collision data replaced
// afterwards, so it must hold a CollisionConfig, which is found even on an inactive object.
void BuildWithCollision(std::string_view file) {
    const CameraRig rig = BuildWithDummy(Mode::ThirdPerson, Preset::ThirdPerson);
    rig.root.GetInChildren<Config::CollisionConfig>(Search::InactiveToo)->ResourceAsset =
        files::ReadData(fmt::format("{}{}.json", Config::Config::ResourceDirRel, file));
}

/// The dummy takes no orders under this mode, so an agent gives the camera something to follow.
void BuildLookAt() {
    Object& dummy = *BuildWithDummy(Mode::LookAt, Preset::ThirdPerson).manager.CameraTarget;
    // Forces and gravity do not move a kinematic body, so physics does not pull against the agent
    // that moves the dummy.
    dummy.Get<Body>()->SetKinematic(true);
    auto& errand = dummy.Add<game::DemoAutoAttack>();
    errand.navMesh = dummy.Add<NavigationAgent>();
    errand.destination = CreateObject("Destination", {14.f, 0.f, -3.f});
    AddToolbar({screens::Label("Space sends the robot off")});
}

// With a humanoid that goes where it is sent

void AddMarker() {
    // Turned by 90 degrees about x, the projector looks straight down at the ground.
    Object& object = CreateObject("RTSProjector", kZero, Euler(90.f, 0.f, 0.f));
    auto& projector = object.Add<Projector>();
    projector.material = effects::MarkerMaterial(kWhite);
    projector.range = 5.f;
    // Characters are taken out of the mask, so the marker is painted on the ground and not over
    // the unit that stands on it.
    projector.layers = ~LayerMask::Of({layer::kCharacter});
    // Starts switched off, so no marker lies in the yard when the scene opens.
    projector.SetEnabled(false);
    auto& marker = object.Add<Extras::RTSProjector>();
    marker.AnimTimeout = 1.f;
    marker.Distance = 4.f;
    marker.FovMax = 34.f;
    marker.FovMin = 14.f;
}

/// The dummy would switch to the role-play preset, under which nothing pans.
CameraRig BuildWithUnit(Preset preset) {
    AddYard();
    Object& unit = Place(ArmedPlayer());
    unit.Get<Player>()->SetEnabled(false);  // the controller below takes the place of its stick
    unit.Get<Body>()->SetInterpolated(false);
    // The agent finds the way but does not carry the object along; otherwise it and the
    // character's own movement would both shift the unit.
    unit.Get<NavigationAgent>()->movesObject = false;
    unit.Add<CharacterController::AIController>();

    // The mode is always RTS, and just the input preset varies. That lets the strategy, touch and
    // custom input scenes share this builder.
    const CameraRig rig = AddServices(unit, Mode::RTS, preset);
    AddAiming(rig);
    // Looked up after the services and the aiming are in place, so a manager that either of them
    // brings is found.
    FindComponent<CharacterController::TargetManager>(Search::InactiveToo)->HideCrosshair = true;
    AddMarker();
    AddPanels<Demo::DummyDemo>().player = unit;
    return rig;
}

void BuildStrategy() {
    BuildWithUnit(Preset::RTS);
    Place(Zombie()).SetPosition({-10.f, 0.f, 15.f});
}

// With real players

Object& BuildWithPlayer(Mode mode, Preset preset) {
    // Returns the player and not the rig, because the creature fight attaches its wound display to
    // the player. Aiming is added to the rig that AddServices returns, so the two calls cannot
    // change places.
    AddYard();
    AddWalkingControls();
    Object& player = Place(ArmedPlayer());
    AddAiming(AddServices(player, mode, preset));
    AddPanels<Demo::DemoMain>().Player = player.Get<Player>();
    return player;
}

void BuildMultiplayer() {
    AddYard();
    AddWalkingControls();
    Object& players = CreateObject("Players");
    // Both players hang under one parent, as that parent is all the demo panel is told about them.
    Object& hero = Place(templates::Player(), players);
    Object& mortal = Place(templates::Player(), players).SetPositionAndRotation(kTowerTop, AroundAxis(kUp, 120.f));
    // The second player starts on the tower, 6 m up, so a jump down shows a landing without the
    // superhero pose, to compare with the first player's.
    mortal.Get<CharacterController::AnimationController>()->useSuperheroLandings = false;
    // Only the first player gets a camera rig and services here; a second call would build a
    // second set.
    AddServices(hero, Mode::ThirdPerson, Preset::ThirdPerson);

    auto& demo = AddPanels<Demo::MultiplayerDemo>();
    demo.playersParent = players;
}

void BuildSpawning() {
    using Examples::SpawnDespawn;
    AddYard();
    AddWalkingControls();
    Object& player = Place(templates::Player());
    AddServices(player, Mode::ThirdPerson, Preset::ThirdPerson);

    auto& demo = CreateObject("SpawnDespawn").Add<SpawnDespawn>();
    demo.CharacterControllerPrefab = templates::Player();
    // The player placed by hand is handed over as the current one, so the demo starts with
    // somebody to despawn. Later ones come from the same template.
    demo.CharacterControllerCurrent = player;
    AddToolbar({screens::Button("Spawn").OnClick(demo, &SpawnDespawn::Spawn),
                screens::Button("Despawn").OnClick(demo, &SpawnDespawn::Despawn)});
}

}  // namespace

// Builders that take no arguments and return nothing stand in the list directly. The others are
// wrapped in a lambda that supplies the arguments and drops the returned rig or player. The last
// entry alone passes a third value, the city's preparations.
std::vector<SceneDefinition> Scenes() {
    return {
        {"DemoThirdPerson", [] { BuildWithDummy(Mode::ThirdPerson, Preset::ThirdPerson); }},
        {"DemoSpherical", [] { BuildWithCollision("SphericalCollision"); }},
        {"DemoVolumetric", [] { BuildWithCollision("VolumetricCollision"); }},
        {"DemoFirstPerson", [] { BuildWithDummy(Mode::FPS, Preset::FPS); }},
        {"DemoRolePlay", [] { BuildWithDummy(Mode::RPG, Preset::RPG); }},
        {"DemoOrbit", [] { BuildWithDummy(Mode::Orbit, Preset::Orbit); }},
        {"DemoLookAt", BuildLookAt},
        {"DemoDebug", [] { BuildWithDummy(Mode::Debug, Preset::FPS); }},
        {"DemoEmpty", [] { BuildWithDummy(Mode::None, Preset::ThirdPerson); }},
        {"DemoStrategy", BuildStrategy},
        {"DemoTouch", [] { AddTouchControls(BuildWithUnit(Preset::RTS)); }},
        {"DemoCustomInput", [] { BuildWithUnit(Preset::Custom).root.Add<Examples::TestCustomInput>(); }},
        {"DemoCreatures", [] { AddCreatureFight(BuildWithPlayer(Mode::ThirdPerson, Preset::ThirdPerson)); }},
        {"DemoShooter", [] { AddCreatureFight(BuildWithPlayer(Mode::FPS, Preset::FPS)); }},
        {"DemoMultiplayer", BuildMultiplayer},
        {"DemoSpawning", BuildSpawning},
        {"DemoRagdoll", BuildRagdollDemo},
        {"DemoPosing", BuildPosingDemo},
        {"DemoSpares", BuildSparesDemo},
        {"DemoHeroSpares", BuildHeroSparesDemo, city::Preparations()},
    };
}

}  // namespace content::demos
