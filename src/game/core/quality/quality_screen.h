#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/artwork.h"
#include "game/core/quality/quality_manager.h"

namespace engine::ui {
class Slider;
}

namespace KavoGame::GlobalComponent::Quality {

struct QualityImages {
    engine::ui::Artwork lowButton, midButton, highButton, ultraButton;
};

/// The quality part of a settings screen.
class UIControllerForQM final : public engine::Component {
public:
    /// Off in a menu, where a choice is only stored.
    bool applyNow = false;
    /// Each has an image.
    engine::Ref<engine::Object> lowQualityButton, midQualityButton, highQualityButton, ultraQualityButton;
    /// Covers the change, for ten frames.
    engine::Ref<engine::Object> panelWaiting;
    engine::Ref<engine::ui::Slider> farClipPlaneSlider;
    QualityImages onImages, offImages;

    void SetLowQuality() { Choose(QualityManager::LowQualityLevelIndex, QualityManager::LowQualityClipPlane); }
    void SetMidQuality() { Choose(QualityManager::MidQualityLevelIndex, QualityManager::MidQualityClipPlane); }
    void SetHighQuality() { Choose(QualityManager::HighQualityLevelIndex, QualityManager::HighQualityClipPlane); }
    void SetUltraQuality() { Choose(QualityManager::UltraQualityLevelIndex, QualityManager::UltraQualityClipPlane); }
    void SetQualityLevel(int level);
    void ChangeCameraCliping(float value);
    void SwitchButtons(int level) const;
    void SetFarClipPlaneSliderValue(float value) const;
    void SwitchWaitingPanel();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Choose(int level, int farClip);
    engine::Routine ApplyBehindPanel(int level);

    std::int64_t timer = 0;  // the frame at which the waiting panel goes
};

}  // namespace KavoGame::GlobalComponent::Quality
