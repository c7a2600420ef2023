/*
 * Each fixed step feeds the target's position to a filter, lets the follow point chase the
 * filtered value, and only then runs the base step. UpdateTarget makes the look-at point from the
 * follow point and the configured offset. Two callbacks blend the distance while the parameter set
 * changes.
 */
#include "game/camera_input/modes/rpg_camera_mode.h"

#include "game/camera_input/config/config.h"

namespace KavoGame::Character::Modes {

using namespace engine;

void RPGCameraMode::Init() {
    OverheadCameraMode::Init();
    targetFilter.Reset(Target->Position());
    if (dbgRing) follow.ShowRing();
    config->TransitCallback = {*this, &RPGCameraMode::OnTransitMode};
    config->TransitionStartCallback = {*this, &RPGCameraMode::OnTransitStartMode};
}

void RPGCameraMode::OnActivate() {
    OverheadCameraMode::OnActivate();
    StartAtTarget();
}

void RPGCameraMode::Reset() {
    OverheadCameraMode::Reset();
    AssumeDefaults();
    StartAtTarget();
}

void RPGCameraMode::StartAtTarget() {
    follow.targetPos = cameraTarget;
    targetFilter.Reset(cameraTarget);
    UpdateDir();
}

void RPGCameraMode::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    follow.Follow(targetFilter.GetValue(), *config, CameraObject());
    OverheadCameraMode::FixedStepUpdate();
    UpdateTargetDummy();
}

void RPGCameraMode::UpdateTarget(bool) {
    cameraTarget = follow.targetPos + GetOffsetPos();
}

void RPGCameraMode::OnTransitStartMode(Symbol, Symbol) {
    transitDistance = targetDistance;
}

void RPGCameraMode::OnTransitMode(Symbol, float t) {
    // Blends from the distance saved when the transition began, not from the last frame's: from 12
    // to a configured 8, a t of 0.25 gives 11.
    targetDistance = Lerp(transitDistance, config->GetFloat("Distance"), t);
}

}  // namespace KavoGame::Character::Modes
