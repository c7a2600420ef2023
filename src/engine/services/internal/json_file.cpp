/*
 * Turns a JSON file into a flat map of its numbers and texts, and builds the paths of files in the
 * profile folder.
 */
#include "engine/services/internal/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/host/platform.h"
#include "engine/storage/files.h"

namespace engine::detail {

std::optional<JsonMembers> ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;

    // A file that cannot be read is parsed as empty text, which is no JSON, so it ends in the
    // warning below.
    const auto json = nlohmann::json::parse(files::Read(file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        log::Warning("{} is ignored, because it cannot be read as a JSON object", file.string());
        return std::nullopt;
    }

    JsonMembers members;
    // Nested objects, arrays, booleans and nulls are left out.
    for (const auto& [name, value] : json.items()) {
        if (value.is_number()) members.emplace(name, value.get<double>());
        if (value.is_string()) members.emplace(name, value.get<std::string>());
    }
    return members;
}

std::filesystem::path InProfile(std::string_view name) {
    return platform::ProfileFolder().empty() ? std::filesystem::path{} : platform::ProfileFolder() / name;
}

}  // namespace engine::detail
