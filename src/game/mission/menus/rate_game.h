#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/artwork.h"

namespace engine::ui {
class Image;
}

namespace game {

class CanvasManagment;

/// Asks for one to five stars, and sends those who give five to the game's store page. The first one lasts for the
/// whole run; a later one works too, and goes with its scene.
class RateGame final : public engine::Component {
public:
    static constexpr int kMostStars = 5;

    static inline engine::Ref<RateGame> instance;

    /// `index` counts from 1.
    void ButtonStar(int index);
    void OpenPopUp(bool shown);

    std::vector<engine::Ref<engine::ui::Image>> star;
    engine::ui::Artwork starGold, starFail;
    /// The pop-up. It must not hold this component, which acts after hiding it.
    engine::Ref<engine::Object> main;
    /// Shown after a rating in the main menu.
    engine::Ref<engine::Object> _character7days;
    /// The main menu; not used.
    engine::Ref<CanvasManagment> _canvasManagment;

private:
    void OnCreate() override;
    void OnStart() override { ShowStars(0); }

    void ShowStars(int count);
    engine::Routine Conclude(int stars);
};

}  // namespace game
