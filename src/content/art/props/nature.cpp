/*
 * Builds the designs of trees, bushes, flower beds and rocks out of a few rough shapes. `Nature`
 * pairs each `Prop` with the function that makes its design, and that function runs only when the
 * caller of the list calls it. A tree keeps its foliage in `crown` and its wood in `model`, each
 * with a simpler twin for the distance, so the leaves can be drawn apart from the trunk. The twins
 * have to fill about the same space, or the tree would seem to change size when one replaces the
 * other.
 */
#include "content/art/props/designs.h"

namespace content::props {

using namespace engine;
using namespace palette;

namespace {

constexpr float kLightThroughLeaves = 0.12f;

// Only the lower trunk is solid. Bodies pass through the foliage, and all the trees here share
// this one upright box, even the leaning palm.
Solid Trunk() {
    return Solid::Standing({0.4f, 3.f, 0.4f});
}

/// A faceted ball of 20 even triangles, one unit in radius.
Model Clump(int seed) {
    // `turn` counts in fifths of a circle, so 0.5 turns the ring by 36 degrees.
    const auto ring = [](float height, float radius, float turn) {
        std::vector<Vec3> points;
        for (int i = 0; i < 5; ++i) {
            points.push_back(Euler(0.f, 72.f * (static_cast<float>(i) + turn), 0.f) * Vec3{0.f, height, radius});
        }
        return points;
    };
    // The points lie almost on the unit sphere: 0.45² + 0.9² is 1.01. The half step between the
    // rings puts each high point over the middle of a low edge, which keeps the triangles even.
    const std::vector<Vec3> low = ring(-0.45f, 0.9f, 0.f);
    const std::vector<Vec3> high = ring(0.45f, 0.9f, 0.5f);
    Model ball;
    for (std::size_t i = 0; i < 5; ++i) {
        // The last point joins the first again: for i = 4, `next` is 0.
        const std::size_t next = (i + 1) % 5;
        // Each pass adds one triangle at the bottom, two at the side and one at the top, so five
        // passes make 20. The bottom tip is drawn in to 0.85, which leaves the ball a little flat
        // below.
        ball.Add({Polygon({kDown * 0.85f, low[next], low[i]}), Polygon({low[i], low[next], high[i]}),
                  Polygon({low[next], high[next], high[i]}), Polygon({high[i], high[next], kUp})});
    }
    // The seed also turns the ball, by 62 degrees for seed 2 and 93 for seed 3, so that clumps
    // side by side don't show the same facets.
    return ball.Roughened(0.16f, seed).Turned(0.f, 31.f * static_cast<float>(seed), 0.f);
}

Model DistantTrunk() {
    return Cone(0.35f, 5.f, 3).Without(kDown).Paint(kBark);
}

// The single distant clump reaches 5.1 + 2.3 = 7.4 m, against 5.6 + 1.9 = 7.5 m for the four near
// ones, before roughening. Change them together.
PropDesign Broadleaf(std::string_view name, Color shade, Color light) {
    Model crown{Clump(1).Scaled({2.1f, 1.9f, 2.1f}).At(0.f, 5.6f, 0.f), Clump(2).Scaled(1.55f).At(1.4f, 4.4f, 0.4f),
                Clump(3).Scaled(1.45f).At(-1.2f, 4.6f, 0.9f), Clump(4).Scaled(1.4f).At(-0.3f, 4.3f, -1.4f)};
    // The trunk can go without its top face, as it ends at 4 m, where the foliage is.
    const Model wood{Turnery({{0.27f, 0.f}, {0.15f, 4.f}}, 5).Without(kUp),
                     Strut({0, 2.3f, 0}, {1.2f, 3.8f, 0.3f}, 0.13f)};
    return {name,
            Model(wood).Paint(kBark),
            DistantTrunk(),
            {Trunk()},
            {crown.Graded(shade, light).Glow(kLightThroughLeaves),
             Clump(1).Scaled({2.6f, 2.3f, 2.6f}).At(0.f, 5.1f, 0.f).Graded(shade, light).Glow(kLightThroughLeaves)}};
}

PropDesign Tree() {
    return Broadleaf("Tree", Color::Hex(0x3F7F4E), kYoungLeaf);
}

PropDesign GoldenTree() {
    return Broadleaf("GoldenTree", Color::Hex(0xB8693A), Color::Hex(0xF0C557));
}

PropDesign CherryTree() {
    return Broadleaf("CherryTree", Color::Hex(0xD985A3), Color::Hex(0xFAD0E0));
}

PropDesign Poplar() {
    // One tapered clump stands in for the three tufts from afar.
    const Model crown = Clump(5).Scaled({1.6f, 3.6f, 1.6f}).Tapered(Axis::Y, Vec3{0.7f}).At(0.f, 5.7f, 0.f);
    Model tufts{Clump(2).Scaled({1.45f, 1.7f, 1.45f}).At(0.f, 4.f, 0.f),
                Clump(3).Scaled({1.3f, 1.8f, 1.3f}).At(0.15f, 5.8f, 0.f),
                Clump(4).Scaled({0.9f, 1.7f, 0.9f}).At(-0.05f, 7.7f, 0.1f)};
    // The lowest tuft starts at about 4 - 1.7 * 0.85 = 2.55 m, so the open top of the trunk, at 3
    // m, is hidden in it.
    return {"Poplar",
            Turnery({{0.2f, 0.f}, {0.12f, 3.f}}, 5).Without(kUp).Paint(kBark),
            DistantTrunk(),
            {Trunk()},
            {tufts.Graded(kLeaf.Shaded(0.85f), kYoungLeaf).Glow(kLightThroughLeaves),
             Model(crown).Graded(kLeaf.Shaded(0.85f), kYoungLeaf).Glow(kLightThroughLeaves)}};
}

PropDesign Pine() {
    // Each cone starts below the tip of the one under it: they span 2 to 5.6 m, 4.1 to 7.3 m and
    // 6.1 to 9.1 m. The distant cone covers 2 to 9 m.
    Model crown{Cone(2.5f, 3.6f, 7).At(0.f, 2.f, 0.f), Cone(1.9f, 3.2f, 6).At(0.f, 4.1f, 0.f),
                Cone(1.3f, 3.f, 5).At(0.f, 6.1f, 0.f)};
    return {"Pine",
            Turnery({{0.3f, 0.f}, {0.2f, 2.4f}}, 5).Without(kUp).Paint(kBark),
            DistantTrunk(),
            {Trunk()},
            {crown.Roughened(0.2f).Graded(kPine, kLeaf).Glow(kLightThroughLeaves),
             Cone(2.3f, 7.f, 5).At(0.f, 2.f, 0.f).Graded(kPine, kLeaf).Glow(kLightThroughLeaves)}};
}

PropDesign Palm() {
    const Vec3 top{0.9f, 7.f, 0.f};
    const Vec3 ridge{0.f, 0.85f, 1.5f};
    const Vec3 edge{0.6f, 0.45f, 1.5f};
    const Vec3 tip{0.f, -0.7f, 3.3f};
    // Two triangles make the right half of a leaf and the mirror adds the left. A leaf has no
    // thickness, so it needs both sides to be seen from below as well as above.
    const Model frond = Model{Polygon({kZero, ridge, edge}), Polygon({ridge, tip, edge})}.Mirrored().TwoSided();
    // The upper layer is smaller and tilted up by 32 degrees. The crown is built round the origin
    // and moved to the top of the trunk only at the end, since `Around` turns about the origin.
    Model crown{Model(frond).Around(6), Model(frond).Scaled(0.7f).Turned(-32.f, 30.f, 0.f).Around(4)};
    Model flatCrown = Polygon({kZero, tip * 0.85f, edge * 1.5f}).TwoSided().Around(5);
    // This trunk leans, so the shared upright distant trunk would not meet the crown. A straight
    // strut to the same `top` does.
    return {"Palm",
            Tube({kZero, {0.15f, 2.5f, 0.f}, {0.45f, 5.f, 0.f}, top}, 0.19f, 5).Graded(kBark, kWood),
            Strut(kZero, top, 0.3f).Paint(kWood),
            {Trunk()},
            {crown.At(top).Graded(kPine, kYoungLeaf), flatCrown.At(top).Paint(kLeaf)}};
}

PropDesign Bush() {
    // With no distant model and no solids, a bush isn't drawn from afar and can be walked through.
    return {
        "Bush",
        Model{Clump(6).Scaled({1.f, 0.8f, 1.f}).At(0.f, 0.5f, 0.f), Clump(7).Scaled(0.65f).At(0.9f, 0.3f, 0.3f)}.Graded(
            kPine, kYoungLeaf)};
}

PropDesign FlowerBed() {
    const auto oval = [](float height, float scale) { return Section{height, Vec2{3.4f, 1.5f} * scale}; };
    // The planting starts at the height where the kerb ends, but at 0.9 of its size, which leaves
    // a rim of concrete showing.
    return {"FlowerBed",
            {Loft(outline::Square(0.2f), Axis::Y, {oval(0.f, 1.f), oval(0.16f, 1.f)}).Without(kDown).Paint(kConcrete),
             Loft(outline::Square(0.2f), Axis::Y, {oval(0.16f, 0.9f), oval(0.42f, 0.84f), oval(0.55f, 0.55f)})
                 .Without(kDown)
                 .Textured(Page::Flowers, 1.8f)}};
}

PropDesign Rock() {
    const Model rock = Clump(8).Scaled({1.5f, 1.f, 1.2f}).At(0.f, 0.3f, 0.f).Graded(kSlate, kConcrete);
    // The top of the solid is 2.5 - 2 * 0.45 = 1.6 by 1.1 m. The inset means it is no box, so
    // `AddColliders` gives it a mesh collider.
    return {"Rock", rock, rock, {{.center = {0.f, 0.4f, 0.f}, .size = {2.5f, 1.3f, 2.f}, .topInset = 0.45f}}};
}

}  // namespace

std::vector<Entry> Nature() {
    return {
        {Prop::Tree, Tree},
        {Prop::GoldenTree, GoldenTree},
        {Prop::CherryTree, CherryTree},
        {Prop::Poplar, Poplar},
        {Prop::Pine, Pine},
        {Prop::Palm, Palm},
        {Prop::Bush, Bush},
        {Prop::FlowerBed, FlowerBed},
        {Prop::Rock, Rock},
    };
}

}  // namespace content::props
