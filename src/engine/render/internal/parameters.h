/*
 * Throws std::invalid_argument, quoting the name, when a parameter is not among the known ones; an
 * empty list refuses every name.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/symbol.h"

namespace engine::detail {

inline void RequireParameter(Symbol name, std::initializer_list<Symbol> known) {
    if (std::ranges::find(known, name) == known.end())
        throw std::invalid_argument(fmt::format("There is no such parameter as \"{}\"", name.Text()));
}

}  // namespace engine::detail
