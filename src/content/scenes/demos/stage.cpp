/*
 * Supplies what the demo scenes have in common: a dummy or an armed player, the camera rig and
 * services around it, aiming, controls and a toolbar. A character is fully equipped before its rig
 * is made, and CompleteRig then turns that rig into the one the scene asked for. The finished rig
 * is returned because the later steps, aiming among them, take both the character and the camera
 * from it.
 */
#include "content/scenes/demos/stage.h"

#include "content/art/people/heroes.h"
#include "content/art/people/motion/posing.h"
#include "content/layers.h"
#include "content/screens/controls/control_panels.h"
#include "content/templates/pick_ups.h"
#include "content/templates/player.h"
#include "content/templates/player_services.h"
#include "content/templates/weapons/aiming.h"
#include "content/templates/weapons/armoury.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/input/bindings.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/character/dummy_player.h"
#include "game/character/player/player.h"
#include "game/core/constants.h"
#include "game/npc_weapons/demos/camera_demos.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace KavoGame::Character;

/// The dummy slides along without a step, so it is shown afloat.
Clip Hovering() {
    using namespace people;
    // The fixed numbers make up the pose, and only the Wave and Crest terms depend on the phase.
    // They add a slight sway, such as 0.04 around a hip height of 0.2, so the loop of 2.4 seconds
    // looks like floating and not like a step.
    return Cycle("Hovering", 2.4f, [](float phase) {
        return Stance{}
            .Hips(0.f, 0.2f + 0.04f * Wave(phase), 0.f)
            .Pelvis(6.f)
            .Both(Swing{-10.f, 24.f, 16.f + 3.f * Crest(phase)})
            .Left(Bend{22.f + 3.f * Crest(phase), 48.f, 3.f, 35.f})
            .Right(Bend{2.f, 16.f + 4.f * Crest(phase), 3.f, 40.f});
    });
}

}  // namespace

CameraRig AddDummy(Mode mode, Preset preset) {
    // It carries the player's tag and the character layer, so code that searches by either one
    // finds the dummy.
    Object& dummy = CreateObject("Dummy").SetTag(game::Constants::PLAYER).SetLayer(layer::kCharacter);
    people::AddRobot(dummy.AddChild("Model"), 0);
    dummy.Add<Animator>(StateMachine::Define([](StateMachine& machine) { machine.Base().Add("Hover", Hovering()); }));
    // With a height of 2 and its centre 1 m up, the capsule reaches from 0 to 2 m, so the object's
    // origin lies at the feet.
    dummy.Add<CapsuleCollider>(0.4f, 2.f, kUp);
    // A free capsule would topple at the first push, so physics may not turn it.
    dummy.Add<Body>(70.f).SetLocks(RotationLocks::All()).SetInterpolated(false);
    dummy.Add<CharacterController::DummyPlayer>();

    const CameraRig rig = AddCameraRig(dummy);
    CompleteRig(rig, mode, preset);
    AddPanels<Demo::DummyDemo>().player = dummy;
    return rig;
}

Template ArmedPlayer() {
    // The steps run whenever the template is placed, and their order matters: the ordinary player
    // is built onto the root first, because the weapon is lent to it and its Player component is
    // then told the name. That name is read from the gun itself, so the two cannot differ.
    return {"ArmedPlayer", [](Object& root) {
                templates::Player().BuildOn(root);
                const Object& gun = weapons::LendWeapon(root, KavoGame::Shop::WeaponNameList::M4A1);
                root.Get<CharacterController::Player>()->StartingWeaponName = gun.Name();
            }};
}

CameraRig AddServices(Object& player, Mode mode, Preset preset) {
    const CameraRig rig = AddPlayerServices(player).camera;
    Place(templates::PickUps());
    CompleteRig(rig, mode, preset);
    return rig;
}

void AddAiming(const CameraRig& rig) {
    // The shooter is whatever the camera follows at this moment, so a scene that points the camera
    // elsewhere has to add the aiming first. The sights' canvas has order -1, against 1 for the
    // toolbar.
    weapons::AddAiming(*rig.manager.CameraTarget, *rig.manager.EngineCamera, screens::AddCanvas("Sights", -1));
}

void AddWalkingControls() {
    Object& panel = screens::AddControlPanels(screens::AddCanvas("Controls")).onFoot;
    // The reset sits on the object that handles looking, inside the on-foot panel, so it is
    // switched on and off together with that panel.
    panel.GetInChildren<LookBinding>(Search::InactiveToo)->Self().Add<ButtonBinding>("Reset", Keys{Key::R});
}

void AddToolbar(screens::Parts parts) {
    screens::Plate(std::move(parts)).Pin(ui::kTopRight).AddTo(screens::AddCanvas("Toolbar", 1));
}

}  // namespace content::demos
