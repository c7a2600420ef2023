/*
 * Renders a layout into a picture on the CPU, with a height buffer seen from above. DrawMap feeds
 * the triangles of the water and then of each scenery chunk into a Relief, which keeps the colour
 * and the height of the highest surface at each sample. Once all are in, it reads the samples back
 * through Shown, which darkens them by comparing the finished heights, and averages nine of them
 * into a pixel. Shown therefore gives the right shadows only after the last Draw.
 */
#include "content/city/map_picture.h"

#include "content/city/ground_model.h"
#include "content/city/scenery.h"

namespace content::city {

using namespace engine;

namespace {

/// Each way, in a pixel.
constexpr int kSamples = 3;

Color MeanOf(const Picture& picture) {
    Vec3 sum = kZero;
    for (const PackedColor pixel : picture.Pixels()) sum += Unpack(pixel).Rgb();
    sum /= static_cast<float>(picture.Pixels().size());
    return {sum.r, sum.g, sum.b};
}

/// The colour and the height of the highest thing over each point of a grid.
class Relief {
public:
    Relief(const Rect& shown, int samples)
        : area(shown),
          side(samples),
          colors(Int2{samples}),
          heights(static_cast<std::size_t>(samples * samples), -kInfinity) {
        // One mean per page, in the atlas's order, because Draw looks it up by a vertex's page
        // number.
        for (const Picture& page : PaintAtlas()) pageColors.push_back(MeanOf(page));
    }

    void Draw(const MeshData& mesh) {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            Draw(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                 mesh.vertices[mesh.indices[i + 2]]);
        }
    }

    /// Darker where something to the south-west is higher, as in the game's light.
    Vec3 Shown(Int2 sample) const {
        constexpr int kShadowLength = 9;     // samples
        constexpr float kShadowRise = 0.9f;  // metres a sample
        // Capping the walk at x and y keeps it on the grid, so a sample with x or y of 0 gets no
        // shadow. Three samples away, a thing must stand more than 2.7 higher to cast one.
        for (int step = 1; step <= std::min({kShadowLength, sample.x, sample.y}); ++step) {
            if (heights[Index(sample - step)] > heights[Index(sample)] + kShadowRise * static_cast<float>(step)) {
                return Unpack(colors.At(sample.x, sample.y)).Rgb() * Vec3{0.62f, 0.66f, 0.76f};
            }
        }
        return Unpack(colors.At(sample.x, sample.y)).Rgb();
    }

private:
    std::size_t Index(Int2 sample) const { return static_cast<std::size_t>(sample.y * side + sample.x); }

    void Draw(const Vertex& a, const Vertex& b, const Vertex& c) {
        const auto onGrid = [&](const Vertex& v) {
            return (OnPlan(v.position) - area.min) / area.Size() * static_cast<float>(side);
        };
        const auto turn = [](Vec2 p, Vec2 q, Vec2 r) { return (q.y - p.y) * (r.x - p.x) - (q.x - p.x) * (r.y - p.y); };
        const Vec2 pa = onGrid(a), pb = onGrid(b), pc = onGrid(c);
        // Twice the area in samples, positive when the corners run clockwise with y up. The test
        // below also drops slivers and upright walls, for which the division by it would blow up.
        const float whole = turn(pa, pb, pc);
        if (whole < 1e-3f) return;  // it does not face up

        const Color page = pageColors[static_cast<std::size_t>(a.page)].Shaded(1.f - 0.2f * (a.normal.x + a.normal.z));
        const Int2 first = glm::max(Int2{glm::min(pa, glm::min(pb, pc))}, 0);
        const Int2 last = glm::min(Int2{glm::max(pa, glm::max(pb, pc))}, side - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 p = Vec2{x, y} + 0.5f;
                const Vec3 share = Vec3{turn(pb, pc, p), turn(pc, pa, p), turn(pa, pb, p)} / whole;
                const float height = Dot(share, Vec3{a.position.y, b.position.y, c.position.y});
                // The shares sum to 1, and one is negative outside the triangle. The slack keeps a
                // sample on a shared edge from being missed by both triangles. At equal heights
                // the first surface drawn stays.
                if (std::min({share.x, share.y, share.z}) < -1e-5f || height <= heights[Index({x, y})]) continue;
                const Vec3 paint =
                    Unpack(a.color).Rgb() * share.x + Unpack(b.color).Rgb() * share.y + Unpack(c.color).Rgb() * share.z;
                heights[Index({x, y})] = height;
                colors.At(x, y) = Pack(Color{paint.r, paint.g, paint.b} * page);
            }
        }
    }

    Rect area;
    int side;
    Picture colors;
    std::vector<float> heights;
    std::vector<Color> pageColors;
};

}  // namespace

Picture DrawMap(const Layout& layout, const Rect& area, int pixels) {
    Relief relief{area, pixels * kSamples};
    relief.Draw(WaterOf(layout).Build());
    for (const Chunk& chunk : MergeScenery(layout)) relief.Draw(chunk.distant);

    Picture map{Int2{pixels}};
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            Vec3 sum = kZero;
            // Pixel (1, 0) reads x from 3 to 5 and y from 0 to 2; i = 5 is the offset (2, 1).
            for (int i = 0; i < kSamples * kSamples; ++i)
                sum += relief.Shown(Int2{x, y} * kSamples + Int2{i % kSamples, i / kSamples});
            sum /= float{kSamples * kSamples};
            map.At(x, y) = Pack({sum.r, sum.g, sum.b});
        }
    }
    return map;
}

}  // namespace content::city
