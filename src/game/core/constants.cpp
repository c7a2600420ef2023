/*
 * Formats seconds as zero-padded minutes and seconds; minutes may outgrow two digits: 6000 gives
 * "100:00".
 */
#include "game/core/constants.h"

#include <fmt/core.h>

namespace game::Constants {

std::string GetTimeFromSecond(int time) {
    constexpr int kSecondsPerMinute = 60;
    return fmt::format("{:02}:{:02}", time / kSecondsPerMinute, time % kSecondsPerMinute);
}

}  // namespace game::Constants
