// The harbour, the airfield and the rest of the coast.

#include "content/city/planning/planner.h"

namespace content::city {

using namespace engine;
using namespace palette;

namespace {

// With the town's kerb at 307, the promenade ends at 325. That is the `edge` the coast is built
// from, negative in the west and south.
constexpr float kPromenadeWidth = 18.f;
// The z of the line where the quay meets the water. What stands on the quay or lies alongside is
// mostly placed from it.
constexpr float kQuayEdge = -365.f;
constexpr Color kHutPaints[] = {Color::Hex(0xF07868), kChalk, Color::Hex(0x5CC0C0), kCabYellow, kPowderBlue};

// Open at the front and at the opposite side. About three sheds in ten get the freight sign, three
// the port sign and four none.
void BuildShed(Planner& planner, const Rect& plan, Side front) {
    constexpr Color kPaints[] = {kPowderBlue, kMint, kTerracotta, kChalk, Color::Hex(0x7FA9AE), Color::Hex(0xE0C070)};
    Building shed{.use = Building::Use::Warehouse,
                  .finish = {Page::Shed, planner.random.Pick(kPaints), kSlate},
                  .tiers = {{plan, planner.random.Chance(0.5f) ? 9.f : 11.f}},
                  .fronts = {front, Turned(front, 2)}};
    if (planner.random.Chance(0.6f)) shed.sign = planner.random.Chance(0.5f) ? Sign::Freight : Sign::Port;
    planner.Build(shed);
}

void Litter(Planner& planner, Vec2 at) {
    planner.Put(Prop::Crate, at, planner.random.Range(-12.f, 12.f));
    planner.Put(Prop::Crate, at + Vec2{1.5f, 0.2f}, planner.random.Range(-12.f, 12.f));
    // Stands 0.9 up, across the gap between the two crates below, so the three offsets belong
    // together.
    planner.Put(Prop::Crate, at + Vec2{0.7f, 0.1f}, planner.random.Range(0.f, 90.f), kGroundLevel + 0.9f);
    planner.Put(Prop::Barrel, at + Vec2{3.f, -0.3f});
    planner.Put(Prop::Barrel, at + Vec2{3.6f, 0.3f});
}

/// Rows of three stacks side by side, lying east and west, with lanes between them.
void StackContainers(Planner& planner, const Rect& area, int highest) {
    // A group starts only if it fits. An area 65 by 27 holds two rows, at 1.5 and 17.5, of four
    // groups each, at 4.5, 18.5, 32.5 and 46.5. The next would end at 65, and the test asks for
    // less.
    for (float z = area.min.y + 1.5f; z + 7.f < area.max.y; z += 16.f) {
        for (float x = area.min.x + 4.5f; x + 4.5f < area.max.x; x += 14.f) {
            for (const float row : {0.f, 2.6f, 5.2f}) {
                // Gaps come from here, since Containers itself puts down at least one.
                if (planner.random.Chance(0.72f))
                    planner.Containers({x + planner.random.Range(-0.4f, 0.4f), z + row * 1.04f}, 90.f, highest);
            }
        }
    }
}

// Later land cuts the surface of earlier land, but both stay on the list of shores. Lay the wide
// strips first and the special areas after them.
void AddShore(Planner& planner, District district, const Rect& land, Page surface, Color tint = kWhite) {
    planner.layout.shores.push_back({district, land});
    planner.Cover(land, surface, tint);
}

/// A way out of the water that begins at the edge of a quay.
void AddSlipway(Planner& planner, std::string name, Vec2 top, Side seaward) {
    constexpr float kLength = 40.f;
    // Starts 0.4 back from the edge, so that no gap opens between the quay and the ramp.
    const Solid ramp = Solid::Ramp(AtHeight(top - Towards(seaward) * 0.4f),
                                   AtHeight(top + Towards(seaward) * kLength, kSeabedLevel), 8.f, 9.f);
    planner.layout.fixtures.push_back(
        {"Slipway", ramp.Shape().Graded(kIron, kWhite).Textured(Page::Slabs, 8.f), {ramp}, true});
    planner.Name(std::move(name), top - Towards(seaward) * 4.f, YawOf(Turned(seaward, 2)));
    // The port is a copy of the place just named, 4 inland of the edge and facing away from the
    // water.
    planner.layout.ports.push_back(planner.layout.places.back());
}

/// Level ground that slopes down to the seabed on all sides. Banks overlap, so each lies a little lower than the last.
void AddBank(Planner& planner, Vec2 center, Vec2 flatSize, float yaw, float top, float slopeWidth = 48.f) {
    const Vec2 foot = flatSize + 2.f * slopeWidth;
    // Centred halfway between the top and the seabed, so the body reaches exactly from one to the
    // other. `top` has to lie above kWetLine, or the dry band has no height.
    const Solid bank{AtHeight(center, (top + kSeabedLevel) * 0.5f),
                     {foot.x, top - kSeabedLevel, foot.y},
                     Euler(0.f, yaw, 0.f),
                     slopeWidth,
                     slopeWidth * 0.585f};
    // The bank is drawn in slices by height, each with its own surface, while the solid stays in
    // one piece.
    const auto band = [&](float low, float high) { return bank.Between(low, high).Shape().Without(kDown); };
    constexpr float kWetLine = kSeaLevel + 1.6f;
    constexpr float kSurfLine = kSeaLevel + 0.8f;
    // Slicing leaves a level face on top of each lower band, hidden under the next one. These are
    // removed; the uppermost band keeps its top, which is the ground to walk on.
    const auto isLevel = [](Vec3, Vec3 normal) { return normal.y > 0.999f; };
    const auto alongShore = [&](Vec3 point, Vec3 normal) {
        // The first coordinate follows the shoreline, one page to 16 units; the second rises from
        // 0.03 at sea level to 0.9 at the surf line. A level face has no such direction, as its
        // normal is parallel to up, so level faces must be gone before this runs.
        return Vec2{Dot(point, Normalized(Cross(normal, kUp))) / 16.f,
                    Lerp(0.03f, 0.9f, InverseLerp(kSeaLevel, kSurfLine, point.y))};
    };
    const Model sand{
        Model{band(kWetLine, top), band(kSurfLine, kWetLine).WithoutWhere(isLevel).Graded(kConcrete, kWhite)}
            .Smooth()
            .Textured(Page::Sand, 8.f),
        band(kSeaLevel, kSurfLine).WithoutWhere(isLevel).Textured(Page::Surf, alongShore),
        band(kSeabedLevel, kSeaLevel).WithoutWhere(isLevel).Paint(kSea)};
    planner.layout.fixtures.push_back({"Beach", sand, {bank}, true});
}

void PlanBeach(Planner& planner, float edge) {
    // `edge` is the western edge of the promenade and negative, so `-edge` further down is the
    // northern one. The tops drop by 0.05 from bank to bank, and what is put on a bank has to use
    // the same height.
    AddBank(planner, {edge - 4.f, -170.f}, {36.f, 230.f}, 5.f, kRoadLevel);
    AddBank(planner, {edge - 8.f, 40.f}, {50.f, 190.f}, -7.f, kRoadLevel - 0.05f);
    AddBank(planner, {edge - 6.f, 235.f}, {46.f, 170.f}, 9.f, kRoadLevel - 0.1f);
    AddBank(planner, {-235.f, -edge + 4.f}, {190.f, 36.f}, -5.f, kRoadLevel - 0.15f);
    planner.Name("Beach", {edge - 10.f, 10.f}, 270.f, kRoadLevel - 0.05f);
    // Same spot as the place above but turned inland, for those who come ashore.
    planner.layout.ports.push_back({"Beach", planner.layout.places.back().position, YawOf(Side::East)});

    for (int i = 0; i < 10; ++i) {
        planner.Put(Prop::BeachHut, {edge - 3.f, -150.f + 5.f * static_cast<float>(i)}, 270.f, kRoadLevel).tint =
            kHutPaints[i % 5];
    }
    // The step is drawn in the loop header, so it is taken even when the body is skipped.
    for (float z = -270.f; z < 300.f; z += planner.random.Range(7.f, 15.f)) {
        // Keeps the palms and sunshades of this row off the place named Beach, at z = 10.
        if (std::abs(z - 10.f) < 6.f) continue;
        const Vec2 at{edge - planner.random.Range(6.f, 13.f), z};
        planner.Plant(planner.random.Chance(0.5f) ? Prop::Palm : Prop::Sunshade, at, kRoadLevel - 0.05f);
        // A second row nearer the water, along part of the beach.
        if (z > -240.f && z < 100.f)
            planner.Plant(Prop::Sunshade, {edge - planner.random.Range(15.f, 19.f), z + 4.f}, kRoadLevel - 0.05f);
    }
    for (const float z : {-215.f, -40.f, 90.f}) planner.Put(Prop::Lookout, {edge - 20.f, z}, 270.f, kRoadLevel - 0.05f);
    // These stand on the fourth bank, along the north coast, hence the lower height.
    for (float x = -300.f; x < -150.f; x += planner.random.Range(10.f, 20.f)) {
        planner.Plant(Prop::Palm, {x, -edge + planner.random.Range(3.f, 10.f)}, kRoadLevel - 0.15f);
    }
}

/// Rocks with a few palms, to swim or fly out to.
void PlanIslet(Planner& planner, std::string name, Vec2 center, float yaw) {
    constexpr float kTop = -0.5f;
    // A flat of 16 by 10 with slopes of 28 makes a foot of 72 by 66.
    AddBank(planner, center, {16.f, 10.f}, yaw, kTop, 28.f);
    planner.Name(std::move(name), center, yaw, kTop);
    for (const Vec2& offset : {Vec2{-5.f, 2.f}, Vec2{4.f, 3.f}, Vec2{6.f, -2.f}}) {
        // Offsets are turned with the bank, so the palms stay on its flat top whatever the yaw.
        const Vec2 turned = OnPlan(Euler(0.f, yaw, 0.f) * AtHeight(offset));
        planner.Plant(Prop::Palm, center + turned, kTop);
        // The same direction but 2.3 times as far, which puts the rocks on the slopes: an offset
        // of -5 becomes -11.5, past the flat's half width of 8.
        planner.Plant(Prop::Rock, center + turned * 2.3f, kSeaLevel + 0.5f);
        // Plant returns nothing, so the rock is fetched as the last prop. Multiplying keeps any
        // variation in size that Plant gave it.
        planner.layout.props.back().pose.scale *= 2.6f;
    }
}

void PlanOpenSea(Planner& planner) {
    PlanIslet(planner, "East Islet", {415.f, 130.f}, 70.f);
    PlanIslet(planner, "South Islet", {-375.f, -400.f}, 30.f);
    for (const Vec2& at :
         {Vec2{-415.f, -140.f}, Vec2{-430.f, -60.f}, Vec2{-425.f, 150.f}, Vec2{-120.f, -420.f}, Vec2{-10.f, -435.f},
          Vec2{260.f, -430.f}, Vec2{390.f, -120.f}, Vec2{380.f, 50.f}, Vec2{-230.f, 420.f}}) {
        planner.Put(Prop::Boat, at, planner.random.Range(0.f, 360.f), kSeaLevel);
    }
    // They show where the world ends.
    for (const Side side : kSides) {
        // The far corner is left out, because the row of the next side starts there. The buoys
        // float 1 inside the boundary.
        for (float along = -kBoundary; along < kBoundary; along += kBoundary / 12.f) {
            planner.Put(Prop::Buoy, Towards(side) * (kBoundary - 1.f) + Towards(Turned(side, 1)) * along, 0.f,
                        kSeaLevel);
        }
    }
}

void PlanPleasurePier(Planner& planner, float edge) {
    // Reaches 4 inland of the edge, so the planks join the promenade. AddShore cuts the paving
    // away beneath them.
    const Rect pier{{-275.f, edge - 62.f}, {-215.f, edge + 4.f}};
    AddShore(planner, District::Seafront, pier, Page::Planks, Color::Hex(0xC4A582));
    planner.Put(Prop::BigWheel, {pier.Center().x, pier.min.y + 12.f});
    planner.Name("Pier", {pier.Center().x, edge - 4.f}, 180.f);
    planner.Put(Prop::Bandstand, {pier.Center().x, edge - 24.f}).tint = Color::Hex(0xFFE0E8);
    const Rect rail = pier.Grown(-0.4f);
    // Rails close the seaward end and both sides; the landward end stays open as the way in. The
    // corners are given west to east and south to north, as Fence needs.
    planner.Fence(rail.min, {rail.max.x, rail.min.y});
    for (const float x : {rail.min.x, rail.max.x}) planner.Fence({x, rail.min.y}, {x, edge});
    for (const float side : {-1.f, 1.f}) {
        const float x = pier.Center().x + side * 26.f;
        // -90 times the side turns the kiosks and huts of both rows towards the middle of the
        // pier.
        planner.Put(Prop::Kiosk, {x, edge - 12.f}, -90.f * side);
        for (const float z : {-20.f, -28.f, -36.f}) {
            planner.Put(Prop::BeachHut, {x, edge + z}, -90.f * side).tint = planner.random.Pick(kHutPaints);
            // The yaw is just a way to vary the parasols without a draw: -180, -252 and -324.
            planner.Put(Prop::Parasol, {x - side * 7.f, edge + z - 3.f}, z * 9.f);
        }
        for (const float z : {-5.f, -26.f, -47.f}) planner.Put(Prop::ParkLamp, {x - side * 12.f, edge + z});
    }
    // Five berths, at x = -195, -182, -169, -156 and -143, between the pier and the slipway, each
    // with its mooring on the promenade.
    for (float x = -195.f; x < -135.f; x += 13.f) {
        planner.Put(Prop::Boat, {x, edge - planner.random.Range(8.f, 22.f)}, planner.random.Range(150.f, 210.f),
                    kSeaLevel);
        planner.Put(Prop::Mooring, {x, edge + 0.8f});
    }
    AddSlipway(planner, "Marina", {-124.f, edge}, Side::South);
}

void PlanQuay(Planner& planner, const Rect& town) {
    // Runs from x = -110 to the outer edge of the eastern promenade, and from the sidewalk out to
    // the water. It replaces the promenade there, so PlanCoast lays that first.
    const Rect quay{{-110.f, kQuayEdge}, {town.max.x + kPromenadeWidth, town.min.y - kSidewalkWidth}};
    AddShore(planner, District::Harbour, quay, Page::Slabs);
    planner.PaintLine({quay.min + Vec2{0.f, 1.6f}, {quay.max.x, kQuayEdge + 1.9f}}, kMustard);
    for (float x = quay.min.x + 6.f; x < 300.f; x += 18.f) planner.Put(Prop::Mooring, {x, kQuayEdge + 0.8f});

    // Lies 11 out from the quay, while the place named Ship is 6 above the sea, up on the vessel.
    planner.Put(Prop::Ship, {150.f, kQuayEdge - 11.f}, 270.f, kSeaLevel);
    planner.Name("Ship", {120.f, kQuayEdge - 11.f}, 90.f, kSeaLevel + 6.f);
    // The cranes stand 11 in from the edge, halfway between the two rails painted below at 5 and
    // 17. Move them together.
    for (const float x : {30.f, 132.f, 166.f}) planner.Put(Prop::Crane, {x, kQuayEdge + 11.f}, 180.f);
    StackContainers(planner, {{60.f, -343.f}, {125.f, -316.f}}, 3);
    StackContainers(planner, {{150.f, -343.f}, {290.f, -316.f}}, 2);
    // The sheds leave x from -58 to -32 open, which is the way to the West Slipway at -41.
    BuildShed(planner, {{-100.f, -343.f}, {-58.f, -320.f}}, Side::South);
    BuildShed(planner, {{-32.f, -343.f}, {10.f, -320.f}}, Side::South);
    // In a strip 2.5 in front of the sheds and stacks, which begin at z = -343.
    for (const float x : {-75.f, -12.f, 52.f, 78.f, 108.f, 205.f}) Litter(planner, {x, -345.5f});
    for (const float z : {5.f, 17.f})
        planner.PaintLine({{0.f, kQuayEdge + z - 0.15f}, {200.f, kQuayEdge + z + 0.15f}}, kIron);
    for (float x = -90.f; x < 300.f; x += 47.f) planner.Put(Prop::StreetLamp, {x, kQuayEdge + 3.f});
    for (const float x : {96.f, 99.f, 102.f}) planner.Put(Prop::TrafficCone, {x, kQuayEdge + 6.f});
    // With a highest of 1 this is a single container, and chance decides just its paint.
    planner.Containers({148.f, kQuayEdge + 12.f}, 84.f, 1);
    planner.Name("Quay", {85.f, kQuayEdge + 9.f}, 100.f);
    AddSlipway(planner, "West Slipway", {-41.f, kQuayEdge}, Side::South);
    AddSlipway(planner, "East Slipway", {247.f, kQuayEdge}, Side::South);

    // Overlaps the quay by 4 so that the two join, and must follow it, as the later surface wins.
    const Rect mole{{quay.max.x - 14.f, -425.f}, {quay.max.x, kQuayEdge + 4.f}};
    AddShore(planner, District::Harbour, mole, Page::Flagstones);
    planner.Put(Prop::Lighthouse, {mole.Center().x, mole.min.y + 7.f});
    planner.Name("Lighthouse", mole.Center(), 180.f);
}

void PlanAirfield(Planner& planner, const Rect& town) {
    // From the sidewalk in the north out to z = 400. This too replaces the promenade laid before
    // it.
    const Rect field{{-130.f, town.max.y + kSidewalkWidth}, {town.max.x + kPromenadeWidth, 400.f}};
    AddShore(planner, District::Airfield, field, Page::Grass);
    const Rect runway{{field.min.x + 12.f, 364.f}, {field.max.x - 12.f, 390.f}};
    planner.Cover(runway, Page::Asphalt);
    // Dashes 11 long every 22, so the gaps are as long as the dashes. They begin at 36 from the
    // end, clear of the bars, which reach 17 in.
    for (float x = runway.min.x + 36.f; x < runway.max.x - 30.f; x += 22.f) {
        planner.PaintLine(Rect::Around({x, runway.Center().y}, {11.f, 0.7f}));
    }
    // Eight bars at each end, from z = 366.5 to 387.5.
    for (float z = runway.min.y + 2.5f; z < runway.max.y; z += 3.f) {
        for (const float x : {runway.min.x + 10.f, runway.max.x - 10.f})
            planner.PaintLine(Rect::Around({x, z}, {14.f, 1.4f}));
    }

    // Ends exactly where the runway begins. Reaching further would cut away the asphalt, as this
    // is covered later.
    planner.Cover({{25.f, field.min.y}, {235.f, runway.min.y}}, Page::Slabs);
    planner.Put(Prop::ControlTower, {68.f, 324.f});
    for (const float x : {100.f, 170.f, 204.f}) planner.Put(Prop::Hangar, {x, 327.f});
    planner.Put(Prop::Plane, {104.f, 351.f}, -25.f);
    planner.Put(Prop::Plane, {200.f, 350.f}, 20.f);
    planner.PaintLine({{55.f, 357.f}, {230.f, 357.3f}}, kCabYellow);
    // These lead from the hangars, at the same three x, to the line along the apron.
    for (const float x : {100.f, 170.f, 204.f}) planner.PaintLine({{x - 0.15f, 340.f}, {x + 0.15f, 357.f}}, kCabYellow);
    // The second start allows for the line's own width of 0.3, so both lines lie 0.4 in from the
    // edge of the asphalt.
    for (const float z : {runway.min.y + 0.4f, runway.max.y - 0.7f})
        planner.PaintLine({{runway.min.x, z}, {runway.max.x, z + 0.3f}});
    for (float x = 60.f; x < 90.f; x += 5.f) planner.Put(Prop::TrafficCone, {x, 361.f});
    for (const float x : {252.f, 268.f}) planner.Put(Prop::FuelTank, {x, 328.f});
    // Trees stop short of x = 20, before the slabs begin at 25.
    for (float x = field.min.x + 6.f; x < 20.f; x += planner.random.Range(5.f, 10.f)) {
        planner.Plant(planner.random.Chance(0.6f) ? Prop::Pine : Prop::Tree, {x, planner.random.Range(317.f, 340.f)});
    }
    planner.Put(Prop::Windsock, {15.f, 356.f}, 60.f);
    Litter(planner, {118.f, 335.f});
    planner.Lay(Panel({15.f, 15.f}).Showing(Page::Helipad).Turned(-90.f, 0.f, 0.f), {42.f, 345.f});
    planner.Name("Helipad", {42.f, 345.f}, 0.f);
    planner.Name("Airfield", {138.f, 345.f}, 0.f);
    planner.Name("Runway", {runway.min.x + 25.f, runway.Center().y}, 90.f);
    // The two hedges leave x from 20 to 240 open, so the slabs can be reached from the street.
    planner.Hedge({{field.min.x, field.min.y}, {20.f, field.min.y + 1.f}}, 1.2f);
    planner.Hedge({{240.f, field.min.y}, {field.max.x, field.min.y + 1.f}}, 1.2f);
    AddSlipway(planner, "North Slipway", {field.min.x, 380.f}, Side::West);
}

void PlanEastCoast(Planner& planner, float edge) {
    AddSlipway(planner, "Seawall Slipway", {edge, 0.f}, Side::East);
    planner.Name("Seawall", {edge - 6.f, 60.f}, 0.f);
    // Builds the southern half and then the northern one as its mirror image. Between sorts the
    // corners, so a negative side needs no special case.
    for (const float side : {-1.f, 1.f}) {
        // Four lengths of wall, starting at 5, 80, 155 and 230. Each is 70 long, which leaves gaps
        // of 5 between them and one of 10 at z = 0 for the slipway.
        for (float z = 5.f; z < 300.f; z += 75.f) {
            planner.Wall(Between({edge - 0.6f, side * z}, {edge, side * (z + 70.f)}), 0.9f, Page::Masonry, kSand);
            for (const float along : {15.f, 45.f}) {
                planner.Put(Prop::Bench, {edge - 2.5f, side * (z + along)}, 90.f);
                planner.Put(Prop::Planter, {edge - 2.5f, side * (z + along + 3.f)});
            }
        }
        // Rocks start at 20 and so keep away from the foot of the slipway.
        for (float z = 20.f; z < 400.f; z += planner.random.Range(12.f, 40.f)) {
            planner.Plant(Prop::Rock, {edge + planner.random.Range(1.f, 6.f), side * z}, kSeaLevel - 0.6f);
            // Enlarges the rock Plant has just added, on top of any size it was given there.
            planner.layout.props.back().pose.scale *= planner.random.Range(1.6f, 2.8f);
        }
    }
}

}  // namespace

void PlanWarehouses(Planner& planner, const Rect& lot) {
    // The ground goes down before the sheds, because Build cuts their plans out of it.
    planner.Cover(lot, Page::Slabs);
    // Stops 16 short of the eastern edge, which leaves room for the three stacks of containers
    // placed below.
    BuildShed(planner, {lot.min + Vec2{0.f, 3.f}, {lot.max.x - 16.f, lot.min.y + 24.f}}, Side::South);
    // Starts 24 in from the west. The flats in that corner are 18 wide, so a passage of 6 remains.
    BuildShed(planner, {{lot.min.x + 24.f, lot.max.y - 24.f}, lot.max - Vec2{0.f, 3.f}}, Side::North);
    planner.Build({.use = Building::Use::Flats,
                   .finish = {Page::Loft, kWhite, kSand},
                   .tiers = {{{{lot.min.x, lot.max.y - 22.f}, {lot.min.x + 18.f, lot.max.y}}, HeightOf(3)}},
                   .fronts = {Side::North, Side::West}});
    for (const float x : {3.f, 6.f, 11.f}) planner.Containers({lot.max.x - x, lot.min.y + 9.f}, 0.f, 2);
    Litter(planner, lot.min + Vec2{4.f, 26.f});
    Litter(planner, lot.max - Vec2{9.f, 26.f});
}

void PlanFreightYard(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Slabs);
    const Rect forecourt{{lot.min.x, lot.max.y - 24.f}, {lot.min.x + 20.f, lot.max.y}};
    // Must come before Metro, which cuts its stairwell out of the ground. Covering the forecourt
    // afterwards would close it.
    planner.Cover(forecourt, Page::Flagstones);
    planner.Metro("Harbour Station", forecourt.max - Vec2{10.f, 6.f}, Side::North);
    BuildShed(planner, {lot.min + Vec2{0.f, 2.f}, lot.min + Vec2{42.f, 28.f}}, Side::North);
    // Takes the eastern 62 of the lot, enough for four groups to a row, at 4.5, 18.5, 32.5 and
    // 46.5.
    StackContainers(planner, {{lot.max.x - 62.f, lot.min.y + 2.f}, lot.max}, 3);
    const Vec2 open = lot.Center() - Vec2{8.f, 0.f};
    planner.Name("Freight Yard", open, 90.f);
    // Ten bays, 3 wide each: the first car stands 36 west of the open middle and the last 9 west
    // of it.
    planner.ParkingBays({open.x - 36.f, lot.max.y - 5.f}, 10, Side::North);
    Litter(planner, open - Vec2{20.f, 18.f});
    // Five barriers along the southern edge, from -16 to 16 around the open middle.
    for (float x = -16.f; x < 20.f; x += 8.f) planner.Put(Prop::Barrier, {open.x + x, lot.min.y + 1.f});
}

