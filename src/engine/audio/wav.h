#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/audio/waveform.h"

// Baked sounds are WAV files, so that any player can audition them. Only what `Encode` writes is read back.
namespace engine::wav {

enum class Packing {
    Exact,    ///< 16 bits a sample
    Compact,  ///< ADPCM: a quarter of the size, for a faint hiss that busy sound hides
};

/// How much of a file `Seconds` and `FileBytes` need.
inline constexpr std::size_t kHeaderBytes = 92;

std::string Encode(const Waveform& waveform, Packing packing);
/// These throw if the bytes are cut short or of another form.
Waveform Decode(std::string_view bytes);
float Seconds(std::string_view header);
/// How long the whole file is, by what its header says.
std::size_t FileBytes(std::string_view header);

}  // namespace engine::wav
