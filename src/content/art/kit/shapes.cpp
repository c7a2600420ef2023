/*
 * Builds solids by joining cross-sections. Most shapes are thin layers over one path: an outline
 * and its sections become rings of points in space, neighbouring rings are joined by four-cornered
 * faces, and the two ends are capped. The signed volume of the result then decides whether the
 * faces must be turned round, so callers needn't care which way their points run. Single faces
 * skip that check and keep the order they are given.
 */
#include "content/art/kit/shapes.h"

#include <algorithm>
#include <stdexcept>

namespace content {

using namespace engine;

namespace {

using Ring = std::vector<Vec3>;

// The axes differ in handedness: an outline that runs anticlockwise in its own plane turns about
// +z for Z, but about -y for Y and -x for X. Loft evens that out by volume.
Vec3 Across(Axis axis, Vec2 point, float at) {
    switch (axis) {
        case Axis::X: return {at, point.y, point.x};
        case Axis::Y: return {point.x, at, point.y};
        default: return {point.x, point.y, at};
    }
}

// Without a chamfer the two points of a corner coincide, but both are kept, so a plain square can
// be joined to a chamfered one point for point.
Outline ChamferedRectangle(Vec2 size, float chamfer) {
    const Vec2 outer = size * 0.5f;
    const Vec2 inner = outer - chamfer;
    return outline::Symmetric({{inner.x, -outer.y}, {outer.x, -inner.y}, {outer.x, inner.y}, {inner.x, outer.y}});
}

/// Moves every side inwards by `distance`.
Outline Inset(const Outline& shape, float distance) {
    const std::size_t count = shape.size();
    // The side turned a quarter to the left, which points inwards on an anticlockwise outline; the
    // sign of the area flips it for a clockwise one.
    const auto sideNormal = [&](std::size_t from) {
        const Vec2 side = Normalized(shape[(from + 1) % count] - shape[from]);
        return Vec2{-side.y, side.x};
    };
    float doubleArea = 0.f;
    for (std::size_t i = 0; i < count; ++i) {
        doubleArea += shape[i].x * shape[(i + 1) % count].y - shape[i].y * shape[(i + 1) % count].x;
    }

    constexpr float kSharpestMitre = 0.2f;
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = sideNormal((i + count - 1) % count);
        const Vec2 after = sideNormal(i);
        // The summed normals, divided by 1 + cosine, move both sides by `distance`: a right angle
        // gives (1, 1) and a straight run the normal itself. At a spike the divisor would near 0,
        // so its floor of 0.2 holds the shift to about 3.2 times `distance`.
        const Vec2 mitre = (before + after) / std::max(1.f + Dot(before, after), kSharpestMitre);
        inset.push_back(shape[i] + mitre * distance * Sign(doubleArea));
    }
    return inset;
}

void AddPolygon(Model& model, std::span<const Vec3> points) {
    std::vector<Model::Corner> corners;
    for (const Vec3& point : points) corners.push_back({point});
    model.AddFace(corners);
}

Model JoinRings(const std::vector<Ring>& rings) {
    Model model;
    const std::size_t count = rings.front().size();
    for (std::size_t r = 1; r < rings.size(); ++r) {
        if (rings[r].size() != count) throw std::invalid_argument("The rings of a loft differ in their point counts");
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            model.AddFace(std::array<Model::Corner, 4>{
                {{rings[r - 1][i]}, {rings[r - 1][next]}, {rings[r][next]}, {rings[r][i]}}});
        }
    }
    // Equal end rings mean a closed loop, which has no ends to cap. Otherwise the first cap is
    // reversed, so that the two face away from each other.
    if (rings.front() != rings.back()) {
        AddPolygon(model, Ring(rings.front().rbegin(), rings.front().rend()));
        AddPolygon(model, rings.back());
    }
    return model;
}

}  // namespace

Outline outline::Square(float chamfer) {
    return ChamferedRectangle({1.f, 1.f}, chamfer);
}

Outline outline::Circle(int sides) {
    Outline points;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a side, not a corner, at the bottom: four sides start at 45 degrees
        // and end at 315. The corners lie 0.5 from the centre, so the flats are a little nearer.
        const float angle = 2.f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        points.push_back(Vec2{std::sin(angle), -std::cos(angle)} * 0.5f);
    }
    return points;
}

Outline outline::Symmetric(Outline half) {
    // Walks backwards so that the outline carries on round, and by index because push_back can
    // move the points. A point on x = 0 is its own image and isn't repeated.
    for (std::size_t i = half.size(); i-- > 0;) {
        if (const Vec2 point = half[i]; point.x != 0.f) half.push_back({-point.x, point.y});
    }
    return half;
}

