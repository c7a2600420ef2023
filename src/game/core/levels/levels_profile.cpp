/*
 * Keeps each level as two entries of the profile, stars and availability, and gives 0 and false as
 * the defaults when they are read.
 */
#include "game/core/levels/levels_profile.h"

#include <fmt/format.h>

#include "game/core/profile/base_profile.h"

namespace game::LevelsProfile {

namespace {

// As players' profiles spell them.
constexpr std::string_view LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
constexpr std::string_view LevelInfo_StarsCount = "LevelInfo.StarsCount";

}  // namespace

LevelInfo GetLevelInfo(int level) {
    return {BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0),
            BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false)};
}

void SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable(), GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount(), GetLevelId(level, LevelInfo_StarsCount));
}

// Level 3 has its stars under LevelInfo_3_LevelInfo.StarsCount. Stored progress is found only by
// this exact spelling.
std::string GetLevelId(int level, std::string_view param) {
    return fmt::format("LevelInfo_{}_{}", level, param);
}

}  // namespace game::LevelsProfile
