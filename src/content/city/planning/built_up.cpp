// The brick blocks, the civic buildings and the towers.

#include "content/city/planning/planner.h"

namespace content::city {

using namespace engine;
using namespace palette;
using Use = Building::Use;

namespace {

// Several rows share a facade. TownHouse redraws until the facade differs from the last
// building's, so the table needs at least two different facades or that loop would not end.
constexpr Building::Finish kTownFinishes[] = {
    {Page::RedBrick, kWhite, kChalk},
    {Page::RedBrick, Color::Hex(0xFFEBD8), kSand},
    {Page::RedBrick, Color::Hex(0xD8CCD4), kSlate},
    {Page::BrownBrick, kWhite, kSand},
    {Page::Loft, kWhite, kIron},
    {Page::Stucco, Color::Hex(0xF2CE84), kChalk},
    {Page::Stucco, kMint, kChalk},
    {Page::Stucco, kPowderBlue, kChalk},
    {Page::Shutters, kRose, kChalk},
    {Page::Shutters, kSand, kBrick},
    {Page::Ashlar, kSand, kChalk},
};

constexpr Building::Finish kTowerFinishes[] = {
    {Page::BlueGlass, kWhite, kChrome},
    {Page::GreenGlass, kWhite, kChalk},
    {Page::Piers, Color::Hex(0xF4E4C8), kChalk},
    {Page::DarkGlass, kWhite, kIron},
    {Page::Ribbons, kChalk, kSlate},
    {Page::BlueGlass, kWhite, kNavy},
    {Page::GreenGlass, Color::Hex(0xD8F0FF), kSlate},
    {Page::Ribbons, Color::Hex(0xF0D8C0), kBrick},
};

// The rows, the wings, the yard and the weapon shop all measure from this depth, so that the wings
// start where the rows end.
constexpr float kRowDepth = 18.f;
constexpr float kAlleyWidth = 6.f;

/// Where `length` is cut into `count` uneven parts, both ends included.
std::vector<float> UnevenCuts(RandomStream& random, float from, float to, int count) {
    // From 0 to 57 in 3 parts, a part is 19 and each inner cut moves by up to 2.28, so the cuts
    // fall on 17 to 21 and 36 to 40. A shift of at most 0.12 of a part keeps them in rising order.
    // Only the inner cuts are rounded; the ends stay exactly on the lot's edges.
    const float part = (to - from) / static_cast<float>(count);
    std::vector<float> cuts{from};
    for (int i = 1; i < count; ++i)
        cuts.push_back(std::round(from + part * (static_cast<float>(i) + random.Range(-0.12f, 0.12f))));
    cuts.push_back(to);
    return cuts;
}

/// Lower and homelier towards the coast.
Building TownHouse(Planner& planner, const Rect& plan, const Rect& lot) {
    // This is 0 at 330 m from the point and 1 at 80 m. It widens the draw and also lifts it: at 0
    // a house gets 2 to 4 floors, at 1 it gets 3 to 7.
    const float central = InverseLerp(330.f, 80.f, Distance(plan.Center(), Vec2{60.f, 30.f}));
    const int floors = 2 + RoundToInt(planner.random.Range(0.f, 2.4f + 2.f * central) + central);
    const std::vector<Side> fronts = FrontsOf(plan, lot);
    Building building{.use = planner.random.Chance(fronts.size() > 1 ? 0.9f : 0.55f) ? Use::Shops : Use::Flats,
                      .tiers = {{plan, HeightOf(floors)}},
                      .fronts = fronts};
    // Compares with the last building in the layout, so two houses built one after the other along
    // a row never share a facade, even if their colours differ. The very first building has
    // nothing to compare with.
    do {
        building.finish = planner.random.Pick(kTownFinishes);
    } while (!planner.layout.buildings.empty() &&
             building.finish.facade == planner.layout.buildings.back().finish.facade);
    // The top floor steps back by 2.5 m while the total height stays the same. Below five floors a
    // house keeps its single tier.
    if (floors >= 5 && planner.random.Chance(0.5f)) {
        building.tiers = {{plan, HeightOf(floors - 1)}, {plan.Grown(-2.5f), HeightOf(floors)}};
    }
    return building;
}

/// Along the north or the south edge of the lot.
void BuildRow(Planner& planner, const Rect& lot, Side side, float from, float to) {
    const float edge = side == Side::North ? lot.max.y : lot.min.y;
    // About one house for every 19 m: 76 m gives 4. The 18 m stub of the market block rounds to 1,
    // so it is a single house.
    const std::vector<float> cuts = UnevenCuts(planner.random, from, to, RoundToInt((to - from) / 19.f));
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        planner.Build(
            TownHouse(planner, Between({cuts[i - 1], edge}, {cuts[i], edge - Towards(side).y * kRowDepth}), lot));
    }
}

/// Between the rows. Each leaves an alley into the yard.
void BuildWings(Planner& planner, const Rect& lot) {
    // The west wing stops one alley short of the north row and the east wing starts one alley
    // after the south row, so the two openings lie at opposite corners of the yard. The lot must
    // be more than 42 m deep (two rows and an alley) for a wing to have any length.
    const float south = lot.min.y + kRowDepth;
    const float north = lot.max.y - kRowDepth;
    planner.Build(TownHouse(planner, {{lot.min.x, south}, {lot.min.x + kRowDepth, north - kAlleyWidth}}, lot));
    planner.Build(TownHouse(planner, {{lot.max.x - kRowDepth, south + kAlleyWidth}, {lot.max.x, north}}, lot));
}

void FurnishYard(Planner& planner, const Rect& lot) {
    const Rect yard = lot.Grown(-kRowDepth);
    planner.Put(Prop::Dumpster, yard.min + Vec2{1.f, 3.f}, 90.f);
    planner.Put(Prop::Dumpster, yard.max - Vec2{1.f, 3.f}, -90.f);
    planner.Put(Prop::Crate, yard.min + Vec2{1.2f, 6.f}, 12.f);
    planner.Put(Prop::Barrel, yard.max - Vec2{0.8f, 5.4f});
    planner.ParkingBays(yard.min + Vec2{6.f, 3.4f}, 3, Side::South);
}

// Taller towards a point in the centre: about 7 to 13 floors at 200 m from it, and 17 to 34 at 20
// m. The tiers are listed from the ground up, each with the height of its own top and not its
// thickness.
Building Tower(Planner& planner, const Rect& parcel, const Rect& lot, const Building::Finish& finish) {
    const float central = InverseLerp(200.f, 20.f, Distance(parcel.Center(), Vec2{80.f, 90.f}));
    const int floors = RoundToInt(Lerp(10.f, 26.f, central) * planner.random.Range(0.65f, 1.3f));
    Building tower{.use = Use::Offices, .finish = finish, .fronts = FrontsOf(parcel, lot)};
    switch (planner.random.Range(0, 3)) {
        case 0:  // a slab with a crown
            tower.tiers = {{parcel.Grown(-1.5f), HeightOf(floors)}, {parcel.Grown(-6.f), HeightOf(floors + 2)}};
            break;
        case 1:  // a shaft on a podium
            tower.tiers = {{parcel, HeightOf(2)}, {parcel.Grown(-3.f), HeightOf(floors)}};
            break;
        default:  // steps
            // The divisions are in whole floors: 20 floors give tops at 10, 16 and 22, and 7
            // floors give 3, 5 and 9.
            tower.tiers = {{parcel, HeightOf(floors / 2)},
                           {parcel.Grown(-3.f), HeightOf(floors * 5 / 6)},
                           {parcel.Grown(-6.f), HeightOf(floors + 2)}};
    }
    return tower;
}

/// A mast on some, so that the skyline has points.
void BuildTower(Planner& planner, const Building& tower) {
    planner.Build(tower);
    // Takes the last tier as the roof, which holds only while the tiers are listed upwards. The
    // mast stands on that tier's plan at its top height, and is scaled through the prop that Put
    // hands back.
    const Building::Tier& roof = tower.tiers.back();
    if (roof.top > 70.f && planner.random.Chance(0.5f)) {
        planner.Put(Prop::Mast, roof.plan.Center() + Vec2{0.f, 4.f}, 0.f, roof.top).pose.scale = Vec3{0.6f};
    }
}

void PlanPocketPark(Planner& planner, const Rect& parcel) {
    planner.Put(Prop::Fountain, parcel.Center());
    for (const Side side : kSides) {
        // A side plus its quarter turn is a diagonal, so the four sides give the four corners. In
        // a parcel of 35 m by 35 m the bed's middle is 12.5 m out each way, which leaves 2 m
        // between the bed and the parcel's edge.
        const Vec2 corner = parcel.Center() + (Towards(side) + Towards(Turned(side, 1))) * (parcel.Size() * 0.5f - 5.f);
        planner.Wall(Rect::Around(corner, {6.f, 6.f}), 0.35f, Page::Foliage, kYoungLeaf.Shaded(0.85f));
        planner.Plant(Prop::CherryTree, corner);
        planner.Put(Prop::Bench, parcel.Center() + Towards(side) * 8.5f, YawOf(Turned(side, 2)));
    }
}

void PaintHelipad(Planner& planner, Vec3 at) {
    // The panel is tipped to lie flat and lifted by 4 cm, so that it does not flicker against the
    // roof it would otherwise share a plane with.
    planner.layout.fixtures.push_back(
        {"Helipad", Panel({13.f, 13.f}).Showing(Page::Helipad).Turned(-90.f, 0.f, 0.f).At(at + kUp * 0.04f)});
}

}  // namespace

