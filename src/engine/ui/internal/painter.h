#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/controls.h"
#include "engine/ui/internal/atlas.h"
#include "engine/ui/internal/paragraph.h"
#include "engine/ui/internal/screen_space.h"

namespace engine::ui {

/// The atlas of everything that is drawn on the screen.
Atlas& ScreenAtlas();

/// Turns shapes, icons, bitmaps and text into the triangles of an overlay. It clips them itself, so that a mask costs
/// no draw call, and puts the edges of what is upright and unscaled on whole pixels.
class Painter {
public:
    /// `pixelsPerPoint` is the scale at which things usually stand.
    Painter(Overlay& target, Atlas& glyphs, float pixelsPerPoint)
        : overlay(target), atlas(glyphs), baseDetail(pixelsPerPoint) {}

    /// Sets the space of the rectangles that follow, the pixels to stay within, and the colour change of `newLook`.
    void Begin(const Placement& newPlacement, const Rect& newClip = kEverywhere, const Look& newLook = {});
    /// Until the next `Begin`, draws only within a part of that space.
    void CutTo(const Rect& rect);
    /// The same for a slice, of at most half a turn, with angles clockwise from up. It replaces an earlier one.
    void CutToSlice(Vec2 center, float fromDegrees, float toDegrees);

    void DrawShape(const Rect& rect, const Shape& shape, Color color);
    void DrawIcon(const Rect& square, Icon icon, Color color);
    void DrawBitmap(const Rect& rect, const Bitmap& bitmap, Color color);
    /// Draws the lines, times `scale`, in `block`. `align` places each line in the block's width.
    void DrawText(const Paragraph& paragraph, const Rect& block, float scale, float align, Color color, Color shadow);

private:
    /// The points on the side of a line that the normal points to.
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;
    };

    /// Colour that runs from the bottom of a rectangle to its top.
    struct Gradient {
        Gradient(Color plain) : bottom(plain), top(plain) {}
        Gradient(const Rect& over, Color from, Color to) : bottom(from), top(to), span(over.min.y, over.max.y) {}

        Color bottom;
        Color top;
        Vec2 span;
    };

    struct Polygon;

    Vec2 Snapped(Vec2 point) const;
    PackedColor Shown(Color color) const;
    void DrawRounded(const Rect& rect, const Corner& corner, const Gradient& color);
    void DrawSolid(const Rect& rect, const Gradient& color);
    void DrawLine(const Paragraph::Line& line, Vec2 start, float size, Color color, bool isShadow);
    void DrawCell(const Atlas::Cell& cell, Vec2 origin, Color color);
    /// `uv` spans all of `rect`, of which only `part` is drawn.
    void DrawQuad(const Rect& rect, const Rect& uv, const Gradient& color, const Asset<Texture>& texture,
                  const Rect& part = kEverywhere);

    Overlay& overlay;
    Atlas& atlas;
    float baseDetail;

    Placement placement;
    Rect clip = kEverywhere;
    Look look;
    float detail = 1.f;  // atlas pixels a point
    bool snaps = false;
    Rect cut = kEverywhere;
    std::optional<std::array<HalfPlane, 2>> slice;
};

}  // namespace engine::ui
