#include "game/mission/level/level_manager.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/ads_telemetry/remote_config_control.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_controller.h"
#include "game/mission/level/level_reports.h"
#include "game/mission/level/objective_box.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"

namespace game {
namespace {

using namespace engine;

// Seconds
constexpr float kCompletionDelay = 2.f;
constexpr float kClearButtonsDelay = 1.5f;
constexpr float kFreeModeButtonsDelay = 3.f;
constexpr int kRevivalOffer = 5;
constexpr float kPulseLength = 0.8f;

constexpr Vec3 kPulseScale{1.5f, 1.5f, 1.f};
constexpr store::Range<int> kDeathCount{0, std::numeric_limits<int>::max()};
constexpr int kRewardCharacter = 3;
constexpr float kCanvasDistance = 1.f;  // metres before the camera, with room for the reward character's model

bool HasRated() {
    return store::Int("rate5star", 0) != 0;
}

void AfterInterstitial(std::string_view placement, const Delegate<>& then) {
    AdsManager::instance->ShowInterstitial(then, placement);
}

}  // namespace

void LevelManager::OnCreate() {
    if (Instance) return Destroy(*this);
    Instance = this;
    // Free mode plays no level, and may follow the one that is still to come.
    level = IsFreeMode() ? GameConfigration::CurrentLevel()
                         : GameConfigration::CurrentLevel(static_cast<int>(Levels.size()));
    ApplySoundSetting();
}

void LevelManager::ApplySoundSetting() {
    const bool soundIsOn = GameConfigration::SoundPlay();
    audio::SetVolume(soundIsOn ? 1.f : 0.f);
    _soundImage->artwork = soundIsOn ? _soundOff : _soundOn;
}

void LevelManager::OnStart() {
    if (IsFreeMode()) {
        UIManager::instance->DeActiveObjectiveCount();
    } else {
        StartMission();
    }
}

void LevelManager::StartMission() {
    MylevelController = Levels.at(static_cast<std::size_t>(level));
    MylevelController->levelManager = this;
    MylevelController->Self().SetActive(true);
    ShowObjectiveBox("Objective", fmt::format("Level {}", level + 1), MylevelController->LevelInformation);
    UIManager::instance->OnObjectiveComplete(0, MylevelController->objectives.at(0).Task);
    level_reports::Started(level);
}

// Progress

void LevelManager::TaskCompelete() {
    if (MylevelController) MylevelController->CompleteTask();
}

void LevelManager::TaskCompelete(bool objective) {
    if (MylevelController) MylevelController->CompleteObjective(objective);
}

void LevelManager::ShowObjectiveBox(std::string_view name, std::string_view heading, std::string_view instruction) {
    objectiveBox->SetPopUpDetails(name, heading, instruction);
    objectiveBox->Self().SetActive(true);
}

void LevelManager::SetJoyStickShown(bool shown) {
    Joystick->opacity = shown ? 1.f : 0.f;
    Joystick->interactive = shown;
    Joystick->blocksPointer = shown;
}

// Winning

void LevelManager::CompleteSoon() {
    CallAfter("Complete", kCompletionDelay, [this] { Complete(); });
}

void LevelManager::Complete() {
    {
        const store::Transaction win;  // a kill leaves the level cleared with its reward paid, or still to win
        if (GameConfigration::CheckLevelUnlock()) level_reports::Unlocked(level);
        PlayerController::instance->_isWin = true;
        PayReward();
    }
    UIManager::instance->UpdateReward();
    LevelClear->SetActive(true);  // the game runs on behind it
    CallAfter("EnableHomevsNext", kClearButtonsDelay, [this] { EnableHomevsNext(); });
    if (level + 1 == RemoteConfigControl::instance->lv_show_rate && !HasRated()) ShowRate();
    level_reports::Won(level);
}

void LevelManager::EnableHomevsNext() {
    completeHome->SetActive(true);
    completeNext->SetActive(true);
}

void LevelManager::ShowRate() {
    if (level != 0 && level != 2 && level != 4) return;
    if (GameConfigration::PlayerUnlock(kRewardCharacter)) {
        rate5Star->SetActive(true);
    } else {
        _popupRewardSkin->SetActive(true);
        _canvas->PlaceBefore(Camera::Main(), kCanvasDistance);
    }
}

void LevelManager::ClosePopupRewardSkin() {
    _popupRewardSkin->SetActive(false);
    rate5Star->SetActive(true);
}

// Dying

void LevelManager::ShowRevival() {
    PlayerController::instance->playerState = PlayerState::Die;
    Run(PulseCountdown());
    Run(CountDownRevival());
}

Routine LevelManager::PulseCountdown() {
    for (int left = kRevivalOffer; left > 0; --left) {
        tween::Scale(textCountRevival->Self().SetLocalScale(kPulseScale), kOne, {.seconds = kPulseLength});
        co_await Seconds(1.f);
    }
}

Routine LevelManager::CountDownRevival() {
    popupRevival->SetActive(true);
    for (float remaining = kRevivalOffer; remaining > 0.f;) {
        remaining -= time::Delta();
        textCountRevival->SetNumber(static_cast<int>(remaining));
        imgCountRevival->SetFill(remaining / kRevivalOffer);
        co_await NextFrame();
    }
    popupRevival->SetActive(false);
    if (IsFreeMode()) {
        co_await GameOverFreeMode();
    } else {
        FailMission("");
    }
}

void LevelManager::WatchAdsRevival() {
    AdsManager::instance->ShowReward({*this, &LevelManager::Revive},
                                     IsFreeMode() ? "Watch_Ads_Revival_freemode" : "Watch_Ads_Revival");
}

void LevelManager::Revive() {
    PlayerController::instance->playerState = PlayerState::Idle;
    StopRoutines();
    (IsFreeMode() ? panelOverFreeMode : LevelFail)->SetActive(false);
    popupRevival->SetActive(false);
    // Without this, a revival granted after the countdown ran out would leave the game frozen with no panel.
    time::SetScale(1.f);
    StatusBar::instance->UpdateHealth(1.f, false);
}

void LevelManager::GameOver(std::string_view failMessage) {
    // Without this, a hero left in the fire would fail the mission again at every step once Replay lets time run.
    PlayerController::instance->playerState = PlayerState::Die;
    FailMission(failMessage);
    if (!HasRated()) ShowRate();
}

void LevelManager::FailMission(std::string_view failMessage) {
    levelFail_text->SetValue(fmt::format("Mission Failed! {}", failMessage));
    level_reports::Failed(level);
    LevelFail->SetActive(true);
    time::SetScale(0.f);
}

Routine LevelManager::GameOverFreeMode() {
    UIManager::instance->UpdateRewardFreeMode();
    panelOverFreeMode->SetActive(true);
    time::SetScale(0.f);
    co_await RealSeconds(kFreeModeButtonsDelay);
    EnableHomevsReplayFreeMode();
}

void LevelManager::EnableHomevsReplayFreeMode() {
    completeHomeFreeMode->SetActive(true);
    completeReplayFreeMode->SetActive(true);
}

// Pausing and leaving

void LevelManager::Pause() {
    AfterInterstitial("pause_button", [this] {
        time::SetScale(0.f);
        PauseScreen->SetActive(true);
    });
}

void LevelManager::Resume() {
    AfterInterstitial("Resume_game", [this] {
        time::SetScale(1.f);
        Self().Get<SoundSource>()->Play();
    });
}

void LevelManager::SensitivitySlide(const ui::Slider& slider) {
    GameConfigration::SetSensitivity(slider.Value());
}

void LevelManager::Next(bool /*unused*/) {
    AfterInterstitial("play_mission", [this] {
        // Past the levels that were made, Next would start one that is not there.
        if (level != kLastLevel && level + 1 < std::ssize(Levels)) {
            GameConfigration::SetCurrentLevel(level + 1);
            Loading->SetActive(true);
        } else {
            Manager::instance->ShowMessage("Thank you for playing the game, the next level will come soon!");
        }
        PayReward();
    });
}

void LevelManager::Replay(bool /*unused*/) {
    AfterInterstitial("Replay", [this] {
        // A count at the largest integer stays there.
        const int deaths = store::Int("CountDieFreeMode", 0, kDeathCount);
        store::SetInt("CountDieFreeMode", std::min(deaths, kDeathCount.most - 1) + 1);
        time::SetScale(1.f);
        Loading->SetActive(true);
        AdsManager::instance->LogEventCloud(IsFreeMode() ? "play_free_mode" : "play_mission");
        PayReward();
    });
}

void LevelManager::toHome(bool /*unused*/) {
    AfterInterstitial("to_home", [this] {
        scenes::Load("MainMenu");
        PayReward();
    });
}

// The reward is paid as the level is won; money picked up behind the panel adds to it, and is paid on leaving. Each
// press of Next after the last level pays nothing more. The coins picked up in the level are stored with it.
void LevelManager::PayReward() {
    if (PlayerController::instance->_isWin) {
        const int reward = UIManager::instance->totalReward;
        UIManager::instance->UpdateMoney(reward - std::exchange(paidReward, reward));
    }
    Manager::instance->SaveData();
}

}  // namespace game
