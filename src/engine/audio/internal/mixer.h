#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/internal/sound_output.h"
#include "engine/audio/sound_source.h"
#include "engine/math/rotation.h"

namespace engine::detail {

/// One clip on its way from start to end, whether or not anyone hears it.
struct Playback {
    Asset<SoundClip> clip;
    const SoundSource* source = nullptr;  // null for a sound that nothing holds
    bool isOwnClip = false;               // the source's own, which alone can loop
    double seconds = 0.0;
    float volume = 1.f;
    Vec3 place;
    bool isEverywhere = false;  // for a sound without a source: it has no place

    bool hasBegun = false;  // it sets out at the end of the frame that started it
    float distance = 0.f;
    float approachSpeed = 0.f;  // towards the listener, smoothed
    VoiceSettings mix;
    bool isHeard = false;
    std::optional<SoundOutput::Voice> voice;
};

/// Keeps the truth about what is playing, by the host's clock alone. The output, if there is one, only follows: each
/// frame the loudest playbacks get its voices, and one that gets a voice late joins in where it has come to.
class Mixer {
public:
    static Mixer& Get();

    void Start(Playback playback);
    void StopOwnClip(const SoundSource& source);
    void StopAll(const SoundSource& source);
    bool IsPlaying(const SoundSource& source) const;
    const Playback* OwnClipOf(const SoundSource& source) const;
    std::span<const Playback> Playbacks() const { return playbacks; }

    void SetPaused(bool value);

    SoundOutput* Output() const { return output.get(); }
    void SetOutput(std::unique_ptr<SoundOutput> value);

    /// Once a frame, after everything has moved.
    void Update(float realSeconds);

    float volume = 1.f;
    std::array<float, 3> groupVolumes{1.f, 1.f, 1.f};
    std::vector<const SoundListener*> listeners;  // in the order of enabling

private:
    template <class Test>
    void StopIf(Test test);
    void Mix(Playback& playback, float realSeconds) const;
    void ChooseWhatIsHeard();
    void DriveVoices(float realSeconds);
    void Silence(Playback& playback);

    std::vector<Playback> playbacks;    // the oldest first
    std::vector<Playback*> contenders;  // for a voice; kept for its capacity
    std::unique_ptr<SoundOutput> output;
    Pose ears;
    bool paused = false;
};

}  // namespace engine::detail