void PlanBrickBlock(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Slabs);
    BuildRow(planner, lot, Side::South, lot.min.x, lot.max.x);
    BuildWings(planner, lot);
    BuildRow(planner, lot, Side::North, lot.min.x, lot.max.x);
    FurnishYard(planner, lot);
}

void PlanMarketBlock(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Flagstones);
    BuildRow(planner, lot, Side::South, lot.min.x, lot.max.x);
    BuildWings(planner, lot);
    // Only the corner house of the north row is built. The shop takes the other corner, and the
    // gap between them opens the square to the street.
    BuildRow(planner, lot, Side::North, lot.min.x, lot.min.x + kRowDepth);

    // The east wing ends against the shop's south wall, which is why South is not among its
    // fronts.
    const Rect shop{lot.max - kRowDepth, lot.max};
    planner.Build({.name = "Weapon Shop",
                   .use = Use::Shops,
                   .finish = {Page::Loft, kWhite, kMustard},
                   .tiers = {{shop, HeightOf(2)}},
                   .fronts = {Side::North, Side::East, Side::West},
                   .sign = Sign::Weapons});
    planner.Name("Weapon Shop", {shop.Center().x, lot.max.y + 2.2f}, 180.f);

    const Vec2 square = lot.Center() + Vec2{0.f, 8.f};
    planner.Name("Market", square, 180.f);
    // Both halves of the market come from one pass. Positions mirror through the sign of x, and
    // the yaw of the kiosk and the stalls flips with it.
    for (const float x : {-11.f, 11.f}) {
        planner.Put(Prop::Kiosk, square + Vec2{x, 18.f}, x < 0.f ? 90.f : -90.f);
        for (const float z : {-8.f, 0.f, 8.f})
            planner.Put(Prop::Stall, square + Vec2{x * 0.45f, z}, x < 0.f ? 90.f : -90.f);
        planner.Put(Prop::ParkLamp, square + Vec2{x * 0.45f, 14.f});
        planner.Plant(Prop::GoldenTree, square + Vec2{x * 0.7f, -17.f});
        for (const float z : {-9.f, -3.f, 11.f}) planner.Put(Prop::Parasol, square + Vec2{x, z}, z * 20.f);
    }
}

