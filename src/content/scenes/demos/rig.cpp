/*
 * Extends a plain camera rig with further modes, input presets and effects, adds the help object,
 * and settles which mode and preset it starts with. The additions come first, since the starting
 * mode is then found by searching the rig for one of the wanted type. The input and effect
 * managers are looked up and not created, so the rig has to bring them along.
 */
#include "content/scenes/demos/stage.h"
#include "game/camera_input/config/default_configs.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/input/kit_presets.h"
#include "game/camera_input/modes/fps_camera_mode.h"
#include "game/camera_input/modes/look_at_camera_mode.h"
#include "game/camera_input/modes/orbit_camera_mode.h"
#include "game/camera_input/modes/rpg_camera_mode.h"
#include "game/camera_input/modes/rts_camera_mode.h"
#include "game/camera_input/modes/simple_modes.h"
#include "game/camera_input/utils/cursor_locking.h"
#include "game/npc_weapons/demos/camera_demos.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace KavoGame::Character;

/// Where the modes that do not place the camera find it.
constexpr Vec3 kVantage{3.5f, 3.2f, -6.5f};

// Each mode is added together with the config type that holds its parameters. Third person is not
// among them: the rig is expected to have it, and a second one would give the search in
// CompleteRig two matches.
void AddModes(Object& root) {
    AddWithParameters<Modes::FPSCameraMode, Config::FPSConfig>(root, "FPS");
    AddWithParameters<Modes::RTSCameraMode, Config::RTSConfig>(root, "RTS");
    AddWithParameters<Modes::RPGCameraMode, Config::RPGConfig>(root, "RPG");
    AddWithParameters<Modes::OrbitCameraMode, Config::OrbitConfig>(root, "Orbit");
    AddWithParameters<Modes::LookAtCameraMode, Config::LookAtConfig>(root, "LookAt");
    AddWithParameters<Modes::DebugCameraMode, Config::DebugConfig>(root, "Debug");
    AddWithParameters<Modes::EmptyCameraMode, Config::EmptyConfig>(root, "Empty");
}

void AddPresets(Input::InputManager& manager, Preset first) {
    Object& object = manager.Self();
    object.Add<Input::RTSInput>();
    object.Add<Input::RPGInput>();
    object.Add<Input::OrbitInput>();
    object.Add<Input::FPSInput>();
    object.Add<Input::CustomInput>();
    // Chosen last, when the input components it may refer to are on the object.
    manager.InputPreset = first;
}

// Gives both spring effects the same feel, so that they differ only in how far they push. In an
// ordinary spring of mass 1 and strength 160, critical damping is about 25, so a damping of 6 lets
// it swing back and forth before it rests.
void Tension(Effects::SpringEffect& spring, float metres) {
    spring.Mass = 1.f;
    spring.Strength = 160.f;
    spring.Damping = 6.f;
    spring.Distance = metres;
    spring.FadeIn = 0.f;
}

void AddEffects(Object& object) {
    // Fall and FireKick are fetched, not added, so they must already sit beside the effect
    // manager; the effects below are new.
    object.Get<Effects::Fall>()->ImpactVelocity = 8.f;
    object.Get<Effects::FireKick>()->KickAngle = 4.f;
    Tension(object.Add<Effects::Stomp>(), -0.35f);
    auto& blast = object.Add<Effects::Explosion>();
    Tension(blast, -0.6f);
    blast.Size = 3.f;

    auto& quake = object.Add<Effects::Earthquake>();
    quake.Size = 3.f;
    quake.Length = 2.5f;
    object.Add<Effects::SprintShake>().Size = 2.5f;
    object.Add<Effects::Yes>().Angle = 6.f;
    object.Add<Effects::No>().Angle = 6.f;
}

void AddHelp() {
    Object& object = CreateObject("Help");
    auto& help = object.Add<Demo::HelpScreen>();
    // The demo buttons from AddPanels use the same two columns, x 10 and 200, but start at 310,
    // which leaves the space above them to the help.
    help.guiPos = {10.f, 20.f};
    help.showLiveGUIPos = {200.f, 10.f};
    auto& cursor = object.Add<Utils::CursorLocking>();
    cursor.LockKey = Key::Tab;
    cursor.UnlockKey = Key::Escape;
}

}  // namespace

void CompleteRig(const CameraRig& rig, Mode mode, Preset preset) {
    AddModes(rig.root);
    AddPresets(*rig.root.GetInChildren<Input::InputManager>(Search::InactiveToo), preset);
    AddEffects(rig.root.GetInChildren<Effects::EffectManager>(Search::InactiveToo)->Self());
    AddHelp();

    // Inactive modes are searched too. If two modes had the same type the later one would win, and
    // if none matched, the rig would keep the starting mode it came with.
    for (const Ref<Modes::CameraMode> each : rig.root.GetAllInChildren<Modes::CameraMode>(Search::InactiveToo)) {
        if (each->Type() == mode) rig.manager.ActivateModeOnStart = each;
    }
    // A caller that wants another viewpoint has to set it after this call, as AddPerformer does,
    // or it is overwritten here.
    if (mode != Mode::ThirdPerson) rig.manager.Self().SetPosition(kVantage);
}

}  // namespace content::demos
