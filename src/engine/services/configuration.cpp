/*
 * Joins the members of two files named services.json and looks up single texts in them by name.
 */
#include "engine/services/configuration.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/services/internal/json_file.h"
#include "engine/storage/files.h"

namespace engine::services {
namespace {

using detail::JsonMembers;

constexpr std::string_view kFile = "services.json";

PerRun<JsonMembers> configuration{[] {
    JsonMembers members = detail::ReadJsonFile(detail::InProfile(kFile)).value_or(JsonMembers{});
    const std::filesystem::path shipped = files::DataFolder() / kFile;
    std::error_code error;
    if (!std::filesystem::exists(shipped, error)) {
        log::Warning("{} is missing, so the services keep their defaults", shipped.string());
    }
    // `merge` keeps a member that is already there, so for a name in both files the profile's
    // value wins.
    members.merge(detail::ReadJsonFile(shipped).value_or(JsonMembers{}));
    return members;
}};

}  // namespace

std::string Configured(std::string_view name) {
    const auto found = configuration->find(name);
    // A number under this name counts as no text and gives an empty string.
    const std::string* text = found == configuration->end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string{};
}

}  // namespace engine::services
