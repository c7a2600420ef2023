#pragma once

#include <filesystem>

namespace engine::detail {

/// Makes the folder, claims it for this run, and opens the log and the store in it. Throws a `StartError` if it cannot
/// be written, or if another process has it.
void OpenProfile(const std::filesystem::path& folder);

/// A file that is not a readable database is set aside, and the store starts empty. Throws a `SettingsFile::Failure`.
void OpenStore(const std::filesystem::path& file);

}  // namespace engine::detail
