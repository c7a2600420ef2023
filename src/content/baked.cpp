/*
 * Reads and writes the baked files, and turns a failure into an exception that names the file. The
 * other readers go through ReadBaked, and only the one for pictures catches what it throws.
 */
#include "content/baked.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace content {

std::string ReadBaked(std::string_view name) {
    std::optional<std::string> contents = engine::files::ReadData(fmt::format("baked/{}", name));
    if (!contents) throw std::runtime_error(fmt::format("The baked file {} is missing; build the game again", name));
    return std::move(*contents);
}

void ParseBaked(std::string_view name, const std::function<void(const std::string&)>& parse) {
    // This stays outside the try, so that a missing file keeps its own message and is not reported
    // as damaged.
    const std::string contents = ReadBaked(name);
    try {
        parse(contents);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The baked file {} is damaged: {}", name, error.what()));
    }
}

engine::Picture ReadBakedPicture(std::string_view name, engine::Int2 standInSize) {
    try {
        const std::string png = ReadBaked(name);
        std::optional<engine::Picture> picture = engine::Picture::FromPng(std::as_bytes(std::span{png}));
        if (!picture) throw std::runtime_error(fmt::format("The baked file {} is damaged; build the game again", name));
        return std::move(*picture);
    } catch (const std::runtime_error& error) {
        engine::log::Error("{}", error.what());
        return engine::Picture{standInSize, {128, 128, 128, 255}};
    }
}

void WriteBaked(const std::filesystem::path& file, const engine::Picture& picture) {
    // SavePng reports failure by its result, which becomes an exception here.
    if (!picture.SavePng(file)) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

void WriteBaked(const std::filesystem::path& file, std::string_view contents) {
    if (!engine::files::Write(file, contents)) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

}  // namespace content
