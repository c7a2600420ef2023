#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine::detail {

/// The members of a JSON object that are numbers or texts.
using JsonMembers = std::map<std::string, std::variant<double, std::string>, std::less<>>;

/// Nothing if there is no such file, and nothing with a warning if it does not hold a JSON object.
std::optional<JsonMembers> ReadJsonFile(const std::filesystem::path& file);

/// Empty in a run without a profile.
std::filesystem::path InProfile(std::string_view name);

}  // namespace engine::detail
