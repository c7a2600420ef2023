#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

/// The menu's question with two answers.
class MainMenuPopUp final : public engine::Component {
public:
    using Action = engine::Delegate<>;

    static inline engine::Ref<MainMenuPopUp> instance;

    engine::Ref<engine::ui::Text> headingText, instructionText;
    engine::Ref<engine::ui::Button> positiveButton, negativeButton;
    engine::Ref<engine::Object> Dialog;

    /// Adds to what the buttons do. An empty action only hides the dialog.
    void SetPopUpDetails(std::string popUpName, std::string heading, std::string positiveButtonText,
                         std::string negativeButtonText, std::string instruction, Action positiveCall,
                         Action negativeCall);
    /// The positive button forgets its actions.
    void ResetPopup();
    void PositiveButtonCallBack() { Dialog->SetActive(false); }
    void NegativeButtonCallBack() { Dialog->SetActive(false); }

    // Each asks its question, and runs `yes` for "Yes".
    void PrivcyPolicy(Action yes) { Ask("Privacy Policy", "Do you want to review our Privcy Policy ?", yes); }
    void MoreGames(Action yes) { Ask("More Games", "Do you want to try more games from our store ?", yes); }
    void Rateus(Action yes) { Ask("Rate Us", " Share your valuable feedback with us ?", yes); }
    void Exit(Action yes) { Ask("Exit", " Sure! you want to quit ?", yes); }
    void WatchVideo(Action yes) {
        Ask("Watch Ad", "Do you want to watch Ad for extra cash to Unlock all levels and characters ?", yes);
    }
    void Congrats(Action yes) { Ask("Congrats!", "You have earned 100 cash want to get more cash ?", yes); }

private:
    void OnStart() override;

    void Ask(const std::string& heading, std::string instruction, const Action& yes);
};

/// A tile that advertises another game, and rings now and then.
class MoregameControl final : public engine::Component {
public:
    MoregameControl() { Listen("EndAnim", &MoregameControl::EndAnim); }

    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::Animator> _anim;
    /// The other game's name in the store.
    std::string pkn;

    /// Its animation calls this as it ends.
    void EndAnim();
    void ClickMe();
    /// The game has no network, so the picture is the file of that name in the profile's folder "pictures".
    static engine::Routine DisplayMoregame(std::string url, engine::Ref<engine::ui::Image> img);

private:
    // A tile hidden during its wait, as the menu's panels switch, rings no more: the wait ends with it, unfinished.
    void OnStart() override { _isWaitAnim = false; }

    engine::Routine RingLater();

    bool _isWaitAnim = false;
};

}  // namespace game
