#pragma once

#include <filesystem>

namespace content {

/// Makes every take of every sound, on all processors, and writes each as a WAV file. Throws if one fails.
void BakeSounds(const std::filesystem::path& folder);

}  // namespace content
