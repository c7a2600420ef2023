/*
 * Stretches or cuts the takes of a sound to one running stride, by wrapping each clip in a new one
 * that resizes the samples when it is loaded.
 */
#include "content/sound/footfalls.h"

#include "content/art/people/motion/ground.h"
#include "engine/audio/sound_clip.h"

namespace content {

using namespace engine;

std::vector<Asset<SoundClip>> Footfalls(Sound sound) {
    const float stride = people::Run().Seconds();
    std::vector<Asset<SoundClip>> takes = Takes(sound);
    for (Asset<SoundClip>& take : takes) {
        // The lambda holds its own copy of the old clip's pointer, since this assignment replaces
        // that pointer in the vector and the wrapper must still load from it.
        take = std::make_shared<SoundClip>(take->Name(), stride, [take, stride] {
            Waveform padded = take->Load();
            const auto frames = static_cast<std::size_t>(stride * static_cast<float>(padded.framesPerSecond));
            // Added samples are zero, which is silence, and a take longer than the stride is cut.
            // At 48000 frames per second, 0.5 s gives 24000 frames, or 48000 samples in stereo.
            padded.samples.resize(frames * static_cast<std::size_t>(padded.channels));
            return padded;
        });
    }
    return takes;
}

}  // namespace content
