#include "game/ads_telemetry/ads/usage.h"

#include <limits>

#include "engine/host/calendar.h"
#include "engine/storage/store.h"

namespace game::usage {
namespace {

using namespace engine;

constexpr std::string_view kSession = "session";
constexpr std::string_view kDay = "day";
constexpr std::string_view kLastStartDate = "temp_datetime";
constexpr std::string_view kRewardsToday = "count_reward";

int Increment(std::string_view key) {
    const int count = std::min(store::Int(key), std::numeric_limits<int>::max() - 1) + 1;
    store::SetInt(key, count);
    return count;
}

void BeginDay() {
    store::SetText(kLastStartDate, calendar::ToText(calendar::UtcToday()));
    store::SetInt(kRewardsToday, 0);
}

}  // namespace

int Session() {
    return store::Int(kSession);
}

int Day() {
    return store::Int(kDay);
}

void CountStart() {
    Increment(kSession);
    if (!store::Has(kLastStartDate)) {
        store::SetInt(kSession, 1);
        store::SetInt(kDay, 0);
        BeginDay();
    } else if (calendar::FromText(store::Text(kLastStartDate)) != calendar::UtcToday()) {
        Increment(kDay);
        BeginDay();
    }
    store::Flush();
}

int CountReward() {
    const int count = Increment(kRewardsToday);
    store::Flush();
    return count;
}

}  // namespace game::usage
