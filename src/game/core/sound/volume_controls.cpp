/*
 * The controls take their first state from the stored volumes and write changes back through
 * SoundManager, whose announcements in turn keep the toggle up to date.
 */
#include "game/core/sound/volume_controls.h"

#include "engine/ui/controls.h"

namespace game {
namespace {

using namespace engine;

constexpr float kVolumeAfterSilence = 0.5f;

}  // namespace

void LocalSoundManager::OnStart() {
    SetSoundVolume(SoundManager::instance().GetSoundValue());
    SetMusicVolume(SoundManager::instance().GetMusicValue());
}

void SoundSliderController::OnCreate() {
    if (const auto slider = Self().Get<ui::Slider>())
        slider->SetValue(SoundManager::instance().GetValueByType(SoundType));
}

void SoundButtonToggle::OnCreate() {
    SoundManager::instance().AddValueChangeByType(Type, {*this, &SoundButtonToggle::ValueChanged});
}

void SoundButtonToggle::OnStart() {
    ValueChanged(SoundManager::instance().GetValueByType(Type));
}

// A mute is announced as 0, so it shows the toggle as off although the stored volume is still
// above 0.
void SoundButtonToggle::ValueChanged(float value) {
    // Silently, or raising the slider from 0 would count as switching on, and jump to half volume.
    if (const auto toggle = Self().Get<ui::Toggle>()) toggle->SetOn(value > 0.f, ui::Notify::No);
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    SoundManager& sounds = SoundManager::instance();
    const float stored = sounds.GetValueByType(Type);
    // Switching on with 0.8 stored keeps 0.8; with 0 stored it gives 0.5.
    const float volumeWhenOn = stored > 0.f ? stored : kVolumeAfterSilence;
    const float value = isChecked ? volumeWhenOn : 0.f;
    sounds.SetValueByType(value, Type);
    // The slider moves only when it disagrees with the toggle. At 0.3 it stays put on switching
    // on, and goes to 0 on switching off.
    if (ValueSlider && (ValueSlider->Value() > 0.f) != isChecked) ValueSlider->SetValue(value);
}

}  // namespace game
