#pragma once

#include <cstdint>

#include "engine/base/per_run.h"

namespace engine {

class SoundClip;

/// Sources that are turned up and down together; see `audio::SetGroupVolume`.
enum class SoundGroup : std::uint8_t {
    Effects,
    Ambience,
    Music,  ///< never gives up its voice to a louder sound
};

/// How a source's place in the world affects what is heard. Stereo clips fade with distance but have no direction.
enum class Reach : std::uint8_t {
    Everywhere,  ///< 2D: the same wherever the listener is
    Point,       ///< half as loud at twice the distance, and gone at the far distance
    Area,        ///< fades evenly from the near to the far distance
};

/// What is authored on a source.
///
///     car.Add<SoundSource>(SoundSettings{.clip = hum, .looping = true, .reach = Reach::Point, .farDistance = 40.f});
struct SoundSettings {
    Asset<SoundClip> clip;
    float volume = 1.f;  ///< 0..1
    float pitch = 1.f;   ///< the speed of playback; at 0 the sound stands still
    bool looping = false;
    bool playsOnEnable = false;
    bool muted = false;  ///< it plays on, unheard
    SoundGroup group = SoundGroup::Effects;
    Reach reach = Reach::Everywhere;
    float nearDistance = 6.f;   ///< metres within which it has its full volume
    float farDistance = 120.f;  ///< metres beyond which it is silent
    float doppler = 0.f;        ///< how much moving to or from the listener bends the pitch; 1 is as in nature
};

}  // namespace engine
