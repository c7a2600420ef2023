/*
 * Turns the layout into meshes for the ground, the water and the seabed. GroundOf gathers pieces
 * from streets, junctions, blocks, shores and patches, and keeps detail for close by apart from
 * the surfaces that show from afar. Level faces have their corners clockwise from above, and
 * Surfaced gives a model its page and the repeat that goes with it. Small steps in height, such as
 * paint 0.02 over the road, keep faces that overlap out of one plane, where they would flicker.
 */
#include "content/city/ground_model.h"

#include "content/art/kit/kit.h"

namespace content::city {

using namespace engine;
using namespace palette;

namespace {

constexpr float kCornerRadius = 3.f;
constexpr float kKerbstoneWidth = 0.3f;
constexpr float kPaintLevel = kRoadLevel + 0.02f;
/// Longer pieces are cut up, so that each can be left out when it is not in view.
constexpr float kLongestPiece = 170.f;
constexpr Color kKerbstone = Color::Hex(0xDAD6CC);

float RepeatOf(Page page) {
    switch (page) {
        case Page::Grass: return 12.f;
        case Page::Slabs: return 10.f;
        case Page::Planks: return 4.f;
        case Page::Paving:
        case Page::Flagstones: return 6.f;
        default: return 8.f;
    }
}

// If `min` and `max` were swapped along one axis, the corners would run the other way round and
// the face would look down.
Model Level(const Rect& plan, float height) {
    return Polygon({AtHeight(plan.min, height),
                    {plan.min.x, height, plan.max.y},
                    AtHeight(plan.max, height),
                    {plan.max.x, height, plan.min.y}});
}

Model Surfaced(Model model, Page page) {
    return model.Textured(page, RepeatOf(page));
}

std::vector<Rect> CutUp(const Rect& plan) {
    // Rounding up keeps each piece within the limit: a plan of 400 by 100 gives 3 by 1 pieces of
    // 133.3 by 100. A plan without width or depth has a count of zero, and so gives no pieces.
    const Int2 count{glm::ceil(plan.Size() / kLongestPiece)};
    const Vec2 size = plan.Size() / Vec2{count};
    std::vector<Rect> pieces;
    for (int i = 0; i < count.x * count.y; ++i) {
        const Vec2 cell{i % count.x, i / count.x};
        pieces.push_back({plan.min + cell * size, plan.min + (cell + 1.f) * size});
    }
    return pieces;
}

/// Modelled along z from its middle, and then put in place.
GroundPiece StreetPiece(const Street& street) {
    // The longer side of the roadway tells its direction, so a roadway must be longer than it is
    // wide.
    const bool runsEast = street.roadway.Size().x > street.roadway.Size().y;
    const float end = std::max(street.roadway.Size().x, street.roadway.Size().y) * 0.5f;
    const float half = street.halfWidth;
    // The crossing is centred on the line along which people walk and is 3 deep, so it ends 0.9
    // short of the junction. The stop line begins 5 from the junction, which leaves 0.7 between it
    // and the crossing.
    const float crossing = end - kWalkOffset;
    const float stop = end - 5.f;
    const auto line = [](float x, float from, float to, float width = 0.14f) {
        return Level({{x - width * 0.5f, from}, {x + width * 0.5f, to}}, kPaintLevel).Paint(kChalk.Shaded(0.94f));
    };
    const auto dashes = [&](float x) {
        // The step is stretched so that whole dashes fill the road between the stop lines. A
        // roadway 80 long has its stops at 35 either way, which gives 10 steps of 7, each with a
        // dash of 2.8 in its middle.
        const int count = FloorToInt(stop / 3.5f);
        const float step = 2.f * stop / static_cast<float>(count);
        return line(x, -stop + step * 0.3f, -stop + step * 0.7f).Repeated(count, kForward * step);
    };

    const Pose pose{AtHeight(street.roadway.Center(), kRoadLevel), Euler(0.f, runsEast ? 90.f : 0.f, 0.f)};
    // The asphalt leaves a gap for each crossing, which lies at the same height and fills it
    // exactly. Whoever moves or widens the crossing must change these limits with it.
    Model asphalt{Level({{-half, 1.5f - crossing}, {half, crossing - 1.5f}}, 0.f),
                  Level({{-half, crossing + 1.5f}, {half, end}}, 0.f).Mirrored(Axis::Z)};
    Model paint = Panel({2.f * half, 3.f}, {{}, {half, 1.f}})
                      .Showing(Page::Crossing)
                      .Turned(-90.f, 0.f, 0.f)
                      .At(0.f, 0.f, crossing)
                      .Mirrored(Axis::Z);
    // It covers the right half of the road for cars that arrive, less 0.3 at either side: with a
    // half width of 4, x runs from 0.3 to 3.7. The half turn puts the other one at the far end, on
    // the other side.
    Model detail = line(half * 0.5f, stop, stop + 0.4f, half - 0.6f).Around(2);
    // The double centre line belongs to the paint that shows from afar, while dashes are detail.
    // With several lanes each way they part the first lane from the second; with one, they are the
    // centre line.
    if (street.lanes > 1) {
        paint.Add(line(0.17f, -stop, stop).Mirrored().Paint(kMustard));
        detail.Add(dashes(street.spacer + kLaneWidth).Mirrored());
    } else {
        detail.Add(dashes(0.f));
    }
    detail.Add({Level({{half - 0.45f, 1.5f - crossing}, {half, crossing - 1.5f}}, kPaintLevel)
                    .Mirrored()
                    .Paint(kSlate.Shaded(0.72f)),
                Cone(0.45f, 0.02f, 6).Without(kDown).At(1.7f, 0.01f, stop * 0.4f).Paint(kAsphalt)});
    return {{Surfaced(asphalt.Placed(pose), Page::Asphalt), paint.Placed(pose)}, detail.Placed(pose)};
}

/// The kerb of a block, moved in by `inset`, clockwise from above. Each corner has the same number of points.
std::vector<Vec2> KerbLine(const Rect& kerb, float inset) {
    std::vector<Vec2> points;
    for (const Side side : kSides) {
        // The centre of the arc at the corner between this side and the next one clockwise. For a
        // kerb of 100 by 60 round the origin, the first is (47, 27), and its arc runs from (47,
        // 30) to (50, 27). The inset shortens the radius alone, so it must stay below it.
        const Vec2 pivot =
            kerb.Center() + (Towards(side) + Towards(Turned(side, 1))) * (kerb.Size() * 0.5f - kCornerRadius);
        for (const float turn : {0.f, 30.f, 60.f, 90.f}) {
            points.push_back(pivot + OnPlan(Euler(0.f, YawOf(side) + turn, 0.f) * kForward) * (kCornerRadius - inset));
        }
    }
    return points;
}

GroundPiece SidewalkPiece(const Block& block) {
    const std::vector<Vec2> outer = KerbLine(block.kerb, 0.f);
    const std::vector<Vec2> inner = KerbLine(block.kerb, kKerbstoneWidth);
    // Finds the corner of `plan` in the same quarter as a kerb point. The four points of an arc
    // share one corner, so three faces there shrink to triangles, and the fourth runs along the
    // side to the next arc.
    const auto cornerOf = [&](const Rect& plan, std::size_t point) {
        return plan.Center() + glm::sign(outer[point] - plan.Center()) * plan.Size() * 0.5f;
    };
    // Darkens the paving at its inner edge, where the walls of these districts stand close.
    const bool isWalledIn = block.district == District::Brick || block.district == District::Towers;
    const Color inward = kWhite.Shaded(isWalledIn ? 0.78f : 0.96f);
    Model paving;
    Model gutters;
    Model kerbstones;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        paving.AddFace(std::array<Model::Corner, 4>{{{AtHeight(outer[i])},
                                                     {AtHeight(outer[next])},
                                                     {AtHeight(cornerOf(block.Lot(), next)), inward},
                                                     {AtHeight(cornerOf(block.Lot(), i)), inward}}});
        // Slightly above the paving, which reaches out to the same kerb line and would otherwise
        // share a plane with the kerbstones.
        const float top = kGroundLevel + 0.015f;
        // The first face is the top of the stone, between the two kerb lines; the second is its
        // front, down to the road. They pair points by index, so both lines need the same number
        // of points.
        kerbstones.Add({Polygon({AtHeight(outer[i], top), AtHeight(outer[next], top), AtHeight(inner[next], top),
                                 AtHeight(inner[i], top)}),
                        Polygon({AtHeight(outer[i], kRoadLevel), AtHeight(outer[next], kRoadLevel),
                                 AtHeight(outer[next], top), AtHeight(outer[i], top)})});
        // Once for each corner. The rounded kerb leaves a gap in the road outside its arc, so a
        // square at road level, from the corner of the kerb to that of the lot, fills it. The
        // paving hides the rest.
        if (i % 4 == 0) {
            const Vec2 corner = cornerOf(block.kerb, i);
            const Vec2 inside = cornerOf(block.Lot(), i);
            gutters.Add(Level({glm::min(corner, inside), glm::max(corner, inside)}, kRoadLevel));
        }
    }
    return {{Surfaced(paving, Page::Paving), Surfaced(gutters, Page::Asphalt)}, kerbstones.Paint(kKerbstone)};
}

/// Its quay walls, and on the side of the town its kerb.
GroundPiece ShorePiece(const Rect& plan) {
    const auto walls = [&](float bottom, float top) {
        return Solid::Over(plan, bottom, top).Shape().Without(kUp).Without(kDown);
    };
    // The two bands of wall meet here, at -1.5, so that the lower one shows a little above the
    // water.
    constexpr float kTideMark = kSeaLevel + 1.2f;
    return {Model{walls(kTideMark, kGroundLevel).Graded(kStone, kKerbstone),
                  walls(kSeabedLevel, kTideMark).Graded(kIron, Color::Hex(0x6F8570))}
                .Textured(Page::Masonry, 7.f)};
}

}  // namespace

