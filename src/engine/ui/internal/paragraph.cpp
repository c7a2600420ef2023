/*
 * Shapes marked-up text into letters along one endless line, then cuts that line into spans
 * without moving a letter. A new value or font only clears `shaped`; the next call that measures
 * or wraps does the work. Widths stay shares of the font size until `Size` multiplies them.
 */
#include "engine/ui/internal/paragraph.h"

#include "engine/ui/internal/markup.h"

namespace engine::ui {

bool Paragraph::SetValue(std::string_view newValue) {
    if (value == newValue) return false;
    value = newValue;
    shaped = false;
    return true;
}

bool Paragraph::SetFont(const ui::Font& newFont) {
    if (font == newFont) return false;
    font = newFont;
    shaped = false;
    return true;
}

void Paragraph::Shape() {
    letters.clear();
    float x = 0.f;
    for (MarkupReader reader{value}; const auto code = reader.Next();) {
        // A line break gets the glyph of a space, but the letter keeps its code, by which
        // `EndOfLine` finds it.
        const faces::Glyph glyph = faces::Find(*code < ' ' ? ' ' : *code, font.weight);
        if (!letters.empty()) x += faces::Kerning(letters.back().glyph, glyph);
        letters.push_back({*code, glyph, x, reader.TagColor()});
        x += glyph.advance + font.tracking;
    }
    shaped = true;
    // Forgets the last width, or `Wrap` could return early and leave lines that point into the old
    // letters.
    wrappedTo = -1.f;
    Wrap(kInfinity);
    naturalWidth = Size().x;
}

float Paragraph::NaturalWidth() {
    if (!shaped) Shape();
    return naturalWidth;
}

void Paragraph::Wrap(float width) {
    constexpr float kRoundingSlack = 0.01f;
    if (!shaped) Shape();
    if (std::exchange(wrappedTo, width) == width) return;

    lines.clear();
    // With `<=`, an empty text still gets one empty line, and so does the end of a text after a
    // final line break.
    for (std::size_t first = 0; first <= letters.size();) {
        const std::size_t end = EndOfLine(first, (width + kRoundingSlack) / font.size);
        lines.push_back({std::span{letters}.subspan(first, end - first), WidthOf(first, end)});
        const bool isInsideWord = end < letters.size() && letters[end].code > ' ';
        first = isInsideWord ? end : end + 1;
    }
}

std::size_t Paragraph::EndOfLine(std::size_t first, float limit) const {
    std::size_t lastSpace = first;
    for (std::size_t i = first; i < letters.size(); ++i) {
        if (letters[i].code == '\n') return i;
        if (letters[i].code == ' ') {
            lastSpace = i;
        } else if (i > first && WidthOf(first, i + 1) > limit) {
            // Both results lie after `first`, so `Wrap` gets on by at least one letter even at
            // width 0.
            return lastSpace > first ? lastSpace : i;
        }
    }
    return letters.size();
}

float Paragraph::WidthOf(std::size_t first, std::size_t end) const {
    while (end > first && letters[end - 1].code <= ' ') --end;
    return end > first ? letters[end - 1].x + letters[end - 1].glyph.advance - letters[first].x : 0.f;
}

Vec2 Paragraph::Size() const {
    float widest = 0.f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return Vec2{widest, static_cast<float>(lines.size()) * font.lineHeight} * font.size;
}

}  // namespace engine::ui
