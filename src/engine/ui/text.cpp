/*
 * Keeps a text's string and font in a `Paragraph` and works out where its lines go in the box. The
 * setters pass a value on and ask for a new layout only if it differs. `WantedWidth` and
 * `WantedHeight` serve the layout, while `ScreenRect` and `Draw` both start from `BlockIn`, so the
 * reported rectangle follows the drawn lines.
 */
#include "engine/ui/text.h"

#include "engine/ui/internal/painter.h"

namespace engine::ui {

Text::Text(std::string_view value, ui::Font font, Color tint) : paragraph(std::make_unique<Paragraph>()) {
    paragraph->SetValue(value);
    paragraph->SetFont(font);
    color = tint;
}

// Defined here because `Paragraph` is an incomplete type in the header, and `unique_ptr` needs the
// whole type to delete it.
Text::~Text() = default;

const std::string& Text::Value() const {
    return paragraph->Value();
}

void Text::SetValue(std::string_view value) {
    if (paragraph->SetValue(value)) OnChanged();
}

void Text::SetNumber(std::int64_t number) {
    // The digits live in this local object, so it must outlast the call that reads them.
    const fmt::format_int digits{number};
    SetValue({digits.data(), digits.size()});
}

const Font& Text::Font() const {
    return paragraph->Font();
}

void Text::SetFont(const ui::Font& font) {
    if (paragraph->SetFont(font)) OnChanged();
}

void Text::SetOverflow(ui::Overflow value) {
    if (std::exchange(overflow, value) != value) OnChanged();
}

void Text::OnChanged() {
    const Ref<ui::Box> box = Self().Get<ui::Box>();
    // A box that is anchored in both directions does not take its size from the text, so its
    // layout can stay.
    if (box && (box->WidthSizing() != Sizing::Anchored || box->HeightSizing() != Sizing::Anchored)) box->Invalidate();
}

float Text::WantedWidth() {
    return paragraph->NaturalWidth();
}

float Text::WantedHeight(float width) {
    paragraph->Wrap(overflow == Overflow::Wrap ? width : kInfinity);
    return paragraph->Size().y;
}

float Text::ScaleToFit(float width) {
    constexpr float kSteps = 32.f;  // few sizes, so that a text that keeps changing does not fill the atlas
    if (overflow != Overflow::Shrink || WantedWidth() <= width + 0.01f) return 1.f;
    // Rounds down, so that the text still fits: 150 points in a width of 100 give 21.3 steps,
    // hence 21/32 or about 0.66.
    return std::floor(width / WantedWidth() * kSteps) / kSteps;
}

Rect Text::BlockIn(const Rect& rect) {
    paragraph->Wrap(overflow == Overflow::Wrap ? rect.Size().x : kInfinity);
    const Vec2 size = paragraph->Size() * ScaleToFit(rect.Size().x);
    // `align` shares out the spare room: 60 points in a width of 100, at 0.5, start 20 from the
    // left. If the text is wider than the box the room is negative, and it spills to both sides.
    return Rect::FromSize(rect.min + (rect.Size() - size) * align, size);
}

Rect Text::ScreenRect() {
    Rect block = BlockIn(Box().LocalRect());
    // The line height beyond the font size. At size 20 and line height 1.2 it is 4 points, of
    // which 2 come off the top and 2 off the bottom.
    const float leading = (Font().lineHeight - 1.f) * Font().size * ScaleToFit(Box().Size().x);
    block = Insets{0.f, leading * 0.5f}.Inside(block);
    return Placement::Of(Self()).Around(block);
}

void Text::Draw(Painter& painter, const Rect& rect) {
    const Rect block = BlockIn(rect);
    painter.DrawText(*paragraph, block, ScaleToFit(rect.Size().x), align.x, color, shadow);
}

}  // namespace engine::ui
