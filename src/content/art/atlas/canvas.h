#pragma once

#include <functional>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/render/picture.h"

namespace content {

/// Paints a page of the atlas in metres from its bottom left, with smooth edges. What runs over one edge comes back in
/// at the other. A colour's alpha is how much it covers; the page's own alpha holds the gloss.
class Canvas {
public:
    static constexpr int kPixels = 256;

    Canvas(engine::Vec2 metres, engine::Color ground);

    engine::Vec2 Size() const { return size; }
    engine::Rect Whole() const { return {{0.f, 0.f}, size}; }
    const engine::Picture& Result() const { return picture; }

    void Fill(const engine::Rect& area, engine::Color color);
    void Gradient(const engine::Rect& area, engine::Color bottom, engine::Color top);
    /// An ellipse that fills `area`.
    void Oval(const engine::Rect& area, engine::Color color);
    /// The edge of `area`, inwards.
    void Frame(const engine::Rect& area, float width, engine::Color color);
    /// As large as fits, in the middle.
    void Write(std::string_view text, const engine::Rect& area, engine::Color color);
    /// Says that `area` is glass. Whatever is painted over it later is not.
    void Glaze(const engine::Rect& area);

    /// Lightens and darkens all of it by up to `strength`, in `cells` blotches each way.
    void Mottle(int cells, float strength);
    /// Bricks, slabs or boards, each a little different from the paint that is there. Every other row is moved along by
    /// `stagger` of one piece.
    void Courses(engine::Int2 count, float stagger, float variety, engine::Color joint, float jointWidth);

private:
    void Shade(const engine::Rect& area, const std::function<engine::Color(engine::Vec2 point)>& colorAt);

    engine::Vec2 size;
    engine::Picture picture;
};

}  // namespace content
