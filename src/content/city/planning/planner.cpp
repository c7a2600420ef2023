/*
 * Turns requests from the block and coast plans into entries in a shared layout: ground patches,
 * props, fixtures with their solids, parking, places, stations and buildings. Ground is kept as
 * flat rectangles that are not stacked: a new claim on an area first cuts it out of the patches
 * already there. So order counts: lay the ground first, then add the stations and buildings that
 * need holes in it. Chance comes from the planner's one random stream, so an added or removed draw
 * shifts what is drawn after it.
 */
#include "content/city/planning/planner.h"

#include <utility>

#include <fmt/format.h>

namespace content::city {

using namespace engine;
using namespace palette;

namespace {

/// Thick enough not to flicker from afar.
constexpr float kCoatThickness = 0.02f;
constexpr Vec2 kParkingBay{3.f, 5.6f};

void CutPatches(std::vector<Patch>& patches, const Rect& hole) {
    // Emptied into a temporary first, so that the loop can add to the same list it is rebuilding.
    // Leftover pieces keep the page and tint of the patch they came from.
    for (const Patch& patch : std::exchange(patches, {})) {
        if (!patch.plan.Overlaps(hole)) {
            patches.push_back(patch);
            continue;
        }
        for (const Rect& piece : Subtract(patch.plan, hole)) patches.push_back({piece, patch.page, patch.tint});
    }
}

/// In the corners, which leaves the middle and the middle of each edge free.
void ClutterRoof(Planner& planner, const Building& building) {
    const Building::Tier& roof = building.tiers.back();
    std::vector<Prop> things{Prop::StairHut, Prop::AirConditioner, Prop::Aerial, Prop::WaterTank, Prop::Skylight};
    if (building.use == Building::Use::Offices)
        things = {Prop::StairHut, Prop::AirConditioner, Prop::AirConditioner, Prop::Aerial};
    if (building.use == Building::Use::Warehouse)
        things = {Prop::Skylight, Prop::Skylight, Prop::Skylight, Prop::AirConditioner};

    constexpr float kMargin = 3.8f;
    const Vec2 reach = roof.plan.Size() * 0.5f - kMargin;
    // A roof whose longer side is under 15.2 stays bare: 15.2 / 2 - 3.8 is just 3.8.
    if (std::max(reach.x, reach.y) < kMargin) return;
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}}) {
        const auto thing = things.begin() + planner.random.Range(0, static_cast<int>(things.size()));
        if (planner.random.Chance(0.75f)) {
            planner.Put(*thing, roof.plan.Center() + corner * reach, corner.y > 0.f ? 180.f : 0.f, roof.top);
        }
        // Taken out even when chance left the corner empty, and after Put has read it. Four
        // corners use up four things, so a list needs at least four.
        things.erase(thing);
    }
}

}  // namespace

void Planner::Cover(const Rect& plan, Page page, Color tint) {
    CutPatches(layout.patches, plan);
    layout.patches.push_back({plan, page, tint});
}

// Coat 1 lies 0.02 above the ground and coat 2 lies 0.04 above it. Flats that overlap need
// different coats, or they share one plane.
void Planner::Lay(Model flat, Vec2 at, int coat) {
    layout.fixtures.push_back(
        {"Paint", flat.At(AtHeight(at, kGroundLevel + kCoatThickness * static_cast<float>(coat)))});
}

void Planner::PaintLine(const Rect& plan, Color color) {
    Lay(Panel(plan.Size()).Turned(-90.f, 0.f, 0.f).Paint(color), plan.Center());
}

// Callers tint the prop or read its pose through the reference at once, before another prop is
// added and may move the list.
PlacedProp& Planner::Put(Prop prop, Vec2 at, float yaw, float height) {
    return layout.props.emplace_back(PlacedProp{prop, {AtHeight(at, height), Euler(0.f, yaw, 0.f)}});
}

