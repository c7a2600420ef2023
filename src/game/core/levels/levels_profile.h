#pragma once

#include <string>
#include <string_view>

namespace game {

/// What is stored of one of the city kit's levels.
class LevelInfo {
public:
    LevelInfo() = default;
    LevelInfo(int starsCount, bool isAvailable) : _starsCount(starsCount), _isAvailable(isAvailable) {}

    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int starsCount) { _starsCount = starsCount; }
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool isAvailable) { _isAvailable = isAvailable; }

private:
    int _starsCount = 0;
    bool _isAvailable = false;
};

/// Levels are counted from 1.
namespace LevelsProfile {

LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);
/// The key of one of a level's entries.
std::string GetLevelId(int level, std::string_view param);

}  // namespace LevelsProfile
}  // namespace game
