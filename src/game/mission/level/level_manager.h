#pragma once

#include <string_view>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/ui/artwork.h"

namespace engine::ui {
class Canvas;
class Group;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class LevelController;
class ObjectiveBox;

/// Runs the scene "GamePlay": starts the mission or the free mode, hears of progress and of the hero's death, shows the
/// panels that end a game, and leaves the scene. Its object has a sound source, which sounds on resuming.
class LevelManager final : public engine::Component {
public:
    static constexpr int kMissionMode = 0;
    /// Next from this level thanks the player and loads nothing.
    static constexpr int kLastLevel = 20;
    static constexpr int kFreeMode = 1;
    /// Set before the scene loads.
    static inline engine::PerRun<int> mode;
    static bool IsFreeMode() { return *mode == kFreeMode; }

    static inline engine::Ref<LevelManager> Instance;

    /// The index of the mission that this scene began with.
    int Level() const { return level; }

    // Progress. The free mode ignores it.

    /// One task of the current objective is done.
    void TaskCompelete();
    /// With true, the whole objective is.
    void TaskCompelete(bool objective);

    // For the level's controller

    void ShowObjectiveBox(std::string_view name, std::string_view heading, std::string_view instruction);
    /// The last objective is complete.
    void CompleteSoon();
    void ShowJoyStick() { SetJoyStickShown(true); }
    void HideJoyStick() { SetJoyStickShown(false); }

    // The hero's death

    /// Offers a revival for some seconds, and then ends the game.
    void ShowRevival();
    /// Fails the mission without that offer.
    void GameOver(std::string_view failMessage);

    // Buttons

    void Pause();
    /// Only lets time run again; the button hides its own panel.
    void Resume();
    /// Each of these three pays the reward of a won level, unless that has been paid.
    /// The flag is not read.
    void Next(bool);
    void Replay(bool);
    void toHome(bool);
    void WatchAdsRevival();
    void SensitivitySlide(const engine::ui::Slider& slider);
    void ClosePopupRewardSkin();

    std::vector<engine::Ref<LevelController>> Levels;
    /// Empty in the free mode.
    engine::Ref<LevelController> MylevelController;
    /// The hero's object, and its movement stick.
    engine::Ref<engine::Object> Player;
    engine::Ref<engine::ui::Group> Joystick;

    engine::Ref<ObjectiveBox> objectiveBox;
    engine::Ref<engine::Object> PauseScreen;
    engine::Ref<engine::Object> LevelClear, completeHome, completeNext;
    engine::Ref<engine::Object> LevelFail;
    engine::Ref<engine::ui::Text> levelFail_text;
    engine::Ref<engine::Object> panelOverFreeMode, completeHomeFreeMode, completeReplayFreeMode;
    engine::Ref<engine::Object> popupRevival;
    engine::Ref<engine::ui::Text> textCountRevival;
    engine::Ref<engine::ui::Image> imgCountRevival;
    engine::Ref<engine::Object> rate5Star, _popupRewardSkin;
    engine::Ref<engine::ui::Canvas> _canvas;
    /// Shows what a press would do: `_soundOff` while the sound is on.
    engine::Ref<engine::ui::Image> _soundImage;
    engine::ui::Artwork _soundOn, _soundOff;
    /// Showing it loads the scene again.
    engine::Ref<engine::Object> Loading;

private:
    void OnCreate() override;
    void OnStart() override;

    void ApplySoundSetting();
    void StartMission();
    void Complete();
    void EnableHomevsNext();
    void ShowRate();
    void SetJoyStickShown(bool shown);
    void PayReward();

    engine::Routine CountDownRevival();
    engine::Routine PulseCountdown();
    void Revive();
    void FailMission(std::string_view failMessage);
    engine::Routine GameOverFreeMode();
    void EnableHomevsReplayFreeMode();

    int level = 0;
    int paidReward = 0;  // coins of the reward paid so far
};

}  // namespace game
