#pragma once

#include <optional>
#include <string>
#include <string_view>

// How texts and numbers are spelled. Texts are UTF-8 in memory, and plain ASCII when written.
namespace game::json {

/// In quotation marks. Bytes that are not UTF-8 are written as the replacement character.
void AppendQuoted(std::string& out, std::string_view text);
/// With at most 15 digits, and always recognisable as a real number: 1.0, 1E-05, NaN.
void AppendReal(std::string& out, double number);
/// Rounded to 7 digits first, so that 0.1f is written 0.1.
void AppendReal(std::string& out, float number);

/// The character that a backslash and `letter` stand for.
std::optional<char> Unescape(char letter);
/// Nothing unless the two UTF-16 code units are a pair.
std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low);
/// Half a surrogate pair becomes the replacement character.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace game::json
