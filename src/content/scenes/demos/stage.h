#pragma once

#include "content/screens/kit/kit.h"
#include "content/templates/camera_rig.h"
#include "game/camera_input/input/input_slots.h"

// What the demo scenes are assembled from.
namespace content::demos {

using Mode = KavoGame::Character::Modes::Type;
using Preset = KavoGame::Character::Input::InputPreset;

/// A paved court in a meadow, with boxes, a tower and a navigation mesh. The middle is free, and the ground is at 0.
void AddYard();
/// The middle of the tower's top, which a ramp leads to.
inline constexpr engine::Vec3 kTowerTop{-16.f, 6.f, 18.f};

/// Gives the game's rig the other modes, presets and effects, the help panel and the cursor's keys, and starts it so.
void CompleteRig(const CameraRig& rig, Mode mode, Preset preset);
/// One touch control of each kind, for the strategy preset.
void AddTouchControls(const CameraRig& rig);

/// The on-foot controls, with R for a reset. They consume their keys, so a scene that reads those goes without.
void AddWalkingControls();
/// A row of buttons, or a hint, at the top of the screen.
void AddToolbar(screens::Parts parts);

/// Adds the demo's buttons to the scene, at their place beside the help.
template <class Demo>
Demo& AddPanels() {
    auto& demo = engine::CreateObject("Demo").Add<Demo>();
    demo.effectsGUIPos = {10.f, 310.f};
    demo.gameModesGUIPos = {200.f, 310.f};
    return demo;
}

/// A hovering robot with a `DummyPlayer`, under a complete rig.
CameraRig AddDummy(Mode mode, Preset preset);

/// The player on foot, with a carbine that never runs out.
engine::Template ArmedPlayer();
/// What a real player needs around it, under a complete rig. Nothing but a reset brings it back to life.
CameraRig AddServices(engine::Object& player, Mode mode, Preset preset);
/// Lets it shoot.
void AddAiming(const CameraRig& rig);

// Scenes, or what they add to the yard

void AddCreatureFight(engine::Object& player);
void BuildRagdollDemo();
void BuildPosingDemo();
void BuildSparesDemo();
/// The free mode, with buttons for what the hero and its screens can do but are never asked to.
void BuildHeroSparesDemo();

}  // namespace content::demos
