/*
 * Draws a mesh from its right side in software. Its points are swapped so that z runs across and x
 * towards the viewer, scaled by one factor to fit, and filled triangle by triangle with one flat
 * colour each. A depth for each pixel keeps the nearest triangle, so their order matters only for
 * ties.
 */
#include "content/art/kit/side_view.h"

#include <array>

#include "engine/math/geometry.h"

namespace content {

using namespace engine;

namespace {

constexpr float kMargin = 4.f;  // pixels
constexpr float kLift = 0.08f;  // towards white
constexpr PackedColor kClear{200, 200, 200, 0};

/// The corners are in pixels, with z towards the viewer.
struct Facet {
    std::array<Vec3, 3> corners;
    PackedColor color;
};

PackedColor Lit(const Vertex& vertex) {
    // Faces that look up get 1.3 times their paint, walls 0.95 and undersides 0.6.
    const float light = 0.95f + 0.35f * vertex.normal.y;
    const Color paint = Lerp(Unpack(vertex.color), kWhite, kLift);
    return Pack({paint.r * light, paint.g * light, paint.b * light, 1.f});
}

/// Twice the area of the triangle; its sign tells on which side of the line from `a` to `b` the point lies.
float Side(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

void Fill(const Facet& facet, Picture& picture, std::vector<float>& nearest) {
    const auto& [a, b, c] = facet.corners;
    const float area = Side(a, b, c);
    // A triangle seen edge-on stops here too, so nothing below divides by 0.
    if (area >= 0.f) return;  // it faces away

    const Int2 first{glm::min(a, glm::min(b, c))};
    const Int2 last{glm::max(a, glm::max(b, c))};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 pixel = Vec2{Int2{x, y}} + 0.5f;
            // The weights of the corners add up to 1, and dividing by the negative area makes them
            // positive inside the triangle.
            const Vec3 shares = Vec3{Side(b, c, pixel), Side(c, a, pixel), Side(a, b, pixel)} / area;
            const float depth = Dot(shares, Vec3{a.z, b.z, c.z});
            float& best = nearest[static_cast<std::size_t>(y * picture.Size().x + x)];
            if (std::min({shares.x, shares.y, shares.z}) < 0.f || depth < best) continue;
            best = depth;
            picture.At(x, y) = facet.color;
        }
    }
}

}  // namespace

Picture SideView(const MeshData& mesh, Int2 size) {
    const auto seen = [&](std::uint32_t index) {
        const Vec3 point = mesh.vertices[index].position;
        return Vec3{point.z, point.y, point.x};
    };
    Bounds bounds;
    for (const std::uint32_t index : mesh.indices) bounds.Include(seen(index));
    // The tighter ratio wins: a mesh 4 long and 1 high in 64 by 64 pixels gets min(56 / 4, 56 / 1)
    // = 14. Fill checks no limits and relies on this fit to stay within the picture.
    const Vec2 fits = (Vec2{size} - 2.f * kMargin) / Vec2{bounds.Size()};
    const auto placed = [&](std::size_t corner) {
        return (seen(mesh.indices[corner]) - bounds.Center()) * std::min(fits.x, fits.y) + Vec3{Vec2{size} / 2.f, 0.f};
    };

    Picture picture{size, kClear};
    std::vector<float> nearest(picture.Pixels().size(), -kInfinity);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        Fill({{placed(i), placed(i + 1), placed(i + 2)}, Lit(mesh.vertices[mesh.indices[i]])}, picture, nearest);
    return picture;
}

}  // namespace content
