#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

// File operations on full paths. A failure that is not named here throws.
namespace KavoGame::Character::Utils::IO {

using Path = std::filesystem::path;

/// Nothing when there is no such file.
std::optional<std::string> ReadTextFile(const Path& path);
/// Into a folder that exists.
void WriteTextFile(const Path& path, std::string_view content);
void WriteBinaryFile(const Path& path, std::span<const std::byte> bytes);

bool FileExists(const Path& path);
/// False when there is no such file.
bool DeleteFile(const Path& path);
/// With all that is in it; a file at that path goes too.
void DeleteDir(const Path& path);
/// False when `source` is missing, or `target` exists and may not be overwritten.
bool CopyFile(const Path& source, const Path& target, bool overwrite);
void CopyDirs(const Path& source, const Path& target);
/// Within its own folder.
void RenameFile(const Path& path, const std::string& newName);

std::string GetFileName(const Path& path);
std::string GetFileNameWithoutExtension(const Path& path);
/// In lower case, with its dot.
std::string GetExtension(const Path& path);
std::string ConvertFileSeparators(std::string path);

}  // namespace KavoGame::Character::Utils::IO
