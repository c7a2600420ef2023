#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

#include "engine/base/log.h"

namespace engine::store {

/// The values of a stored number that the game can use, both bounds included.
template <class T>
struct Range {
    T least;
    T most;
};

/// What a stored value that the game cannot use stands for: the nearest bound, or `fallback` for one that is no number
/// at all. Nothing for a usable value. A correction is named in a warning; the caller stores it, so that the next run
/// finds a sound value and says nothing.
template <class T>
requires std::integral<T> || std::floating_point<T> std::optional<T> Correction(std::string_view entry, T value,
                                                                                Range<T> range, T fallback) {
    T usable = value;
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value)) usable = fallback;
    }
    usable = std::clamp(usable, range.least, range.most);
    if (usable == value) return std::nullopt;
    log::Warning("The saved setting \"{}\" holds {}, which the game cannot use, and now holds {}", entry, value,
                 usable);
    return usable;
}

}  // namespace engine::store
