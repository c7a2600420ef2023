/*
 * Converts JSON values between truth values, numbers and text. Truth values and numbers first
 * become a double, while text is parsed or compared separately. What does not fit the wanted type
 * gives an empty optional.
 */
#include "game/core/json/conversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "game/core/json/scalars.h"

namespace game::json {
namespace {

// These spellings are written exactly so, but are recognised in any mix of upper and lower case.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

// Text gives nothing here and is left to the callers; true counts as 1. A double is exact for
// whole numbers up to 2^53, so 9007199254740993 comes out as 9007199254740992.
std::optional<double> NumberIn(const Value& value) {
    if (const auto* truth = value.As<bool>()) return *truth;
    if (const auto* whole = value.As<int>()) return *whole;
    if (const auto* whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = value.As<float>()) return *real;
    if (const auto* real = value.As<double>()) return *real;
    return std::nullopt;
}

template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a" and, for an int, "12.5" stop early and are refused.
    // Empty text, a leading space or plus sign, and a number out of range fail as well.
    return error == std::errc{} && stop == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

bool Spells(std::string_view text, std::string_view word) {
    // The letter is taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(text, word, {}, lower, lower);
}

}  // namespace

bool IsBasic(const Value& value) {
    // What counts is that there is a number, not its value, so 0 and false are basic too.
    return NumberIn(value) || value.As<std::string>();
}

template <>
std::optional<bool> Convert(const Value& value) {
    if (const std::optional<double> number = NumberIn(value)) return *number != 0.0;
    const auto* text = value.As<std::string>();
    // Only the two words count in a text: "0" gives nothing, although the number 0 gives false.
    if (text && (Spells(*text, kTrue) || Spells(*text, kFalse))) return Spells(*text, kTrue);
    return std::nullopt;
}

template <>
std::optional<int> Convert(const Value& value) {
    if (const auto* text = value.As<std::string>()) return Parse<int>(*text);
    const std::optional<double> number = NumberIn(value);
    return number ? RoundTo<int>(*number) : std::nullopt;
}

template <>
std::optional<double> Convert(const Value& value) {
    const auto* text = value.As<std::string>();
    return text ? Parse<double>(*text) : NumberIn(value);
}

template <>
std::optional<float> Convert(const Value& value) {
    const std::optional<double> number = Convert<double>(value);
    return number ? std::optional{static_cast<float>(*number)} : std::nullopt;
}

template <>
std::optional<std::string> Convert(const Value& value) {
    if (const auto* text = value.As<std::string>()) return *text;
    // Truth values are caught before NumberIn, which would turn them into 1 or 0.
    if (const auto* truth = value.As<bool>()) return std::string{*truth ? kTrue : kFalse};
    // A float has its own shorter precision: 0.1f gives "0.1", whereas widened to double and
    // printed with 15 digits it would be "0.100000001490116".
    if (const auto* real = value.As<float>()) return fmt::format("{:.7G}", *real);
    const std::optional<double> number = NumberIn(value);
    return number ? std::optional{fmt::format("{:.15G}", *number)} : std::nullopt;
}

}  // namespace game::json
