#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_settings.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its own clip, and any number of others on top of it. It sounds only while it is running: switching it or its
/// object off stops everything, and it ignores a request to play until it is on again.
///
/// Sound follows the host's clock and never the time scale. What a source reports is the same with or without a device.
class SoundSource final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    explicit SoundSource(SoundSettings authored = {});

    /// Starts its own clip from the beginning, or from where `SetPlayPosition` asked. Without a clip, nothing sounds.
    void Play();
    /// Plays `clip` once, beside whatever else sounds here, at the source's volume times `volume`. An empty clip is
    /// ignored.
    void PlayOnce(const Asset<SoundClip>& clip, float volume = 1.f);
    /// Ends its own clip and all that `PlayOnce` started.
    void Stop();
    /// Whether any of them is still going, heard or not.
    bool IsPlaying() const;

    /// Seconds into its own clip; back at 0 once that has stopped.
    float PlayPosition() const;
    /// Jumps there, or, while stopped, makes the next `Play` start there.
    void SetPlayPosition(float seconds);

    const SoundSettings& Settings() const { return settings; }

    const Asset<SoundClip>& Clip() const { return settings.clip; }
    /// Stops the clip that it had. The new one may be empty.
    void SetClip(Asset<SoundClip> clip);
    float Volume() const { return settings.volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return settings.pitch; }
    /// Clamped to 0..10.
    void SetPitch(float pitch);
    bool IsLooping() const { return settings.looping; }
    void SetLooping(bool looping) { settings.looping = looping; }
    void SetMuted(bool muted) { settings.muted = muted; }
    SoundGroup Group() const { return settings.group; }
    void SetFarDistance(float metres) { settings.farDistance = metres; }
    void SetReach(Reach reach) { settings.reach = reach; }
    void SetDoppler(float doppler) { settings.doppler = doppler; }

private:
    void OnEnable() override;
    void OnDisable() override;

    SoundSettings settings;
    float nextStart = 0.f;  // seconds into the clip
};

/// The ears: sources in the world are heard from this object, usually the camera. Of several, the one enabled last
/// counts; with none, the ears stay where they were.
class SoundListener final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
