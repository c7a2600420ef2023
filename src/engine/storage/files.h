#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// What ships with the game: the folder "data" beside the program, wherever that was started from.
const std::filesystem::path& DataFolder();

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// The same for a path inside the data folder.
std::optional<std::string> ReadData(std::string_view name);
/// Makes the folders on the way, and replaces the file only once all of it is written. False if that failed.
bool Write(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine::files
