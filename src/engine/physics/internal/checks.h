#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine::detail {

/// Passes `isValid` on, and logs the refusal if it is false.
inline bool Accepts(const Component& component, std::string_view what, bool isValid) {
    if (!isValid) [[unlikely]]
        log::Error("{}: refused {} that is not finite or out of range", component.Self().Path(), what);
    return isValid;
}

inline bool IsPositive(float value) {
    return value > 0.f && std::isfinite(value);
}
inline bool IsZeroOrMore(float value) {
    return value >= 0.f && std::isfinite(value);
}

}  // namespace engine::detail
