/*
 * Decodes UTF-8 one character at a time, while a stack of colours follows the tags between them.
 * Next first consumes the valid tags at the front, so TagColor, asked right after it, fits the
 * character just returned. Both work on `rest`, which shrinks from the front.
 */
#include "engine/ui/internal/markup.h"

#include <bit>
#include <charconv>
#include <utility>

namespace engine::ui {

std::optional<char32_t> MarkupReader::Next() {
    constexpr char32_t kBroken = 0xFFFD;
    while (TakeTag()) {
    }
    if (rest.empty()) return std::nullopt;

    const auto take = [&] { return static_cast<unsigned char>(std::exchange(rest, rest.substr(1)).front()); };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kBroken;

    // The mask strips the length bits from the lead byte: E2 82 AC has three, leaves 2, and
    // becomes 20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left unread, so the next call starts with it and no good
        // character is lost.
        if (rest.empty() || (rest.front() & 0xC0) != 0x80) return kBroken;
        code = code << 6 | (take() & 0x3Fu);
    }
    return code;
}

std::optional<PackedColor> MarkupReader::TagColor() const {
    return depth > 0 ? std::optional{colors[std::min(depth, colors.size()) - 1]} : std::nullopt;
}

bool MarkupReader::TakeTag() {
    constexpr std::string_view kOpening = "<color=#";
    constexpr std::string_view kClosing = "</color>";
    if (depth > 0 && rest.starts_with(kClosing)) {
        rest.remove_prefix(kClosing.size());
        --depth;
        return true;
    }
    if (!rest.starts_with(kOpening)) return false;

    const std::string_view tail = rest.substr(kOpening.size());
    std::uint32_t value = 0;
    const char* end = std::from_chars(tail.data(), tail.data() + tail.size(), value, 16).ptr;
    const auto digits = static_cast<std::size_t>(end - tail.data());
    if ((digits != 6 && digits != 8) || !tail.substr(digits).starts_with('>')) return false;

    const Color color = digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
    if (depth < colors.size()) colors[depth] = Pack(color);
    // The depth also counts tags too deep to be stored, so that each closing tag still undoes its
    // own opening one.
    ++depth;
    rest = tail.substr(digits + 1);
    return true;
}

}  // namespace engine::ui
