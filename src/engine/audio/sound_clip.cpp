#include "engine/audio/sound_clip.h"

#include <fstream>

#include "engine/audio/wav.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::string HeaderOf(const std::filesystem::path& file) {
    std::string header(wav::kHeaderBytes, '\0');
    std::ifstream{file, std::ios::binary}.read(header.data(), std::ssize(header));
    return header;
}

/// What `read` returns, or an empty value if it throws.
template <class Read>
auto ReadOrReport(const std::filesystem::path& file, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        log::Error("Cannot read the sound {}: {}", file.string(), error.what());
        return {};
    }
}

}  // namespace

Asset<SoundClip> SoundClip::FromFile(std::string name, const std::filesystem::path& file) {
    // Only the header is read now, so a file that is cut short is found by its size.
    const float seconds = ReadOrReport(file, [&] {
        const std::string header = HeaderOf(file);
        std::error_code unknown;
        if (std::filesystem::file_size(file, unknown) < wav::FileBytes(header) && !unknown) {
            throw std::runtime_error("The sound is cut short");
        }
        return wav::Seconds(header);
    });
    return std::make_shared<SoundClip>(std::move(name), seconds, [file] {
        return ReadOrReport(file, [&] { return wav::Decode(files::Read(file).value_or("")); });
    });
}

}  // namespace engine
