#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent {

enum class TypeOfSound {
    None = -1,
    Explosion,
    hit,
    CarHit,
    CarHitHuman,
    CarHitCar,
    Klaxon,
    StrongCarHit,
    KickHumen,
    KickCar,
    KickObj,
    NormalLanding,
    HardLanding,
    RopeShoot,
};

/// Plays sounds once at points in the world, each on a pooled object that goes back when its clip has run out. A sound
/// keeps the volume that it started with: a pause silences new ones, and lets those that play ring out.
class PointSoundManager final : public engine::Component {
public:
    using Clip = engine::Asset<engine::SoundClip>;

    /// A clip that can be asked for by its name or by its type.
    struct AudioClipConfig {
        std::string name;
        /// Empty for the manager's `pointSound`.
        engine::Template specificPointSound;
        Clip clip;
        float volume = 1.f;
        TypeOfSound type = TypeOfSound::None;
    };

    /// Empty, with a logged error, when the scene has none.
    static engine::Ref<PointSoundManager> Instance();

    // All of these play at the game-sound volume. Without a clip, or with the pool full, nothing plays.

    /// One of the clips of that type, at random.
    void PlaySoundAtPoint(engine::Vec3 position, TypeOfSound type);
    /// Of several clips with that name, the last.
    void PlaySoundAtPoint(engine::Vec3 position, std::string_view soundName);
    void PlaySoundAtPoint(engine::Vec3 position, const Clip& clip, float soundVolume = 1.f);
    void PlayCustomClipAtPoint(engine::Vec3 position, const Clip& clip,
                               const engine::Template& specificPointSound = {});
    void Play3DSoundOnPoint(engine::Vec3 position, const Clip& clip);

    /// Plays at exactly `volume`, whatever the player's settings.
    void PlaySound(const Clip& clip, engine::Vec3 position, float volume, const engine::Template& specificPointSound);

    /// Objects with a sound source: the usual one, and the one for `Play3DSoundOnPoint`.
    engine::Template pointSound;
    engine::Template SamplePointSound3D;
    /// Its share of the game-sound volume.
    float Volume = 1.f;
    std::vector<AudioClipConfig> AudioClips;

private:
    void OnCreate() override;
    void OnEnable() override { instance = this; }

    void FollowVolume(float gameSoundVolume) { currentVolume = gameSoundVolume * Volume; }
    void PlayConfigured(const AudioClipConfig& config, engine::Vec3 position);

    static inline engine::Ref<PointSoundManager> instance;

    float currentVolume = 0.f;
};

}  // namespace KavoGame::GlobalComponent
