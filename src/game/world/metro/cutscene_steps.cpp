/*
 * Three kinds of cutscene step: one walks the player to a point, one holds the camera at a place,
 * and one blends the colour of the cutscene panel. Each takes what it needs in StartScene, works
 * in its frame methods while IsPlaying holds, and gives it back in CleanUp. The walk and the blend
 * end themselves through EndScene; the camera step does not, so its end has to come from
 * elsewhere.
 */
#include "game/world/metro/cutscene_steps.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using Character::CameraManager;
using Character::PlayerInteractionsManager;

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    player = PlayerInteractionsManager::ScenePlayer();
    playerTransform = player->Self();
    agent = player->agent;
    // Clears the smoothing, so that the heading of an earlier walk does not leak into the first
    // frames of this one.
    velocityFilter.Reset({});
    // The player component and the navigation agent swap places for the length of the walk, and
    // CleanUp swaps them back.
    player->SetEnabled(false);
    agent->SetEnabled(true);
    Run(Walk());
}

Routine CutscenePlayerMoveToPoint::Walk() {
    constexpr float kReplanSeconds = 0.25f;
    while (IsPlaying && Distance(playerTransform->Position(), EndPosition->Position()) > DistanceToPoint) {
        // Set again on every pass, so the walk follows an end point that moves. Arrival is checked
        // at the same pace and may be noticed a quarter of a second late.
        if (agent->IsEnabled()) agent->SetDestination(EndPosition->Position());
        co_await Seconds(kReplanSeconds);
    }
    EndScene(true);
}

void CutscenePlayerMoveToPoint::OnFrame() {
    if (!IsPlaying) return;
    const Vec3 way = Normalized(agent->SteeringPoint() - playerTransform->Position());
    // The agent supplies only the next point to steer for; the movement itself goes through the
    // animation controller, with the gaze one unit above the end point.
    playerTransform->Get<Character::CharacterController::AnimationController>()->Move(
        {.camMove = Character::Input::SmoothedHeading(velocityFilter, way) * MoveSpeed,
         .lookPos = EndPosition->Position() + kUp});
}

void CutscenePlayerMoveToPoint::CleanUp() {
    agent->SetEnabled(false);
    player->SetEnabled(true);
    StopRoutines();
}

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    Target = PlayerInteractionsManager::ScenePlayer()->Self();
    cameraMode = PoolManager::Instance()->GetFromPool(CameraMode);
    CameraManager& camera = CameraManager::Instance();
    camera.SetMode(cameraMode->Get<Character::Modes::CameraMode>());
    camera.SetCameraTarget(Target);
    cameraTransform = camera.EngineCamera->Self();
    cameraTransform->SetPosition(CameraPosition->Position());
    isChangeMode = !NextFrameTakesOver();
}

// Looks only at the group right after the current one. If that also holds a camera step, CleanUp
// leaves the mode alone, which avoids a jump back to the start mode between two shots. After the
// last group the answer is false, so the start mode returns.
bool CustscenCameraControl::NextFrameTakesOver() const {
    const std::size_t next = mainManager->CurrentIndex() + 1;
    const auto films = [](const Ref<Cutscene>& step) { return step->As<CustscenCameraControl>() != nullptr; };
    return next < mainManager->Scenes.size() && std::ranges::any_of(mainManager->Scenes[next].Scenes, films);
}

void CustscenCameraControl::OnLateFrame() {
    // Repeated in every late frame, so that the camera follows a moving CameraPosition and
    // overrides moves made earlier in the frame.
    if (IsPlaying) cameraTransform->SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::CleanUp() {
    PoolManager::Instance()->ReturnToPool(cameraMode);
    CameraManager& camera = CameraManager::Instance();
    if (isChangeMode || !mainManager->Inited()) camera.SetMode(camera.ActivateModeOnStart);
}

void AnimatePanel::StartScene() {
    img = CutscenePanel::Instance->CutsceneAnimator->Self().Get<ui::Image>();
    timer = 0.f;
    CurrentColor = StartColor;
    Cutscene::StartScene();
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) return;
    if (timer > TimeOut) return EndScene(true);
    timer += time::Delta();
    // Blends from the current colour, not from StartColor, by a share that grows with time: at a
    // frame of 0.02 seconds, a timer of 1 and a Speed of 5, it covers a tenth of what is left.
    img->color = CurrentColor = Lerp(CurrentColor, EndColor, time::Delta() * timer * Speed);
}

void AnimatePanel::CleanUp() {
    // The panel's image outlives the step, so its last colour would otherwise stay on the screen.
    img->color = kTransparent;
}

}  // namespace KavoGame::GlobalComponent
