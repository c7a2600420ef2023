/*
 * Finds the data folder, and reads and writes whole files. A failed read gives an empty optional
 * and a failed write gives false.
 */
#include "engine/storage/files.h"

#include <fstream>
#include <memory>

#include <SDL.h>

namespace engine::files {

namespace fs = std::filesystem;

const fs::path& DataFolder() {
    static const fs::path folder = [] {
        // SDL allocates this string, so `SDL_free` must release it. If there is none, the folder
        // is relative to the working directory.
        const std::unique_ptr<char, void (*)(void*)> programFolder{SDL_GetBasePath(), SDL_free};
        return fs::path{programFolder ? programFolder.get() : "."} / "data";
    }();
    return folder;
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    // A file that turns out shorter than its size fails here; an empty one succeeds with an empty
    // string.
    if (!std::ifstream{file, std::ios::binary}.read(contents.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return contents;
}

std::optional<std::string> ReadData(std::string_view name) {
    return Read(DataFolder() / name);
}

bool Write(const fs::path& file, std::string_view contents) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    // The draft lies in the same folder, so the rename stays within one file system.
    const fs::path draft = fs::path{file} += ".part";
    std::ofstream stream{draft, std::ios::binary};
    stream << contents;
    // Closing flushes the rest, so a full disk shows in `stream` before the old file is replaced.
    stream.close();
    if (stream) fs::rename(draft, file, error);

    // Taken before the clean-up, which overwrites `error`.
    const bool written = stream && !error;
    if (!written) fs::remove(draft, error);
    return written;
}

}  // namespace engine::files
