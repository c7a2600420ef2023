/*
 * Converts between values in memory and their spelling in a JSON text. Writing decodes UTF-8 into
 * code points and spells those beyond ASCII as UTF-16 escapes; reading looks up escapes, joins
 * surrogate pairs and encodes the result as UTF-8. Both directions share one pair of tables for
 * the single-letter escapes. Bytes or units that form no character become the replacement
 * character instead of an error.
 */
#include "game/core/json/literals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace game::json {
namespace {

using namespace std::string_view_literals;

// Each character of the first stands, after a backslash, for the one at the same place in the second.
constexpr std::string_view kEscapeLetters = "\"\\0abtnfr";
// The suffix keeps the length: without it the view would end at the zero character, after two
// entries. Position 6 holds `n` above and the line feed here.
constexpr std::string_view kEscapedCharacters = "\"\\\0\a\b\t\n\f\r"sv;

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesPerHalf = 0x400;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

// A UTF-8 sequence is a lead byte with as many high bits set as it has bytes, then bytes of the form 10xxxxxx.
constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationPayload = 0x3F;

bool IsCharacter(char32_t codePoint) {
    return codePoint < kHighSurrogates ||
           (codePoint >= kLowSurrogates + kSurrogatesPerHalf && codePoint <= kLastCodePoint);
}

/// Takes one character that is not ASCII off the front of `text`.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // Counts the leading one bits: 0xC3 has two and so starts a two-byte sequence. A count of one
    // is a stray continuation byte, which is dropped alone.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return kReplacement;

    char32_t codePoint = lead & (0xFFu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, to be read as the start of the next
        // character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
        codePoint = codePoint << kBitsPerContinuation | (static_cast<unsigned>(text.front()) & kContinuationPayload);
        text.remove_prefix(1);
    }
    return IsCharacter(codePoint) ? codePoint : kReplacement;
}

void AppendCodeUnits(std::string& out, char32_t codePoint) {
    const auto append = [&](std::uint32_t unit) { fmt::format_to(std::back_inserter(out), "\\u{:04x}", unit); };
    if (codePoint < kFirstPaired) return append(codePoint);
    append(kHighSurrogates + (codePoint - kFirstPaired) / kSurrogatesPerHalf);
    append(kLowSurrogates + (codePoint - kFirstPaired) % kSurrogatesPerHalf);
}

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < kFirstNonAscii;
}

// An ASCII character that passes must be in `kEscapedCharacters`, since `AppendQuoted` uses its
// position there unchecked. Control characters without a letter are written as they are.
bool NeedsEscape(char c) {
    return !IsAscii(c) || c == '"' || c == '\\' || (c < ' ' && kEscapedCharacters.find(c) != std::string_view::npos);
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        if (!NeedsEscape(text.front())) {
            const auto plainLength = static_cast<std::size_t>(std::ranges::find_if(text, NeedsEscape) - text.begin());
            out += text.substr(0, plainLength);
            text.remove_prefix(plainLength);
        } else if (IsAscii(text.front())) {
            out += {'\\', kEscapeLetters[kEscapedCharacters.find(text.front())]};
            text.remove_prefix(1);
        } else {
            AppendCodeUnits(out, TakeUtf8(text));
        }
    }
    out += '"';
}

void AppendReal(std::string& out, double number) {
    if (std::isnan(number)) {
        out += "NaN";
    } else if (std::isinf(number)) {
        out += number > 0.0 ? "Infinity" : "-Infinity";
    } else {
        const std::size_t start = out.size();
        fmt::format_to(std::back_inserter(out), "{:.15G}", number);
        // 2.0 comes out as "2", which the parser would take for a whole number. The search begins
        // at `start` because `out` may already hold other text with a point.
        if (out.find_first_of(".E", start) == std::string::npos) out += ".0";
    }
}

void AppendReal(std::string& out, float number) {
    double widened = number;
    if (std::abs(number) < std::numeric_limits<float>::max()) {  // rounded, the largest would read back as another
        std::array<char, 16> digits{};
        // 0.1f widens to about 0.10000000149; seven digits give "1.000000e-01", which reads back
        // as the double 0.1. A finite float needs at most 13 characters here.
        std::from_chars(digits.data(), fmt::format_to(digits.data(), "{:.6e}", widened), widened);
    }
    AppendReal(out, widened);
}

std::optional<char> Unescape(char letter) {
    if (letter == '/') return letter;
    const std::size_t index = kEscapeLetters.find(letter);
    return index == std::string_view::npos ? std::nullopt : std::optional{kEscapedCharacters[index]};
}

std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low) {
    const char32_t upper = high - kHighSurrogates;  // wraps round for a smaller unit
    const char32_t lower = low - kLowSurrogates;
    if (upper >= kSurrogatesPerHalf || lower >= kSurrogatesPerHalf) return std::nullopt;
    return kFirstPaired + upper * kSurrogatesPerHalf + lower;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    constexpr char32_t kFirstOfThreeBytes = 0x800;
    if (!IsCharacter(codePoint)) codePoint = kReplacement;
    const int continuations =
        (codePoint >= kFirstNonAscii) + (codePoint >= kFirstOfThreeBytes) + (codePoint >= kFirstPaired);
    // For 0x20AC, two continuations give 0xE0 in the low byte, and the bytes E2 82 AC in all.
    // ASCII needs its own case, as the shift would set the top bit.
    const unsigned leadMark = continuations == 0 ? 0u : ~(0xFFu >> (continuations + 1));
    out += static_cast<char>(leadMark | codePoint >> (continuations * kBitsPerContinuation));
    for (int i = continuations - 1; i >= 0; --i) {
        out += static_cast<char>(kContinuationMark | (codePoint >> (i * kBitsPerContinuation) & kContinuationPayload));
    }
}

}  // namespace game::json
