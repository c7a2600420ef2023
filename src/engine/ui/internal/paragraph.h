#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/internal/faces.h"

namespace engine::ui {

/// A text set in lines. It is shaped when first measured after a change, and keeps its memory.
class Paragraph {
public:
    struct Letter {
        char32_t code;
        faces::Glyph glyph;
        float x;  ///< from the start of the text, as if it were one line; a share of the font size
        std::optional<PackedColor> color;
    };

    struct Line {
        std::span<const Letter> letters;
        float width;  ///< as a share of the font size
    };

    Paragraph() = default;
    Paragraph(const Paragraph&) = delete;
    Paragraph& operator=(const Paragraph&) = delete;

    const std::string& Value() const { return value; }
    const ui::Font& Font() const { return font; }
    /// Both return whether that is a change.
    bool SetValue(std::string_view newValue);
    bool SetFont(const ui::Font& newFont);

    /// Breaks it into lines of at most that width: between words, or inside one that has no room on its own.
    void Wrap(float width);
    /// Its width without wrapping.
    float NaturalWidth();

    /// These two hold as of the last `Wrap`.
    std::span<const Line> Lines() const { return lines; }
    Vec2 Size() const;

private:
    void Shape();
    std::size_t EndOfLine(std::size_t first, float limit) const;
    float WidthOf(std::size_t first, std::size_t end) const;

    std::string value;
    ui::Font font;
    bool shaped = false;
    float naturalWidth = 0.f;
    float wrappedTo = 0.f;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

}  // namespace engine::ui
