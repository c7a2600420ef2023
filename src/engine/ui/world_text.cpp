/*
 * Draws a paragraph into an overlay once and keeps the result until the text or a colour changes.
 * `SetValue` only marks the text as stale; `OnLateFrame` compares the colours itself, because they
 * are public fields, and then redraws everything. All world texts share one atlas.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/internal/painter.h"

namespace engine::ui {
namespace {

constexpr float kRasterSize = 64.f;  // pixels

PerRun<Atlas> atlas{[] { return Atlas{true}; }};

}  // namespace

WorldText::WorldText(std::string_view value, float metres, Weight weight) : paragraph(std::make_unique<Paragraph>()) {
    paragraph->SetValue(value);
    paragraph->SetFont({kRasterSize, weight});
    // Lines are laid out at 64 units for the font size, so 0.5 metres gives a scale of 0.0078.
    placement.scale = Vec3{metres / kRasterSize};
}

WorldText::~WorldText() = default;

const std::string& WorldText::Value() const {
    return paragraph->Value();
}

void WorldText::SetValue(std::string_view value) {
    // Must add to the flag, not replace it: setting the same text again would otherwise cancel a
    // redraw that is still due.
    isStale |= paragraph->SetValue(value);
}

void WorldText::OnLateFrame() {
    if (!isStale && drawnColors == std::pair{color, dropShadow}) return;
    isStale = false;
    drawnColors = {color, dropShadow};

    overlay.Clear();
    paragraph->Wrap(kInfinity);
    Painter painter{overlay, *atlas, 1.f};
    painter.Begin({});
    painter.DrawText(*paragraph, Rect::Around({}, paragraph->Size()), 1.f, kCenter.x, color, dropShadow);
}

}  // namespace engine::ui
