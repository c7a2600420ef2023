#pragma once

#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "engine/ui/artwork.h"

namespace engine {
class SoundClip;
class SoundSource;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace KavoGame::GlobalComponent {

/// The car radio, which plays on the source of the background music. A station seems to have gone on broadcasting while
/// the player listened to another.
class RadioManager final : public engine::Component {
public:
    /// Seconds that must be left of a clip for it to be tuned in to.
    static constexpr float ClipOffset = 1.5f;

    struct RadioStation {
        std::string Name;
        engine::ui::Artwork LogoSprite;
        /// None makes it silent.
        std::vector<engine::Asset<engine::SoundClip>> AudioClips;
        int CurrentClipIndex = 0;
        /// It has played.
        bool StationEnabled = false;
        /// When the player tuned away from it, and how far into its clip that was.
        float LastTime = 0.f;
        float LastClipTime = 0.f;
    };

    static inline engine::Ref<RadioManager> Instance;

    /// These three may be empty.
    engine::Ref<engine::Object> RadioPanel;
    engine::Ref<engine::ui::Image> RadioLogoImage;
    engine::Ref<engine::ui::Text> RadioNameText;
    std::vector<RadioStation> RadioStations;
    /// While the music of a timed quest plays.
    bool BlockRadio = false;

    /// On a station at random.
    void EnableRadio();
    void DisableRadio();
    void NextStation();

private:
    void OnCreate() override { Instance = this; }
    void OnStep() override { NextClip(); }
    void OnFrame() override;

    RadioStation& Station() { return RadioStations[currentRadioIndex]; }
    void EnableStation();
    void DisableStation();
    void NextClip();
    /// Makes another of the station's clips its current one, if it has another.
    void ChooseClip();
    /// An offset of 0, or beyond the clip, is replaced by a random one.
    /// With `isStop`, it only stops the source.
    void TurnClipFromPlace(float timeOffset, bool isStop = false);
    void PlayFrom(float seconds);
    const engine::Asset<engine::SoundClip>& CurrentClip();

    std::size_t currentRadioIndex = 0;
    engine::Ref<engine::SoundSource> audioSource;
    bool isPlay = false;
};

}  // namespace KavoGame::GlobalComponent
