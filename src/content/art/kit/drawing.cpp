/*
 * Turns closed outlines into smooth-edged pixels. `FillAll` goes down the rows that the figures
 * touch; for each, `AddCoverage` finds where several thin lines cross the outlines and adds up how
 * much of each pixel lies inside, and `Blend` lays the ink over what is there. `coverage` and
 * `crossings` are scratch space kept between calls to avoid allocating anew, and `coverage` must
 * be all zero whenever a row begins.
 */
#include "content/art/kit/drawing.h"

#include <algorithm>
#include <utility>

namespace content {
namespace {

using namespace engine;

/// Each row of pixels is sampled along this many lines. Along a line, coverage is exact.
constexpr int kLinesPerRow = 6;

Rect Enclosing(std::span<const Figure> figures) {
    // Starts inside out, so that the first point sets both corners. With no points it stays so,
    // and `FillAll` then has no rows to visit.
    Rect rect{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Figure& figure : figures) {
        for (const Vec2& point : figure) rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

}  // namespace

Figure FigureOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Figure Stroke(Vec2 from, Vec2 to, float width) {
    const Vec2 along = Normalized(to - from);
    // A quarter turn to the left. From (0, 0) to (4, 0) with width 2, the corners are (0, -1), (4,
    // -1), (4, 1) and (0, 1).
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2.f);
    return {from - side, to - side, to + side, from + side};
}

Figure Disc(Vec2 center, float radius) {
    // With 64 sides the outline strays from the true circle by at most about 0.12% of the radius.
    constexpr int kSides = 64;
    Figure figure;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2.f * kPi * static_cast<float>(i) / kSides;
        figure.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return figure;
}

Figure Mapped(Figure figure, const std::function<Vec2(Vec2)>& move) {
    std::ranges::transform(figure, figure.begin(), move);
    return figure;
}

Ink Ink::Upwards(float fromY, Color from, float toY, Color to) {
    return [=](Vec2 point) { return Lerp(from, to, InverseLerp(fromY, toY, point.y)); };
}

Drawing::Drawing(const Rect& shownArea, float pixelsPerUnit)
    : origin(shownArea.min),
      scale(pixelsPerUnit),
      picture(Int2{glm::round(shownArea.Size() * pixelsPerUnit)}),
      coverage(static_cast<std::size_t>(picture.Size().x)) {}

Drawing& Drawing::FillAll(std::span<const Figure> figures, const Ink& ink) {
    const Rect bounds = Enclosing(figures);
    const Vec2 size{picture.Size()};
    const Int2 first{glm::clamp(glm::floor((bounds.min - origin) * scale), Vec2{}, size)};
    // One past the last pixel touched. Clamping keeps figures that reach outside the picture from
    // writing beyond it.
    const Int2 end{glm::clamp(glm::floor((bounds.max - origin) * scale) + 1.f, Vec2{}, size)};

    for (int y = first.y; y < end.y; ++y) {
        for (int line = 0; line < kLinesPerRow; ++line) {
            AddCoverage(figures,
                        origin.y + (static_cast<float>(y) + (static_cast<float>(line) + 0.5f) / kLinesPerRow) / scale);
        }
        for (int x = first.x; x < end.x; ++x) {
            // Taking the value also clears it for the next row. A pixel inside on all six lines
            // has gathered 6, which becomes 1.
            const float covered = std::exchange(coverage[static_cast<std::size_t>(x)], 0.f) / kLinesPerRow;
            if (covered == 0.f) continue;
            const Color color = ink.at(origin + (Vec2{x, y} + 0.5f) / scale);
            Blend(x, y, color.WithAlpha(color.a * covered));
        }
    }
    return *this;
}

void Drawing::AddCoverage(std::span<const Figure> figures, float y) {
    crossings.clear();
    for (const Figure& figure : figures) {
        // Starting from the last point includes the closing edge. A figure must have at least one
        // point.
        Vec2 from = figure.back();
        for (const Vec2& to : figure) {
            // Only one end counts as on the line, so a corner exactly on it isn't counted twice,
            // level edges are skipped, and each figure gives an even number of crossings.
            if ((from.y <= y) != (to.y <= y)) {
                const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
                // Crossings beyond the picture are moved to its edge, not dropped, or the pairs
                // below would no longer match.
                crossings.push_back(Clamp((x - origin.x) * scale, 0.f, static_cast<float>(coverage.size())));
            }
            from = to;
        }
    }
    std::ranges::sort(crossings);

    // Inside lies between the 1st and 2nd crossing, the 3rd and 4th, and so on. Figures over 1 to
    // 3 and 2 to 5 give 1, 2, 3, 5, which leaves 2 to 3 empty.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const float left = crossings[i];
        const float right = crossings[i + 1];
        for (float x = std::floor(left); x < right; ++x) {
            // A span from 1.25 to 3.5 adds 0.75 to pixel 1, 1 to pixel 2 and 0.5 to pixel 3.
            coverage[static_cast<std::size_t>(x)] += std::min(right, x + 1.f) - std::max(left, x);
        }
    }
}

void Drawing::Blend(int x, int y, Color color) {
    const Color below = Unpack(picture.At(x, y));
    const float alpha = color.a + below.a * (1.f - color.a);
    // The new colour's share is its part of the joint alpha. Half-covering ink on a clear pixel
    // has a share of 1, so the clear pixel's colour doesn't tint it; on an opaque pixel the share
    // is 0.5. When both are clear, the fixed 1 avoids dividing by 0.
    picture.At(x, y) = Pack(Lerp(below, color, alpha > 0.f ? color.a / alpha : 1.f).WithAlpha(alpha));
}

}  // namespace content