Model Box(Vec3 size, float bevel) {
    const Vec2 plan{size.x, size.z};
    const float top = size.y * 0.5f;
    if (bevel <= 0.f) return Loft(outline::Square(), Axis::Y, {{-top, plan}, {top, plan}});

    // Keeps the cap from shrinking to nothing: a box 0.2 deep with a bevel of 0.3 gets 0.098
    // instead, which leaves a cap 0.004 deep.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    const Vec2 cap = plan - 2.f * bevel;
    const Outline waist = ChamferedRectangle(plan, bevel);
    return Loft(
        outline::Square(), Axis::Y,
        {{-top, cap}, {.at = bevel - top, .outline = waist}, {.at = top - bevel, .outline = waist}, {top, cap}});
}

Model BoxBetween(Vec3 corner, Vec3 opposite, float bevel) {
    return Box(glm::abs(opposite - corner), bevel).At((corner + opposite) * 0.5f);
}

Model Beam(Vec3 from, Vec3 to, Vec2 size, float bevel) {
    return Box({size, Distance(from, to)}, bevel).Placed({(from + to) * 0.5f, LookRotation(to - from)});
}

Model Cylinder(float radius, float length, int sides, Axis axis) {
    return Lathe({{radius, -length * 0.5f}, {radius, length * 0.5f}}, sides, axis);
}

Model Cone(float radius, float height, int sides, float topRadius) {
    return Lathe({{radius, 0.f}, {topRadius, height}}, sides);
}

Model Sphere(float radius, int sides) {
    // Eight sides give five bands: four rings between two poles of radius 0, whose collapsed
    // triangles Build leaves out.
    const int bands = std::max(2, sides / 2 + 1);
    std::vector<Vec2> profile{{0.f, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        profile.push_back(Vec2{std::sin(angle), -std::cos(angle)} * radius);
    }
    profile.push_back({0.f, radius});
    return Lathe(profile, sides);
}

Model Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    constexpr float kTipRadius = 0.55f;
    constexpr float kTipLength = 0.8f;
    const float length = Distance(from, to);
    return Lathe({{fromRadius * kTipRadius, -fromRadius * kTipLength},
                  {fromRadius, 0.f},
                  {toRadius, length},
                  {toRadius * kTipRadius, length + toRadius * kTipLength}},
                 sides, Axis::Z)
        .Placed({from, LookRotation(to - from)});
}

Model Tube(const std::vector<Vec3>& path, float radius, int sides) {
    std::vector<Ring> rings;
    Quat frame = LookRotation(path.at(1) - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The ring at an inner point faces halfway between the two directions, so both stretches
        // can share it; an end has only one direction.
        const Vec3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : kZero;
        const Vec3 leaving = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : kZero;
        frame = RotationBetween(frame * kForward, arriving + leaving) * frame;  // the least turn, so it never twists
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : outline::Circle(sides))
            ring.push_back(path[i] + frame * Vec3{point * 2.f * radius, 0.f});
    }
    return Loft(rings);
}

Model Extrude(const Outline& shape, Axis axis, float depth, float bevel) {
    const float end = depth * 0.5f;
    if (bevel <= 0.f) return Loft(shape, axis, {{-end}, {end}});

    Outline distinct = shape;
    // Doubled points have no side between them, and so no normal for Inset: a plain Square goes
    // from eight points to four.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const Outline cap = Inset(distinct, bevel);
    return Loft(distinct, axis,
                {{.at = -end, .outline = cap}, {bevel - end}, {end - bevel}, {.at = end, .outline = cap}});
}

Model Lathe(const std::vector<Vec2>& profile, int sides, Axis axis) {
    std::vector<Section> sections;
    // The circle is one unit across, so a radius is doubled to scale it: 0.06 gives 0.12.
    for (const Vec2& point : profile) sections.push_back({point.y, Vec2{2.f * point.x}});
    return Loft(outline::Circle(sides), axis, sections);
}

Model Loft(const Outline& shape, Axis axis, const std::vector<Section>& sections) {
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : section.outline.empty() ? shape : section.outline) {
            ring.push_back(Across(axis, section.center + point * section.size, section.at));
        }
    }
    return Loft(rings);
}

Model Loft(const std::vector<Ring>& rings) {
    if (rings.size() < 2) throw std::invalid_argument("A loft needs two rings");
    Model model = JoinRings(rings);
    // A negative volume means that the faces look inwards. Joining the rings in the opposite order
    // turns them all, caps included.
    return model.Volume() >= 0.f ? model : JoinRings({rings.rbegin(), rings.rend()});
}

Model Polygon(const std::vector<Vec3>& points) {
    Model model;
    AddPolygon(model, points);
    return model;
}

Model Panel(Vec2 size, Rect uv) {
    // Whoever looks at it faces -z, and has +x on the left.
    const Vec2 half = size * 0.5f;
    return Model{}.AddFace(std::array<Model::Corner, 4>{{
        {.position = {half.x, -half.y, 0.f}, .uv = uv.min},
        {.position = {half.x, half.y, 0.f}, .uv = {uv.min.x, uv.max.y}},
        {.position = {-half.x, half.y, 0.f}, .uv = uv.max},
        {.position = {-half.x, -half.y, 0.f}, .uv = {uv.max.x, uv.min.y}},
    }});
}

}  // namespace content
