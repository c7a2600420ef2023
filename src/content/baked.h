#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

// The files that the build bakes. These throw when they fail, since the game cannot do without them; but a picture has
// a stand-in.
namespace content {

/// `name` is the job's folder and the file in it, such as "city/map.png".
std::string ReadBaked(std::string_view name);
/// Hands the contents to `parse`, and names the file if that throws.
void ParseBaked(std::string_view name, const std::function<void(const std::string&)>& parse);
/// One that cannot be read is logged, and a grey one of `standInSize` takes its place, so that the rest still shows.
engine::Picture ReadBakedPicture(std::string_view name, engine::Int2 standInSize = {1, 1});
void WriteBaked(const std::filesystem::path& file, const engine::Picture& picture);
void WriteBaked(const std::filesystem::path& file, std::string_view contents);

}  // namespace content
