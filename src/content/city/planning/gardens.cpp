// The houses, the park and the plaza.

#include "content/city/planning/planner.h"

namespace content::city {

using namespace engine;
using namespace palette;

namespace {

// Tree is listed twice to make it the likelier pick.
constexpr Prop kGardenTrees[] = {Prop::Tree, Prop::Tree, Prop::Pine, Prop::Poplar, Prop::GoldenTree};
constexpr Color kGravel = Color::Hex(0xF4EEE4);

/// A house in its garden, which is `width` along the street and `depth` away from it; `gate` is the middle of its
/// front.
void PlanHome(Planner& planner, Vec2 gate, Side front, float width, float depth) {
    constexpr Color kPaints[] = {kChalk, kMint, kPowderBlue, kRose, Color::Hex(0xF4DC9A), kSand};
    const Vec2 inwards = -Towards(front);
    // Picks which way counts as positive, so that half of the homes are mirror images. All that
    // follows is placed through `at`, in metres along the front and in from the gate, and works
    // for any of the four fronts.
    const Vec2 sideways = Towards(Turned(front, planner.random.Chance(0.5f) ? 1 : -1));
    const auto at = [&](float side, float in) { return gate + sideways * side + inwards * in; };

    const float floors = planner.random.Chance(0.75f) ? 2.f : 1.f;
    planner.Cover(Between(at(-1.f, 0.f), at(1.f, 7.f)), Page::Flagstones);
    // The house is 11.4 m wide and starts 7 m in, where the path ends. It has to stay within the
    // plot's width, and the trees beside it need 8.8 m on that side.
    planner.Build({.use = Building::Use::Home,
                   .finish = {Page::Siding, planner.random.Pick(kPaints), kChalk},
                   .tiers = {{Between(at(-5.7f, 7.f), at(5.7f, 16.5f)), kGroundLevel + 3.1f * floors}},
                   .fronts = {front}});

    const bool hedged = planner.random.Chance(0.55f);
    for (const float side : {-1.f, 1.f}) {
        // Starting 1.4 m either side of the middle leaves a gateway 2.8 m wide. The far end stops
        // at half the width, where the neighbour's begins.
        if (hedged) {
            planner.Hedge(Between(at(side * 1.4f, 0.f), at(side * width * 0.5f, 0.9f)));
        } else {
            planner.Fence(at(side * 1.4f, 0.3f), at(side * width * 0.5f, 0.3f));
        }
    }
    planner.Put(Prop::FlowerBed, at(3.8f, 5.6f), YawOf(front));
    planner.Plant(Prop::Bush, at(-4.5f, 5.4f));
    planner.Plant(Prop::Bush, at(7.2f, 8.f));
    planner.Plant(planner.random.Pick(kGardenTrees), at(-8.8f, planner.random.Range(3.f, 5.f)));
    planner.Put(planner.random.Chance(0.5f) ? Prop::Parasol : Prop::Bench, at(2.f, 19.5f), YawOf(Turned(front, 2)));
    // Measured from the back of the plot. The house ends 16.5 m in, so a depth of more than 20.5 m
    // is needed to keep this tree behind it.
    planner.Plant(planner.random.Pick(kGardenTrees), at(planner.random.Range(-7.f, 7.f), depth - 4.f));
}

void PlanPond(Planner& planner, Vec2 center) {
    // Widens x, flattens z and bends both ends the same way through the square of x. The middle
    // moves to z = -2, while the point at x = 21 goes to x = 26.25 and z = 3.29. The sand and the
    // smaller water disc use the same bend, so a rim of sand shows all round.
    const auto kidney = [](Vec3 p) { return Vec3{p.x * 1.25f, 0.f, p.z * 0.85f + 0.012f * p.x * p.x - 2.f}; };
    planner.Lay(Disc(21.f, 18).Deformed(kidney).Textured(Page::Sand, 8.f), center);
    planner.layout.ponds.Add(
        Disc(19.f, 18).Deformed(kidney).Paint(Color::Hex(0x3F98A8)).At(AtHeight(center, kGroundLevel + 0.04f)));
    for (int lily = 0; lily < 14; ++lily) {
        const Vec2 at = center + Vec2{lily % 2 == 0 ? -12.f : 13.f, -4.f} + planner.random.InCircle() * 4.f;
        planner.Lay(Disc(planner.random.Range(0.35f, 0.6f), 6).Paint(kLeaf), at, 3);
    }
    // Uneven steps of 25 to 60 degrees put 6 to 14 things round the bank. Each point starts on the
    // sand's radius of 21 and goes through the same bend, so it lands on the real shore and not on
    // a circle.
    for (float angle = 10.f; angle < 360.f; angle += planner.random.Range(25.f, 60.f)) {
        const Vec2 bank = center + OnPlan(kidney(Euler(0.f, angle, 0.f) * kForward * 21.f));
        planner.Plant(planner.random.Chance(0.5f) ? Prop::Rock : Prop::Bush, bank);
    }
}

/// Things to vault, to jump onto and to climb.
void PlanObstacleCourse(Planner& planner, Vec2 center) {
    planner.Cover(Rect::Around(center, {34.f, 20.f}), Page::Sand);
    const struct {
        const char* name;
        float height;
        Color color;
    } obstacles[] = {{"Low Obstacle", 0.9f, kTeal}, {"Medium Obstacle", 1.2f, kMustard}, {"High Obstacle", 2.f, kRed}};
    for (float x = -10.f; const auto& obstacle : obstacles) {
        // Blocks 5 m wide and 10 m apart leave 5 m between them. Each name's spot lies 2 m in
        // front of its block's near face.
        planner.Wall(Rect::Around(center + Vec2{x, 2.f}, {5.f, 3.f}), obstacle.height, Page::Planks, obstacle.color);
        planner.Name(obstacle.name, center + Vec2{x, -1.5f}, 0.f);
        x += 10.f;
    }
}

/// Trees at chance spots of `area` that are lawn, and not inside one of the `clearings`.
void PlantWood(Planner& planner, const Rect& area, const std::vector<Rect>& clearings) {
    constexpr float kSpacing = 10.5f;
    constexpr Prop kTrees[] = {Prop::Tree, Prop::Tree,       Prop::Tree,   Prop::Pine,
                               Prop::Pine, Prop::GoldenTree, Prop::Poplar, Prop::Bush};
    for (float z = area.min.y; z < area.max.y; z += kSpacing) {
        for (float x = area.min.x; x < area.max.x; x += kSpacing) {
            // One try for each cell of the grid, moved off its corner to hide the pattern. A spot
            // can land outside `area` by the length of that move, so the caller passes an area
            // already drawn in from the lot's edge.
            const Vec2 at = Vec2{x, z} + planner.random.InCircle() * 4.f;
            const auto isThere = [&](const Rect& clearing) { return clearing.Grown(2.f).Contains(at); };
            if (std::ranges::any_of(clearings, isThere)) continue;
            const Prop tree = planner.random.Pick(kTrees);
            planner.Plant(tree, at);
            // Scales the prop that Plant has just added, so nothing else may be placed between the
            // two lines.
            if (tree != Prop::Bush) planner.layout.props.back().pose.scale *= planner.random.Range(1.1f, 1.6f);
            if (planner.random.Chance(0.4f)) planner.Plant(Prop::Bush, at + Vec2{2.5f, -1.f});
        }
    }
}

void PlanParkWalk(Planner& planner, Vec2 center, Side side, float length) {
    const Vec2 across = Towards(Turned(side, 1));
    planner.Cover(Between(center - across * 3.f, center + across * 3.f + Towards(side) * length), Page::Sand, kGravel);
    // For a length of 60 the groups stand at 22, 38 and 54. The bench or lamp sits 7 m nearer the
    // centre, so the first is at 15, just outside the round floor of 14 m that PlanPark lays
    // there.
    for (float along = 22.f; along < length - 4.f; along += 16.f) {
        for (const int quarter : {-1, 1}) {
            const Side verge = Turned(side, quarter);
            const Vec2 edge = center + Towards(side) * along + Towards(verge) * 3.6f;
            planner.Plant(Prop::CherryTree, edge + Towards(verge) * 2.f);
            planner.Put(Prop::FlowerBed, edge + Towards(verge) * 0.4f + Towards(side) * 4.f, YawOf(verge));
            planner.Put(quarter > 0 ? Prop::Bench : Prop::ParkLamp, edge - Towards(side) * 7.f,
                        YawOf(Turned(verge, 2)));
        }
    }
}

}  // namespace

void PlanHouses(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Grass);
    // The blocks of the west coast face east and west, and the others north and south.
    const Side first = lot.Size().y > lot.Size().x ? Side::East : Side::North;
    // The absolute value lets the dot product pick one side of the lot without a sign. A lot of 60
    // by 90 faces East and West: `along` is (0, 1), the three plots are 30 wide, and each reaches
    // 30 in to the middle line.
    const Vec2 along = glm::abs(Towards(Turned(first, 1)));
    const float width = Dot(lot.Size(), along) / 3.f;
    const float depth = Dot(lot.Size(), glm::abs(Towards(first))) * 0.5f;
    for (const Side front : {first, Turned(first, 2)}) {
        for (const float plot : {-1.f, 0.f, 1.f}) {
            PlanHome(planner, lot.Center() + Towards(front) * depth + along * plot * width, front, width, depth);
        }
    }
    for (const float end : {-1.f, 1.f}) {
        const Vec2 edge = lot.Center() + along * end * width * 1.5f;
        // Stops the side hedges 3 m short of both streets. They are 1 m thick, and subtracting
        // `along * end` puts that thickness inside the lot.
        const Vec2 reach = Towards(first) * (depth - 3.f);
        planner.Hedge(Between(edge - reach, edge + reach - along * end), 1.2f);
    }
}