void PlanTankFarm(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Slabs);
    for (const float x : {10.f, 27.f}) {
        for (const float z : {10.f, 27.f}) planner.Put(Prop::FuelTank, lot.min + Vec2{x, z}, 180.f);
    }
    // Its use is Flats, so it gets the ordinary rooftop things rather than those of a warehouse.
    planner.Build({.name = "Power Station",
                   .use = Building::Use::Flats,
                   .finish = {Page::Loft, kWhite, kIron},
                   .tiers = {{{{lot.min.x, lot.max.y - 24.f}, lot.max}, HeightOf(3)}},
                   .fronts = {Side::North}});
    for (const float z : {12.f, 28.f}) planner.Put(Prop::Smokestack, {lot.max.x - 8.f, lot.min.y + z});
    planner.Name("Tank Farm", lot.min + Vec2{41.f, 19.f}, 270.f);
}

// `town` has to be a square around the origin, as the sides are all worked out from its maximum.
void PlanCoast(Planner& planner, const Rect& town) {
    const Rect island = town.Grown(kPromenadeWidth);
    const Rect sidewalk = town.Grown(kSidewalkWidth);
    for (const Side side : kSides) {
        const Vec2 length = Towards(Turned(side, 1)) * island.max.x;
        // Each strip runs the full length of the island, from 307 to 325 outwards, so neighbours
        // meet twice in the corners. Cover cuts the earlier one there.
        const Rect strip = Between(Towards(side) * town.max.x - length, Towards(side) * island.max.x + length);
        AddShore(planner, District::Seafront, strip, Page::Flagstones);
    }
    // Paves the ring between the town and the sidewalk's outer edge and leaves the town itself
    // alone. It comes before the quay and the airfield, which start at that outer edge.
    for (const Rect& piece : Subtract(sidewalk, town)) planner.Cover(piece, Page::Paving);
    PlanQuay(planner, town);
    PlanAirfield(planner, town);
    PlanPleasurePier(planner, island.min.y);
    PlanBeach(planner, island.min.x);
    PlanEastCoast(planner, island.max.x);
    PlanOpenSea(planner);
}

}  // namespace content::city
