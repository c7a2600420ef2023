#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The date and the time of day. They come from the host, so a test can set them.
namespace engine::calendar {

/// A reading of some wall clock, local or UTC. `std::chrono::floor<std::chrono::days>` gives its date.
using DateTime = std::chrono::local_seconds;

DateTime LocalNow();
DateTime UtcNow();
/// The midnight at which the present UTC day began.
DateTime UtcToday();

/// `pattern` is that of `strftime`.
std::string Format(DateTime time, const char* pattern);
/// As in "2025-06-02 14:05:09", in every locale.
std::string ToText(DateTime time);
/// Reads what `ToText` writes, and nothing else.
std::optional<DateTime> FromText(std::string_view text);

}  // namespace engine::calendar
