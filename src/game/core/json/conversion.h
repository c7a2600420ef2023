#pragma once

#include <optional>
#include <string>

#include "game/core/json/value.h"

namespace game::json {

/// Whether it is a truth value, a number or a text.
bool IsBasic(const Value& value);

/// The value as a `T`, or nothing if it is not one. The basic kinds below also convert into each other: a number is
/// true unless it is 0, halves round to even, and a text must spell what is asked for.
template <class T>
std::optional<T> Convert(const Value& value) {
    const T* const exact = value.As<T>();
    return exact ? std::optional{*exact} : std::nullopt;
}

template <>
std::optional<bool> Convert(const Value& value);
template <>
std::optional<int> Convert(const Value& value);
template <>
std::optional<float> Convert(const Value& value);
template <>
std::optional<double> Convert(const Value& value);
template <>
std::optional<std::string> Convert(const Value& value);

}  // namespace game::json
