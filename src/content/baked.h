#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

// The files that the build bakes. These throw when they fail, since the game cannot do without them.
namespace content {

/// `name` is the job's folder and the file in it, such as "city/map.png".
std::string ReadBaked(std::string_view name);
engine::Picture ReadBakedPicture(std::string_view name);
void WriteBaked(const std::filesystem::path& file, const engine::Picture& picture);
void WriteBaked(const std::filesystem::path& file, std::string_view contents);

}  // namespace content
