#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/picture.h"

namespace content {

/// A closed flat figure. It may be concave.
using Figure = std::vector<engine::Vec2>;

Figure FigureOf(const engine::Rect& rect);
/// A stroke of that width with square ends.
Figure Stroke(engine::Vec2 from, engine::Vec2 to, float width);
Figure Disc(engine::Vec2 center, float radius);
/// With `move` applied to each point.
Figure Mapped(Figure figure, const std::function<engine::Vec2(engine::Vec2)>& move);

/// The colour at each point of a drawing.
struct Ink {
    Ink(engine::Color plain) : at([plain](engine::Vec2) { return plain; }) {}
    template <std::invocable<engine::Vec2> Function>
    Ink(Function function) : at(std::move(function)) {}

    /// Blends from one colour at a height to another at a height.
    static Ink Upwards(float fromY, engine::Color from, float toY, engine::Color to);

    std::function<engine::Color(engine::Vec2)> at;
};

/// Flat art with smooth edges, drawn figure over figure onto a clear picture. It has units of its own, with y up.
class Drawing {
public:
    Drawing(const engine::Rect& shownArea, float pixelsPerUnit);

    Drawing& Fill(const Figure& figure, const Ink& ink) { return FillAll({&figure, 1}, ink); }
    /// Where two of the figures overlap, there is a hole.
    Drawing& FillAll(std::span<const Figure> figures, const Ink& ink);

    const engine::Picture& Result() const { return picture; }

private:
    void AddCoverage(std::span<const Figure> figures, float y);
    void Blend(int x, int y, engine::Color color);

    engine::Vec2 origin;
    float scale;
    engine::Picture picture;
    std::vector<float> coverage;   // of the row that is being filled
    std::vector<float> crossings;  // of one line through it
};

}  // namespace content
