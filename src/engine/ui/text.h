#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Paragraph;

/// What a text does when it is wider than its box.
enum class Overflow : std::uint8_t { Spill, Wrap, Shrink };

/// UTF-8 text, sharp at any scale. "\n" starts a line, and `<color=#RRGGBB>` or `<color=#RRGGBBAA>` colours what
/// follows until `</color>`.
class Text final : public Graphic, public Content {
public:
    explicit Text(std::string_view value = {}, ui::Font font = {}, Color tint = kWhite);
    ~Text() override;

    const std::string& Value() const;
    /// Costs nothing if it is the same as before.
    void SetValue(std::string_view value);
    /// Writes the number in decimal, and allocates nothing.
    void SetNumber(std::int64_t number);
    const ui::Font& Font() const;
    void SetFont(const ui::Font& font);
    ui::Overflow Overflow() const { return overflow; }
    void SetOverflow(ui::Overflow value);

    float WantedWidth() override;
    float WantedHeight(float width) override;
    /// The smallest upright rectangle of pixels around the lines.
    Rect ScreenRect();

    /// The place in the box that the lines keep to.
    Vec2 align = kCenter;
    /// A rim around the letters, thicker below, which keeps them readable over the world.
    Color shadow = kTransparent;

private:
    void Draw(Painter& painter, const Rect& rect) override;
    float ScaleToFit(float width);
    Rect BlockIn(const Rect& rect);
    void OnChanged();

    std::unique_ptr<Paragraph> paragraph;
    ui::Overflow overflow = ui::Overflow::Spill;
};

}  // namespace engine::ui
