/*
 * Shows the stored quality on four buttons and a slider, and passes the player's choices to
 * QualityManager. With applyNow set, a level change is delayed until the waiting panel is up,
 * whereas the far clip changes at once. Otherwise both are only stored for a later scene.
 */
#include "game/core/quality/quality_screen.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace KavoGame::GlobalComponent::Quality {

using namespace engine;

void UIControllerForQM::OnCreate() {
    farClipPlaneSlider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    SwitchButtons(QualityManager::QualityLevel());
    SetFarClipPlaneSliderValue(static_cast<float>(QualityManager::FarClipPlane()));
}

void UIControllerForQM::Choose(int level, int farClip) {
    // With applyNow the level follows later and brings its own far clip, so farClip must be the
    // one ChangeQuality holds for that level, or the delayed change would replace it.
    SetQualityLevel(level);
    ChangeCameraCliping(static_cast<float>(farClip));
}

void UIControllerForQM::SetQualityLevel(int level) {
    SwitchButtons(level);
    if (!applyNow) return QualityManager::ChangeQuality(level, false);
    SwitchWaitingPanel();
    Run(ApplyBehindPanel(level));
}

void UIControllerForQM::SwitchWaitingPanel() {
    constexpr int kWaitingFrames = 10;
    if (panelWaiting) panelWaiting->SetActive(true);
    // Shown in frame 100, the panel goes in frame 110; another choice starts the count afresh.
    // Zero means that no wait is running.
    timer = time::Frame() + kWaitingFrames;
}

Routine UIControllerForQM::ApplyBehindPanel(int level) {
    // Lets the panel be drawn before the change holds up a frame.
    co_await EndOfFrame();
    co_await EndOfFrame();
    QualityManager::ChangeQuality(level, applyNow);
}

void UIControllerForQM::OnLateFrame() {
    if (timer == 0 || time::Frame() < timer) return;
    if (panelWaiting) panelWaiting->SetActive(false);
    timer = 0;
}

void UIControllerForQM::ChangeCameraCliping(float value) {
    SetFarClipPlaneSliderValue(value);
    // Instance throws where the scene has no manager, as in a menu, so there only the entry is
    // written.
    if (applyNow) {
        QualityManager::Instance().ChangeCameraCliping(value);
    } else {
        QualityManager::SetFarClipPlane(static_cast<int>(value));
    }
}

void UIControllerForQM::SwitchButtons(int level) const {
    // Unless all four buttons are set, none is redrawn.
    if (!lowQualityButton || !midQualityButton || !highQualityButton || !ultraQualityButton) return;
    const auto show = [&](const Ref<Object>& button, int itsLevel, ui::Artwork QualityImages::*picture) {
        button->Get<ui::Image>()->artwork = (level == itsLevel ? onImages : offImages).*picture;
    };
    show(lowQualityButton, QualityManager::LowQualityLevelIndex, &QualityImages::lowButton);
    show(midQualityButton, QualityManager::MidQualityLevelIndex, &QualityImages::midButton);
    show(highQualityButton, QualityManager::HighQualityLevelIndex, &QualityImages::highButton);
    show(ultraQualityButton, QualityManager::UltraQualityLevelIndex, &QualityImages::ultraButton);
}

void UIControllerForQM::SetFarClipPlaneSliderValue(float value) const {
    if (!farClipPlaneSlider) return log::Warning("The quality settings have no slider for the far clip");
    farClipPlaneSlider->SetValue(value);
}

}  // namespace KavoGame::GlobalComponent::Quality
