#pragma once

#include "engine/scene/object.h"
#include "game/core/sound/sound_manager.h"

namespace engine::ui {
class Slider;
}

// What a settings screen is made of.
namespace game {

/// The target of the volume sliders. At its start it announces the stored volumes to the new scene.
class LocalSoundManager final : public engine::Component {
public:
    void SetSoundVolume(float value) { SoundManager::instance().SetSoundValue(value); }
    void SetMusicVolume(float value) { SoundManager::instance().SetMusicValue(value); }

private:
    void OnStart() override;
};

/// Starts the slider on its object at the stored volume.
class SoundSliderController final : public engine::Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
};

/// Makes the toggle on its object show whether a volume is above 0, and switch it.
class SoundButtonToggle final : public engine::Component {
public:
    /// The target of the toggle. Off stores 0, so the old volume is lost, and on again gives half volume.
    void ToggleAction(bool isChecked);

    /// Follows the toggle. It may be empty.
    engine::Ref<engine::ui::Slider> ValueSlider;
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
    void OnStart() override;

    void ValueChanged(float value);
};

}  // namespace game