void Planner::Plant(Prop plant, Vec2 at, float height) {
    PlacedProp& placed = Put(plant, at, random.Range(0.f, 360.f), height);
    // Leaving here also draws one number instead of five, so changing a plant from small to large
    // alters what follows in the stream.
    if (DesignOf(plant).distant.IsEmpty()) return;  // small props are all alike, to share one draw call
    placed.pose.scale = Vec3{random.Range(0.85f, 1.2f)};
    placed.tint = {random.Range(0.86f, 1.f), random.Range(0.92f, 1.f), random.Range(0.85f, 1.f)};
}

void Planner::Wall(const Rect& plan, float height, Page page, Color color) {
    const Solid solid = Solid::Over(plan, kGroundLevel, kGroundLevel + height);
    layout.fixtures.push_back(
        {"Wall", solid.Shape().Without(kDown).Paint(color).Textured(page, 3.f).Occluded(height, 0.3f), {solid}});
}

void Planner::Hedge(const Rect& plan, float height) {
    Wall(plan, height, Page::Foliage, kLeaf);
    // Relies on Wall having added exactly one fixture, as the last in the list.
    layout.fixtures.back().name = "Hedge";
    layout.fixtures.back().isSeeThrough = true;
}

void Planner::Fence(Vec2 from, Vec2 to) {
    constexpr float kHeight = 0.9f;
    const float length = Distance(from, to);
    // The spacing is stretched so that whole pickets fill the run. A length of 10 gives 27.8, so
    // 28 pickets about 0.357 apart.
    const int count = RoundToInt(length / 0.36f);
    const Pose pose{AtHeight(from), LookRotation(AtHeight(to - from, 0.f))};
    Model rails = Polygon({{0.f, 0.2f, 0.f}, {0.f, 0.3f, 0.f}, {0.f, 0.3f, length}, {0.f, 0.2f, length}})
                      .Repeated(2, kUp * 0.38f);
    Model pickets =
        Polygon(
            {{0.01f, 0.f, 0.f}, {0.01f, 0.8f, 0.f}, {0.01f, 0.95f, 0.09f}, {0.01f, 0.8f, 0.18f}, {0.01f, 0.f, 0.18f}})
            .Repeated(count, kForward * length / static_cast<float>(count));
    // The solid is a box along the axes around both ends. It fits a fence that runs along an axis;
    // a slanting one would block the whole rectangle between its ends.
    layout.fixtures.push_back(
        {.name = "Fence",
         .model = rails.TwoSided().Placed(pose).Paint(kChalk).Glow(0.2f),
         .solids = {Solid::Over(Between(from, to).Grown(0.15f), kGroundLevel, kGroundLevel + kHeight)},
         .detail = pickets.TwoSided().Placed(pose).Paint(kChalk).Glow(0.2f),
         .isSeeThrough = true});
}

float Planner::Mound(Vec2 center, Vec2 topSize, float yaw, float height) {
    // The slope is added on both sides of the top: a mound 1 high with a top 4 wide has a foot 4 +
    // 2 * 3.6 = 11.2 wide.
    const float slope = height * 3.6f;
    const Vec2 foot = topSize + 2.f * slope;
    const Solid mound{AtHeight(center, kGroundLevel + height * 0.5f),
                      {foot.x, height, foot.y},
                      Euler(0.f, yaw, 0.f),
                      slope,
                      slope * 0.585f};
    const Model lawn =
        mound.Shape().Without(kDown).Graded(kWhite.Shaded(0.92f), Color::Hex(0xFFFFE8)).Textured(Page::Grass, 12.f);
    layout.fixtures.push_back({"Mound", lawn, {mound}, true});
    return kGroundLevel + height;
}

void Planner::Containers(Vec2 at, float yaw, int highest) {
    constexpr Color kPaints[] = {kRed, kTeal, kMustard, kBlue, kChalk, kOrange, kRust, kLeaf};
    const int count = random.Range(1, highest + 1);
    for (int i = 0; i < count; ++i) {
        Put(Prop::Container, at, yaw, kGroundLevel + kContainerSize.y * static_cast<float>(i)).tint =
            random.Pick(kPaints);
    }
}

