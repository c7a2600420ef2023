#pragma once

#include <string>
#include <string_view>

namespace game {

/// What is stored of one of the city kit's levels.
struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// Levels are counted from 1.
namespace LevelsProfile {

LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);
/// The key of one of a level's entries.
std::string GetLevelId(int level, std::string_view param);

}  // namespace LevelsProfile
}  // namespace game
