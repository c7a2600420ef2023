#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace engine::ui {

/// Reads the characters of a UTF-8 text, and follows its colour tags. What is no valid tag is ordinary text.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : rest(text) {}

    /// Nothing at the end. A broken character reads as U+FFFD.
    std::optional<char32_t> Next();
    /// The colour that the tags give to the character that was read last.
    std::optional<PackedColor> TagColor() const;

private:
    bool TakeTag();

    std::string_view rest;
    std::array<PackedColor, 8> colors;  // deeper tags keep the last one
    std::size_t depth = 0;
};

}  // namespace engine::ui
