/*
 * Turns the host's date into wall-clock readings, and those into text and back. Local and UTC
 * readings share one type, so the caller must remember which it holds.
 */
#include "engine/host/calendar.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/host/internal/session.h"

namespace engine::calendar {
namespace {

namespace chrono = std::chrono;

constexpr const char* kTextPattern = "%Y-%m-%d %H:%M:%S";

}  // namespace

DateTime LocalNow() {
    return UtcNow() + detail::CurrentHost().UtcOffset();
}

DateTime UtcNow() {
    return DateTime{chrono::floor<chrono::seconds>(detail::CurrentHost().Date().time_since_epoch())};
}

DateTime UtcToday() {
    return chrono::floor<chrono::days>(UtcNow());
}

std::string Format(DateTime time, const char* pattern) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm fields{};
    // The reading already includes any offset, so it is split up as if it were UTC; a local
    // conversion would shift it twice.
    gmtime_r(&seconds, &fields);
    std::ostringstream text;
    text << std::put_time(&fields, pattern);
    return text.str();
}

std::string ToText(DateTime time) {
    return Format(time, kTextPattern);
}

std::optional<DateTime> FromText(std::string_view text) {
    std::tm fields{};
    std::istringstream{std::string{text}} >> std::get_time(&fields, kTextPattern);
    // `timegm` carries surplus days over: 2025-02-30 becomes 2 March, whose text differs from the
    // input.
    const DateTime time{chrono::seconds{timegm(&fields)}};
    // The stream takes half a date, or the 30th of February; neither writes back as it was read.
    return ToText(time) == text ? std::optional{time} : std::nullopt;
}

}  // namespace engine::calendar