std::vector<GroundPiece> GroundOf(const Layout& layout) {
    std::vector<GroundPiece> pieces;
    for (const Street& street : layout.streets) pieces.push_back(StreetPiece(street));
    for (const Junction& junction : layout.junctions)
        pieces.push_back({Surfaced(Level(junction.roadway, kRoadLevel), Page::Asphalt)});
    for (const Block& block : layout.blocks) pieces.push_back(SidewalkPiece(block));
    // Shores and patches can be long, so they are cut up; streets and blocks stay whole.
    for (const Block& shore : layout.shores) {
        for (const Rect& plan : CutUp(shore.kerb)) pieces.push_back(ShorePiece(plan));
    }
    for (const Patch& patch : layout.patches) {
        for (const Rect& plan : CutUp(patch.plan))
            pieces.push_back({Surfaced(Level(plan, kGroundLevel), patch.page).Paint(patch.tint)});
    }
    return pieces;
}

Model WaterOf(const Layout& layout) {
    // The lines are closer together near the coast, where the colour changes, and far apart in the
    // open sea. Those at 300 either way must stay, as the hole for the town is cut along them.
    constexpr float kLines[] = {-1200.f, -520.f, -420.f, -360.f, -300.f, -150.f, 0.f,
                                150.f,   300.f,  360.f,  420.f,  520.f,  1200.f};
    constexpr Color kShallows = Color::Hex(0x48B5B8);
    const auto corner = [&](std::size_t x, std::size_t z) {
        const Vec2 point{kLines[x], kLines[z]};
        const float fromMiddle = std::max(std::abs(point.x), std::abs(point.y));
        const bool isSandy = layout.DistrictAt(point) == District::Seafront && point.x < 0.f;
        // Full at 340 from the middle and none at 520. At 420 it is 0.56 off the sandy western
        // seafront, and a quarter of that, 0.14, elsewhere.
        const float shallowness = InverseLerp(520.f, 340.f, fromMiddle) * (isSandy ? 1.f : 0.25f);
        return Model::Corner{AtHeight(point, kSeaLevel), Lerp(kSea, kShallows, shallowness)};
    };
    Model sea;
    for (std::size_t z = 1; z < std::size(kLines); ++z) {
        for (std::size_t x = 1; x < std::size(kLines); ++x) {
            sea.AddFace(std::array{corner(x - 1, z - 1), corner(x - 1, z), corner(x, z), corner(x, z - 1)});
        }
    }
    // Takes out the 16 cells under the town, judged by their middles. The ponds are added
    // afterwards, or those inside that square would go too.
    return sea.WithoutWhere([](Vec3 middle, Vec3) { return Rect{}.Grown(300.f).Contains(OnPlan(middle)); })
        .Add(layout.ponds);
}

Model Seabed() {
    // Reaches 100 beyond the boundary, so that its edge is not where the swimmer has to stop.
    return Surfaced(Level(Rect{}.Grown(kBoundary + 100.f), kSeabedLevel), Page::Sand).Paint(kSea);
}

}  // namespace content::city
