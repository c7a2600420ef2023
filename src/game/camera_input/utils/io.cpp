/*
 * Wraps the standard file system calls and the engine's file access, and turns some failures into
 * return values while others throw. Both writers end in WriteTextFile, and deleting and copying a
 * file ask FileExists first, so a folder counts as no file there.
 */
#include "game/camera_input/utils/io.h"

#include "engine/storage/files.h"

namespace KavoGame::Character::Utils::IO {

namespace fs = std::filesystem;

std::optional<std::string> ReadTextFile(const Path& path) {
    return engine::files::Read(path);
}

// The text goes to a temporary name first and is renamed over the file, so a game killed mid-write keeps the old file.
void WriteTextFile(const Path& path, std::string_view content) {
    // The folder is checked, not created: a path without a folder part fails here as well.
    if (!fs::is_directory(path.parent_path()) || !engine::files::Write(path, content)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

void WriteBinaryFile(const Path& path, std::span<const std::byte> bytes) {
    WriteTextFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool FileExists(const Path& path) {
    return fs::is_regular_file(path);
}

bool DeleteFile(const Path& path) {
    return FileExists(path) && fs::remove(path);
}

void DeleteDir(const Path& path) {
    fs::remove_all(path);
}

bool CopyFile(const Path& source, const Path& target, bool overwrite) {
    const auto ifPresent = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    // copy_file itself returns false when it skips a target that exists.
    return FileExists(source) && fs::copy_file(source, target, ifPresent);
}

void CopyDirs(const Path& source, const Path& target) {
    // Missing parents are made here, as the copy would create just the last folder.
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void RenameFile(const Path& path, const std::string& newName) {
    fs::rename(path, path.parent_path() / newName);
}

std::string GetFileName(const Path& path) {
    return path.filename();
}

std::string GetFileNameWithoutExtension(const Path& path) {
    return path.stem();
}

std::string GetExtension(const Path& path) {
    std::string extension = path.extension();
    // tolower takes no negative values except EOF, hence the unsigned cast. "Photo.PNG" gives
    // ".png".
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

std::string ConvertFileSeparators(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace KavoGame::Character::Utils::IO