void PlanPark(Planner& planner, const Rect& lot) {
    const Vec2 center = lot.Center();
    planner.Cover(lot, Page::Grass);
    for (const Side side : kSides) {
        const float half = std::abs(Dot(lot.Size(), Towards(side))) * 0.5f;
        PlanParkWalk(planner, center, side, half);
        for (const int quarter : {-1, 1}) {
            const Vec2 gate = center + Towards(side) * half;
            const Vec2 along = Towards(Turned(side, quarter));
            // Leaves 5 m open on each side of the walk and stops 24 m before the corner, which
            // clears the forecourt of 20 by 22 m. `half` is measured towards `side` but also used
            // across it, so the lot is taken to be square.
            planner.Hedge(Between(gate + along * 5.f, gate + along * (half - 24.f) - Towards(side)));
        }
        planner.Put(Prop::FlowerBed, center + (Towards(side) + Towards(Turned(side, 1))) * 8.f, YawOf(side) + 45.f);
    }
    planner.Lay(Disc(14.f, 16).Textured(Page::Flagstones, 6.f), center);
    planner.Put(Prop::Bandstand, center);
    planner.Name("Park", center - Vec2{0.f, 16.f}, 0.f);

    const Vec2 pond = center + Vec2{-42.f, 40.f};
    const Vec2 course = center + Vec2{40.f, -36.f};
    const Vec2 meadow = center + Vec2{38.f, 38.f};
    const Rect forecourt = Rect::FromSize(lot.min, {20.f, 22.f});
    PlanPond(planner, pond);
    PlanObstacleCourse(planner, course);
    planner.Name("Pond", pond - Vec2{0.f, 24.f}, 0.f);
    planner.Name("Meadow", meadow, 225.f);
    const Vec2 knoll = center + Vec2{-36.f, -34.f};
    // The mound comes first because the tree and the name on it need the height it returns.
    const float top = planner.Mound(knoll, {12.f, 8.f}, 25.f, 3.f);
    planner.Plant(Prop::GoldenTree, knoll + Vec2{-3.f, 1.f}, top);
    planner.layout.props.back().pose.scale *= 2.f;
    planner.Name("Knoll", knoll + Vec2{2.f, -1.f}, 60.f, top);
    planner.Mound(meadow + Vec2{18.f, 20.f}, {8.f, 5.f}, -35.f, 1.8f);
    planner.Cover(forecourt, Page::Flagstones);
    planner.Metro("Park Station", forecourt.min + Vec2{10.f, 6.f}, Side::South);
    // Trees know of the walks, the pond, the course and the rest only through this list, so
    // anything moved or added in the park needs its rectangle changed here too.
    PlantWood(planner, lot.Grown(-7.f),
              {Rect::Around(center, {lot.Size().x, 16.f}), Rect::Around(center, {16.f, lot.Size().y}),
               Rect::Around(center, {32.f, 32.f}), Rect::Around(pond, {54.f, 48.f}), Rect::Around(course, {38.f, 26.f}),
               Rect::Around(meadow + 6.f, {52.f, 56.f}), Rect::Around(knoll, {38.f, 34.f}), forecourt});
}