void PlanHospital(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Grass);
    // The 24 m kept free on the east side hold the paved forecourt, the benches and the trees, and
    // the one front looks that way.
    const Rect ward{lot.min + Vec2{6.f, 5.f}, lot.max - Vec2{24.f, 5.f}};
    planner.Cover({{ward.max.x, lot.min.y + 14.f}, {lot.max.x, lot.max.y - 14.f}}, Page::Paving);
    const Rect upper{ward.min + Vec2{5.f, 12.f}, ward.max - Vec2{3.f, 12.f}};
    planner.Build({.name = "Hospital",
                   .use = Use::Offices,
                   .finish = {Page::Ribbons, kWhite, kTeal},
                   .tiers = {{ward, HeightOf(2)}, {upper, HeightOf(7)}},
                   .fronts = {Side::East},
                   .sign = Sign::Hospital});
    // The height repeats the top of the upper tier, and so does the emblem's below. Change the
    // floors in all three places together.
    PaintHelipad(planner, AtHeight(upper.Center(), HeightOf(7)));

    // Both parts are centred on the wall plane, so half of their thickness shows: 0.15 m of the
    // board and 0.25 m of the cross, which puts the cross 0.1 m in front. Hung 5.5 m below the
    // roof, the 7 m board ends 2 m under its edge.
    Model emblem{Box({0.3f, 7.f, 7.f}).Paint(kTeal),
                 Model{Box({0.5f, 5.f, 1.6f}), Box({0.5f, 1.6f, 5.f})}.Paint(kWhite).Glow(0.6f)};
    planner.layout.fixtures.push_back({"Emblem", emblem.At(upper.max.x, HeightOf(7) - 5.5f, upper.Center().y)});

    planner.Name("Hospital", {ward.max.x + 5.f, ward.Center().y}, 90.f);
    for (const float side : {-1.f, 1.f}) {
        const Vec2 edge{ward.max.x + 12.f, lot.Center().y + side * 15.f};
        planner.Put(Prop::Bench, edge, side > 0.f ? 180.f : 0.f);
        planner.Put(Prop::FlowerBed, edge + Vec2{5.f, 0.f});
        for (const float x : {-6.f, 6.f}) planner.Plant(Prop::CherryTree, edge + Vec2{x, side * 12.f});
    }
}

