/*
 * Converts single values between parsed nodes and their JSON spelling, with the overload picked by
 * the C++ type. Each `Read` answers whether the node suited, and stores through `AssignIfAny` only
 * once a converted value is at hand. `Write` appends to its output and leaves what is there.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "engine/base/enum_names.h"
#include "game/core/json/document.h"
#include "game/core/json/literals.h"

// Reading and writing the values that have nothing inside them. A `Read` that fails leaves its place as it was.
namespace game::json {

/// Specialise this as true for an enumeration whose members are bits to be combined.
template <class Enum>
inline constexpr bool kIsFlags = false;

// `bool` and `char` are left out because they have overloads of their own and are not spelled as
// numbers.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Halves go to the even neighbour. Nothing when the result does not fit.
template <Integer T>
std::optional<T> RoundTo(double number) {
    const double rounded = std::nearbyint(number);
    // The upper bound is exclusive and a power of two, so it is exact as a double; the largest
    // 64-bit value would round up to 2^63 and let that through. For `int`, 2147483647.4 fits and
    // 2147483647.5 does not. NaN fails both comparisons.
    const bool fits = rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
                      rounded < std::ldexp(1.0, std::numeric_limits<T>::digits);
    return fits ? std::optional{static_cast<T>(rounded)} : std::nullopt;
}

namespace scalars {

template <class T, class Source>
bool AssignIfAny(T& place, const Source& source) {
    // Takes a pointer or an optional alike.
    if (source) place = static_cast<T>(*source);
    return static_cast<bool>(source);
}

inline bool Read(const Node& node, bool& place) {
    return AssignIfAny(place, node.As<bool>());
}

inline bool Read(const Node& node, std::string& place) {
    return AssignIfAny(place, node.As<std::string_view>());
}

inline bool Read(const Node& node, char& place) {
    const auto* text = node.As<std::string_view>();
    // Exactly one byte, so a character beyond ASCII, which takes several in UTF-8, is refused.
    return text && text->size() == 1 && AssignIfAny(place, text->data());
}

template <std::floating_point T>
bool Read(const Node& node, T& place) {
    return AssignIfAny(place, node.As<double>()) || AssignIfAny(place, node.As<std::int64_t>());
}

template <Integer T>
bool Read(const Node& node, T& place) {
    // A real is rounded, so 2.5 gives 2. A whole number out of range, such as 300 for 8 bits, is
    // refused.
    if (const auto* real = node.As<double>()) return AssignIfAny(place, RoundTo<T>(*real));
    const auto* whole = node.As<std::int64_t>();
    return whole && std::in_range<T>(*whole) && AssignIfAny(place, whole);
}

/// Several names with commas between them are combined.
template <Enumeration T>
std::optional<T> CombineNamed(std::string_view names) {
    // Flags with no bits set are written as an empty text, so for them alone it means zero.
    if (names.empty() && !kIsFlags<T>) return std::nullopt;
    std::int64_t combined = 0;
    for (const auto name : std::views::split(names, ',')) {
        const std::optional<T> member = engine::MemberNamed<T>({name.begin(), name.end()});
        // One unknown name refuses the whole list. Members of value 1 and 4 combine to 5.
        if (!member) return std::nullopt;
        combined |= static_cast<std::int64_t>(*member);
    }
    return static_cast<T>(combined);
}

template <Enumeration T>
bool Read(const Node& node, T& place) {
    if (const auto* names = node.As<std::string_view>()) return AssignIfAny(place, CombineNamed<T>(*names));
    std::underlying_type_t<T> number{};
    // The node has to be a whole number, as the integer overload would round a real. That overload
    // also checks the range of the underlying type.
    return node.Is<std::int64_t>() && Read(node, number) && AssignIfAny(place, &number);
}

inline void Write(bool value, std::string& out) {
    out += value ? "true" : "false";
}

inline void Write(const std::string& value, std::string& out) {
    AppendQuoted(out, value);
}

inline void Write(char value, std::string& out) {
    AppendQuoted(out, {&value, 1});
}

void Write(std::floating_point auto value, std::string& out) {
    AppendReal(out, value);
}

void Write(Integer auto value, std::string& out) {
    out += std::to_string(value);
}

template <Enumeration T>
void Write(T value, std::string& out) {
    const auto number = static_cast<std::int64_t>(value);
    if constexpr (kIsFlags<T>) {
        std::string names;
        for (const auto& [member, name] : engine::kMembersOf<T>) {
            if ((static_cast<std::int64_t>(member) & number) != 0) names.append(names.empty() ? "" : ",").append(name);
        }
        AppendQuoted(out, names);
    } else if (const std::string_view name = engine::NameOf(value); !name.empty()) {
        AppendQuoted(out, name);
    } else {
        // A value without a name is written as a whole number, which `Read` accepts for an
        // enumeration.
        Write(number, out);
    }
}

}  // namespace scalars
}  // namespace game::json
