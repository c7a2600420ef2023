/*
 * Keeps stored counts of sessions, days of play and the rewards of the current day. `CountStart`
 * has to run once at each start, since it alone moves the session and day on and clears the
 * rewards.
 */
#include "game/ads_telemetry/ads/usage.h"

#include "engine/host/calendar.h"
#include "engine/storage/store.h"

namespace game::usage {
namespace {

using namespace engine;

constexpr std::string_view kSession = "session";
constexpr std::string_view kDay = "day";
constexpr std::string_view kLastStartDate = "temp_datetime";
constexpr std::string_view kRewardsToday = "count_reward";

constexpr store::Range<int> kCount{0, std::numeric_limits<int>::max()};

// Returns the new count, so the first call for a key gives 1.
int Increment(std::string_view key) {
    // A damaged count at the largest integer would otherwise overflow.
    const int count = std::min(store::Int(key, 0, kCount), kCount.most - 1) + 1;
    store::SetInt(key, count);
    return count;
}

void NoteToday() {
    store::SetText(kLastStartDate, calendar::ToText(calendar::UtcToday()));
}

}  // namespace

int Session() {
    return store::Int(kSession, 0, kCount);
}

int Day() {
    return store::Int(kDay, 0, kCount);
}

void CountStart() {
    Increment(kSession);
    // Without a date this is the first start, and all counts are set afresh, whatever was stored
    // under their keys.
    if (!store::Has(kLastStartDate)) {
        NoteToday();
        store::SetInt(kDay, 0);
        store::SetInt(kSession, 1);
        store::SetInt(kRewardsToday, 0);
    } else if (calendar::FromText(store::Text(kLastStartDate)) != calendar::UtcToday()) {
        NoteToday();
        // Counts days with a start, not calendar days: after a first start on Monday, the next one
        // on Friday makes it day 1.
        Increment(kDay);
        store::SetInt(kRewardsToday, 0);
    }
}

int CountReward() {
    return Increment(kRewardsToday);
}

}  // namespace game::usage