void PlanPoliceStation(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Slabs);
    BuildRow(planner, lot, Side::South, lot.min.x, lot.max.x);
    // Reaches 34 m in from the north edge, and the south row takes 18 m, so the lot must be at
    // least 52 m deep to keep them apart. The remaining 7 m in front are the flagstones.
    const Rect station{{lot.min.x, lot.max.y - 34.f}, {lot.min.x + 36.f, lot.max.y - 7.f}};
    planner.Cover({{lot.min.x, station.max.y}, {station.max.x, lot.max.y}}, Page::Flagstones);
    planner.Build({.name = "Police Station",
                   .use = Use::Offices,
                   .finish = {Page::Ashlar, Color::Hex(0xDCE8F8), kBlue},
                   .tiers = {{station, HeightOf(3)}},
                   .fronts = {Side::North, Side::West},
                   .sign = Sign::Police});
    const Vec2 door{station.Center().x, station.max.y};
    planner.Name("Police Station", door + Vec2{0.f, 4.5f}, 0.f);
    for (const float x : {-7.f, 7.f}) {
        planner.Put(Prop::ParkLamp, door + Vec2{x, 3.f});
        planner.Put(Prop::Barrier, door + Vec2{x * 1.8f, 5.f});
    }

    const Rect pound{{station.max.x, station.min.y}, lot.max};
    planner.Cover(pound, Page::Asphalt);
    planner.ParkingBays(pound.min + Vec2{6.f, 4.f}, 7, Side::South);
    planner.Wall({{pound.max.x - 0.5f, pound.min.y}, pound.max}, 2.f, Page::Masonry, kPowderBlue);
    planner.Name("Police Yard", pound.Center(), 0.f);
}

void PlanTowers(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Flagstones, Color::Hex(0xDCE4F0));
    const Vec2 parcelSize = (lot.Size() - kAlleyWidth) * 0.5f;
    // A draw of 4 or more matches no parcel, so a lot has one pocket park at most and often none.
    const int open = planner.random.Range(0, 9);
    // The parcels take consecutive rows and wrap round at the end: from 6 they use 6, 7, 0 and 1.
    // No two towers of a lot get the same row.
    const int firstFinish = planner.random.Range(0, static_cast<int>(std::size(kTowerFinishes)));
    for (int i = 0; i < 4; ++i) {
        const Rect parcel = Rect::FromSize(lot.min + Vec2{i % 2, i / 2} * (parcelSize + kAlleyWidth), parcelSize);
        if (i == open) {
            PlanPocketPark(planner, parcel);
        } else {
            BuildTower(planner,
                       Tower(planner, parcel, lot, kTowerFinishes[(firstFinish + i) % std::ssize(kTowerFinishes)]));
        }
    }
}

void PlanSpire(Planner& planner, const Rect& lot) {
    planner.Cover(lot, Page::Flagstones, Color::Hex(0xDCE4F0));
    const auto tier = [&](float width, int floors) {
        return Building::Tier{Rect::Around(lot.Center(), Vec2{width}), HeightOf(floors)};
    };
    // Kept apart from the list because the mast and the roof's name need its plan and its height.
    // They stand 4 m either side of the middle, so that the named spot is clear of the mast.
    const Building::Tier top = tier(14.f, 44);
    planner.Build({.name = "Spire",
                   .use = Use::Offices,
                   .finish = {Page::Piers, kWhite, kBrass},
                   .tiers = {tier(50.f, 3), tier(38.f, 16), tier(30.f, 30), tier(22.f, 39), top},
                   .fronts = {Side::South, Side::North, Side::West, Side::East},
                   .sign = Sign::Spire});
    planner.Put(Prop::Mast, top.plan.Center() + Vec2{0.f, 4.f}, 0.f, top.top);
    planner.Name("Spire", {lot.Center().x, lot.min.y + 3.f}, 0.f);
    planner.Name("Spire Roof", top.plan.Center() - Vec2{0.f, 4.f}, 180.f, top.top);
    for (const Side side : kSides) {
        // The lowest tier reaches 25 m from the centre, so planters at 29 m stand clear of the
        // walls. Leaving out 0 keeps the middle of each side open.
        for (const float along : {-20.f, -10.f, 10.f, 20.f}) {
            planner.Put(Prop::Planter, lot.Center() + Towards(side) * 29.f + Towards(Turned(side, 1)) * along);
        }
    }
}

}  // namespace content::city
