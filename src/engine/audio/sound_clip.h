#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/waveform.h"
#include "engine/base/per_run.h"

namespace engine {

/// A recording that sources play; hold it as an `Asset<SoundClip>`. It knows only its name and length until it is first
/// heard, so a run without a device never loads a sample.
class SoundClip {
public:
    SoundClip(std::string clipName, float lengthSeconds, std::function<Waveform()> loadSamples)
        : name(std::move(clipName)), seconds(lengthSeconds), load(std::move(loadSamples)) {}

    /// A file that `wav::Encode` wrote. One that cannot be read is logged as an error and plays as silence.
    static Asset<SoundClip> FromFile(std::string name, const std::filesystem::path& file);

    const std::string& Name() const { return name; }
    /// In seconds, at pitch 1.
    float Length() const { return seconds; }
    /// Reads the samples anew on each call.
    Waveform Load() const { return load(); }

private:
    std::string name;
    float seconds;
    std::function<Waveform()> load;
};

}  // namespace engine
