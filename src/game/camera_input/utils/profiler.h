#pragma once

#include <string>
#include <vector>

// Stopwatches by name, for a developer to put around code. The active camera mode shows them on the screen.
namespace KavoGame::Character::Utils::Profiler {

/// From zero.
void Start(const std::string& key);
/// Throws for a key that was never started.
void Stop(const std::string& key);
/// One line for each key.
std::vector<std::string> GetResults();

}  // namespace KavoGame::Character::Utils::Profiler
