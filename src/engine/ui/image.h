#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/artwork.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The way in which a partly filled image grows.
enum class FillDirection : std::uint8_t { Right, Left, Up, Down, Clockwise };

/// Shows artwork, multiplied by the colour.
class Image final : public Graphic {
public:
    explicit Image(Artwork shown = {}, Color tint = kWhite);

    /// The share of it that is shown, clamped to 0..1.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = Clamp01(share); }
    void TweenFill(float share, tween::Options options);
    /// Gives the box the artwork's native size.
    void UseNativeSize();

    Artwork artwork;
    FillDirection fillDirection = FillDirection::Right;
    /// Keeps the artwork's proportions inside the box. An icon always does.
    bool keepsAspect = false;
    /// Above 0, presses go through where the alpha of a bitmap is below this, and outside the corners of a shape.
    float leastAlphaToHit = 0.f;

private:
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsSolidAt(Vec2 point, const Rect& rect) const override;
    Rect ArtworkRect(const Rect& box) const;

    float fill = 1.f;
};

}  // namespace engine::ui
