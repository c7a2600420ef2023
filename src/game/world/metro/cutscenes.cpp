/*
 * Plays a cutscene as frames of steps that run together. `StartFrame` starts the steps, each
 * reports its end through `EndScene(true)` to `CheckFrame`, and `StopFrame` goes on to the next
 * frame or finishes. A frame ends when no step plays any more, or with its main action if it
 * allows that. A time-out or the player's death cuts the whole cutscene short.
 */
#include "game/world/metro/cutscenes.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/menus/menu_panel_manager.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

namespace {

void EndSteps(const CutsceneManager::Frame& frame) {
    for (const Ref<Cutscene>& step : frame.Scenes) {
        // False keeps the step from reporting back, which would call `StopFrame` again while this
        // loop runs.
        if (step->IsPlaying) step->EndScene(false);
    }
}

}  // namespace

void Cutscene::EndScene(bool isCheck) {
    // Cleared before the manager looks, or its search for a step still playing would find this
    // one.
    IsPlaying = false;
    if (isCheck) mainManager->CheckFrame(*this);
    CleanUp();
}

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    player = Character::PlayerInteractionsManager::ScenePlayer();
    CutscenePanel::Instance->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    init = true;
    StartFrame();
    // The manager can play again, and a second subscription would run `StopAllFrame` twice for one
    // death.
    if (std::exchange(listensToDeath, true)) return;
    player->DiedEvent.Add(*this, &CutsceneManager::StopAllFrame);
}

void CutsceneManager::StartFrame() {
    const Frame& frame = Scenes.at(sceneIndex);
    for (const Ref<Cutscene>& step : frame.Scenes) {
        step->Init(*this);
        step->StartScene();
    }
    timer = frame.Time;
}

void CutsceneManager::OnFrame() {
    if (!init) return;
    timer -= time::Delta();
    if (timer <= 0.f) StopAllFrame();
}

void CutsceneManager::CheckFrame(const Cutscene& scene) {
    if (scene.IsMainAction && Scenes[sceneIndex].EndMainAction) StopFrame();
    const auto plays = [](const Ref<Cutscene>& step) { return step->IsPlaying; };
    if (std::ranges::none_of(Scenes[sceneIndex].Scenes, plays)) StopFrame();
}

void CutsceneManager::StopFrame() {
    EndSteps(Scenes[sceneIndex]);
    if (sceneIndex + 1 == Scenes.size()) return StopScene();
    ++sceneIndex;
    StartFrame();
}

void CutsceneManager::StopScene() {
    // A main action that ends the last frame can lead here twice, through both tests of
    // `CheckFrame`. `init` lets the callback run only once.
    if (init) {
        CutscenePanel::Instance->Close();
        callback();
    }
    init = false;
}

void CutsceneManager::StopAllFrame() {
    if (std::exchange(init, false)) CutscenePanel::Instance->Close();
    fCallback();
    for (const Frame& frame : Scenes) EndSteps(frame);
}

void CutscenePanel::Open() const {
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() const {
    MenuManager->OpenPanel(mainAnimator);
}

}  // namespace KavoGame::GlobalComponent
