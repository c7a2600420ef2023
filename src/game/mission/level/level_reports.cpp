/*
 * Turns the start, win, failure and unlocking of a level into analytics calls, with one helper for
 * status events and another for events named by a prefix and a number.
 */
#include "game/mission/level/level_reports.h"

#include <fmt/format.h>

#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/ads_telemetry/ads/usage.h"
#include "game/ads_telemetry/analytics/tracker.h"

namespace game::level_reports {
namespace {

using namespace Analytics;
using Action = Feature_LEVEL_STATUS::Action;

void SendStatus(Action action, int number) {
    Tracker::LogEvent(
        Feature_LEVEL_STATUS{.action_name = action, .use_help = Answer::_no, .level = std::to_string(number)});
}

void SendEvent(std::string_view prefix, int number) {
    AdsManager::instance->LogEventCloud(fmt::format("{}{}", prefix, number));
}

bool IsSecondDay() {
    return usage::Day() == 1;
}

}  // namespace

// Index 4 gives status 4 but the event "start_mission_5".
void Started(int level) {
    SendStatus(Action::_start, level);
    if (IsSecondDay()) SendEvent("start_mission_", level + 1);
}

void Unlocked(int level) {
    Tracker::SetUserProperties({USER_PROPERTIES_TYPE::unlock_level, std::to_string(level)});
}

// Here the offset is the other way round: index 4 gives status 5 and "win_mission_4".
void Won(int level) {
    SendStatus(Action::_finish, level + 1);
    if (IsSecondDay()) SendEvent("win_mission_", level);
}

// Index 4 gives 4 in both, and the event goes out on any day.
void Failed(int level) {
    SendStatus(Action::_finish, level);
    SendEvent("die_mission_", level);
}

}  // namespace game::level_reports