void Planner::ParkingBays(Vec2 first, int count, Side nose) {
    // One more line than there are bays. With `first` at x = 0 and two bays, cars stand at 0 and 3
    // and lines lie at -1.5, 1.5 and 4.5; the last pass just closes the row.
    for (int i = 0; i <= count; ++i) {
        const Vec2 bay = first + Vec2{kParkingBay.x * static_cast<float>(i), 0.f};
        PaintLine(Rect::Around(bay - Vec2{kParkingBay.x * 0.5f, 0.f}, {0.14f, kParkingBay.y}));
        if (i < count) layout.parking.push_back({"Parking bay", AtHeight(bay), YawOf(nose)});
    }
}

void Planner::Metro(std::string name, Vec2 at, Side exit) {
    const Pose pose = Put(Prop::MetroEntrance, at, YawOf(exit)).pose;
    // Turning the pose leaves tiny errors in the coordinates, which rounding to hundredths removes
    // from the edges of the hole.
    const auto corner = [&](Vec2 local) { return glm::round(OnPlan(pose.Apply(AtHeight(local))) * 100.f) / 100.f; };
    layout.stairwells.push_back(Between(corner(kMetroStairwell.min), corner(kMetroStairwell.max)));
    // Nothing is laid in its place, so the stairs stay open. A later Cover across this spot would
    // close the hole again.
    CutPatches(layout.patches, layout.stairwells.back());
    Name(std::move(name), at + Towards(exit) * 2.5f, YawOf(exit));
    // Takes the place that Name has just added, so nothing may be named in between.
    layout.stations.push_back({layout.places.back(), pose.Apply(kMetroLanding)});
}

void Planner::Name(std::string name, Vec2 at, float yaw, float height) {
    layout.places.push_back({std::move(name), AtHeight(at, height), yaw});
}

void Planner::Build(Building building) {
    constexpr Color kRoofings[] = {kStone, kConcrete, Color::Hex(0x7D8794), Color::Hex(0xA8917E), Color::Hex(0x8A9A90)};
    constexpr Color kTiles[] = {kTerracotta, kBrick, kSlate, Color::Hex(0x5F8580)};
    // The number is the building's index in the layout. Named buildings count too, so the numbers
    // can skip.
    if (building.name.empty()) building.name = fmt::format("Building {}", layout.buildings.size());
    if (building.use == Building::Use::Home) {
        building.roofColor = random.Pick(kTiles);
    } else {
        building.roofColor = random.Pick(kRoofings);
        ClutterRoof(*this, building);
    }
    // The hole stops 0.5 inside the walls, so the ground runs a little way under them and shows no
    // gap at their foot. This has to read the tiers before the building is moved away.
    CutPatches(layout.patches, building.tiers.front().plan.Grown(-0.5f));
    layout.buildings.push_back(std::move(building));
}

Rect Between(Vec2 corner, Vec2 opposite) {
    // Sorts each axis by itself, so the corners may come in either order.
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Model Disc(float radius, int sides) {
    std::vector<Vec3> points;
    for (const Vec2& point : outline::Circle(sides)) points.push_back(Vec3{-point.x, 0.f, point.y} * 2.f * radius);
    return Polygon(points);
}

std::vector<Side> FrontsOf(const Rect& plan, const Rect& lot) {
    std::vector<Side> fronts;
    for (const Side side : {Side::South, Side::North, Side::West, Side::East}) {
        // Tests a point 1 beyond the middle of the side. With the lot ending at x = 50, a plan
        // ending at 49.5 reaches 50.5 and has an east front; one ending at 48 reaches 49 and has
        // none.
        if (!lot.Contains(plan.Center() + Towards(side) * (plan.Size() * 0.5f + 1.f))) fronts.push_back(side);
    }
    return fronts;
}

}  // namespace content::city
