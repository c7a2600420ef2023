#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Slider;
}

namespace KavoGame::Traffic {

/// Beside a slider of the settings: how many cars and walkers there are.
class TrafficSlider final : public engine::Component {
public:
    static inline engine::Ref<engine::ui::Slider> DensitySlider;

    /// Shows the stored number of walkers, if there is a slider.
    static void UpdteValue();
    /// For the slider's change.
    void ChangeDensity(float density);

private:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }
};

}  // namespace KavoGame::Traffic