void PlanPlaza(Planner& planner, const Rect& lot) {
    const Vec2 center = lot.Center();
    planner.Cover(lot, Page::Flagstones);
    planner.Cover({{center.x - 6.f, lot.min.y}, {center.x + 6.f, lot.max.y}}, Page::Flagstones, Color::Hex(0xE8A888));
    planner.Cover({{center.x - 5.f, lot.min.y}, {center.x + 5.f, lot.max.y}}, Page::Paving);
    planner.Lay(Disc(15.f, 24).Paint(kTerracotta).Textured(Page::Masonry, 4.f), center);
    // The smaller radius leaves a ring of terracotta 1.4 m wide. The last argument goes up with
    // each layer, to 3 for the star, so that each one covers those below.
    planner.Lay(Disc(13.6f, 24).Paint(kChalk).Textured(Page::Masonry, 4.f), center, 2);
    // One point of a star, split down its middle into a dark and a light half so that it looks
    // folded. The shoulders at (-2, 2) and (2, 2) lie on the diagonals, so the four copies meet
    // without gaps. Both triangles run clockwise seen from above, which makes them face up.
    const Model point = Polygon({kZero, {-2.f, 0.f, 2.f}, {0.f, 0.f, 12.f}})
                            .Paint(kSteel)
                            .Add(Polygon({kZero, {0.f, 0.f, 12.f}, {2.f, 0.f, 2.f}}).Paint(kSand));
    planner.Lay(Model(point).Around(4).Textured(Page::Masonry, 4.f), center, 3);
    planner.Put(Prop::Arch, center + Vec2{0.f, 24.f});
    planner.Name("Plaza", center - Vec2{0.f, 20.f}, 0.f);
    planner.Name("Arch", center + Vec2{0.f, 24.f}, 180.f);
    planner.Name("Arch Roof", center + Vec2{6.f, 24.f}, 180.f, kGroundLevel + 23.95f);

    for (const float side : {-1.f, 1.f}) {
        // Mirrors x only, so both halves of the plaza share one set of offsets; the yaw of the
        // benches beside the middle band is flipped separately by `inwards`.
        const auto at = [&](float x, float z) { return center + Vec2{side * x, z}; };
        const float inwards = side > 0.f ? -90.f : 90.f;
        planner.Put(Prop::Fountain, at(25.f, 0.f));
        planner.Cover(Between(at(17.f, 13.f), at(31.f, 31.f)), Page::Grass);
        // Serves for both axes, giving trees at (18, 17) and (28, 27), inside the lawn that runs
        // from 17 to 31 and from 13 to 31.
        for (const float z : {17.f, 27.f}) planner.Plant(Prop::Tree, at(z + 1.f, z));
        planner.Plant(Prop::GoldenTree, at(28.f, 16.f));
        planner.Put(Prop::FlowerBed, at(21.f, 12.f));
        planner.Put(Prop::Bench, at(26.f, 11.5f), 180.f);
        for (const float z : {-28.f, -17.f}) {
            planner.Put(Prop::ParkLamp, at(9.f, z));
            planner.Plant(Prop::CherryTree, at(14.f, z));
        }
        planner.Put(Prop::Bench, at(11.f, -22.5f), inwards);
    }
    planner.Metro("Plaza Station", center + Vec2{24.f, -15.f}, Side::North);
    planner.Put(Prop::Kiosk, center + Vec2{-28.f, -22.f}, 90.f);
    for (const float z : {-28.f, -22.f, -15.f}) planner.Put(Prop::Parasol, center + Vec2{-21.f, z}, z * 13.f);
}

}  // namespace content::city
