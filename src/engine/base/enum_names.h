#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The member names of a scoped enumeration, as they are written in its declaration. The compiler is asked for them, so
// there is no second list to keep in step. It is asked about -1..63 and every single bit; other values have no name.
namespace engine {

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

namespace detail {

/// The signature ends in "Colour::Red]" for a member, and in "(Colour)7]" for any other value.
template <auto kValue>
constexpr auto MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t before = text.find_last_of(":)");
    return text[before] == ':' ? text.substr(before + 1) : std::string_view{};
}

inline constexpr int kCountedValues = 65;  // -1..63
inline constexpr int kFurtherBits = 25;    // 2^6..2^30

constexpr int CandidateValue(int index) {
    return index < kCountedValues ? index - 1 : 1 << (index - kCountedValues + 6);
}

template <class Enum, int kValue>
constexpr EnumMember<Enum> Candidate() {
    if constexpr (std::in_range<std::underlying_type_t<Enum>>(kValue)) {
        return {static_cast<Enum>(kValue), MemberName<static_cast<Enum>(kValue)>()};
    } else {
        return {};
    }
}

template <class Enum, int... kIndex>
constexpr auto FindMembers(std::integer_sequence<int, kIndex...>) {
    constexpr auto hasName = [](const EnumMember<Enum>& member) { return !member.name.empty(); };
    constexpr std::array kCandidates{Candidate<Enum, CandidateValue(kIndex)>()...};
    std::array<EnumMember<Enum>, std::count_if(kCandidates.begin(), kCandidates.end(), hasName)> members{};
    std::copy_if(kCandidates.begin(), kCandidates.end(), members.begin(), hasName);
    return members;
}

}  // namespace detail

/// In the order of their values.
template <class Enum>
inline constexpr auto kMembersOf =
    detail::FindMembers<Enum>(std::make_integer_sequence<int, detail::kCountedValues + detail::kFurtherBits>{});

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& member : kMembersOf<Enum>) {
        if (member.value == value) return member.name;
    }
    return {};
}

/// The letter case must match.
template <class Enum>
constexpr std::optional<Enum> MemberNamed(std::string_view name) {
    for (const auto& member : kMembersOf<Enum>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine
