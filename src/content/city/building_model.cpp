/*
 * Models a building in two parts: ShellOf gives the walls, roofs and large boards, and TrimOf the
 * relief on the street fronts and the parapets' inner faces. Both take a Wall for a side of a
 * tier, model what belongs there as if it faced +z, and then place it by the wall's pose. No
 * choice is stored: whatever is random is drawn again from a stream seeded by the building's
 * corner and the side, which is how the two parts agree.
 */
#include "content/city/building_model.h"

#include <algorithm>

#include "content/art/props/designs.h"
#include "engine/math/random.h"

namespace content::city {

using namespace engine;
using namespace palette;
using namespace props;
using Use = Building::Use;

namespace {

// The widths of bays are only aimed at: a wall is divided into the nearest whole number of them,
// and the bays stretch or shrink to fill it.
constexpr float kBayWidth = 3.4f;
constexpr float kShopWidth = 7.f;
constexpr float kShedBayWidth = 9.f;
constexpr float kFirstFloorLevel = kGroundLevel + kGroundFloorHeight;
/// The trade that has a roller door, and so no awning.
constexpr int kWorkshop = 3;

/// How far in from the wall the cornice reaches, and the roof begins.
constexpr float kParapetWidth = 0.3f;

/// One side of a tier. What is modelled for it faces +z, with x = 0 in its middle and heights as in the world.
struct Wall {
    Side side;
    float width;
    Pose pose;

    // The direction a quarter turn from the facing runs along the wall, so its product with the
    // plan's size picks the extent that the wall spans. The pose stays at height 0, which keeps
    // the model's heights equal to the world's.
    Wall(const Rect& plan, Side facing)
        : side(facing),
          width(std::abs(Dot(plan.Size(), Towards(Turned(facing, 1))))),
          pose{AtHeight(plan.Center() + Towards(facing) * plan.Size() * 0.5f, 0.f), Euler(0.f, YawOf(facing), 0.f)} {}

    // A wall of 17 m has five bays of 3.4 m, but two shops of 8.5 m. At least one is returned,
    // since BayWidth divides by the count.
    int Bays(float bayWidth) const { return std::max(1, RoundToInt(width / bayWidth)); }
    float BayWidth(int bays) const { return width / static_cast<float>(bays); }
    // Bays count from -x: four on a wall of 20 m have their middles at -7.5, -2.5, 2.5 and 7.5.
    float BayMiddle(int bay, int bays) const {
        return (static_cast<float>(bay) + 0.5f) * BayWidth(bays) - width * 0.5f;
    }
};

/// The same for the shell and the trim, so that the two agree on what is where.
RandomStream ChanceFor(const Building& building, Side side) {
    // The shift keeps the coordinates from being negative for plans within kBoundary of the
    // origin.
    const Vec2 corner = building.tiers.front().plan.min + kBoundary;
    // The factor of 4 leaves room for the side: corner (120, 45) and side 2 give 480182. The
    // stream starts afresh on each call, so a new draw in one function does not disturb another,
    // but reordering the draws within a function changes what is built.
    return RandomStream{
        static_cast<std::uint64_t>((RoundToInt(corner.x) * 1000 + RoundToInt(corner.y)) * 4 + static_cast<int>(side))};
}

/// It differs from building to building, or the cornices of two neighbours would flicker where they cross.
float ParapetHeight(const Building& building) {
    // The side is fixed, so that the rim in FlatRoof and the inner faces in TrimOf come out
    // equally high all the way round.
    return ChanceFor(building, Side::South).Range(0.22f, 0.46f);
}

bool FacesStreet(const Building& building, Side side) {
    return std::ranges::count(building.fronts, side) > 0;
}

Model Sheet(Page page, float width, float bottom, float top, Vec2 repeats) {
    return Panel({width, top - bottom}, {{0.f, 0.f}, repeats})
        .Showing(page)
        .Gloss()
        .At(0.f, (bottom + top) * 0.5f, 0.f);
}

int FloorsBetween(float bottom, float top) {
    return std::max(1, RoundToInt((top - bottom) / kFloorHeight));
}

/// The trade of each shop along a wall, from 0 for the first of their pages.
std::vector<int> TradesAlong(const Building& building, const Wall& wall) {
    // A wall starts at a random place in this list and runs on through it, wrapping at the end:
    // from index 5, three shops get 2, 1 and 0. No two neighbours in the list are alike, nor are
    // its last and first, so adjoining shops always differ.
    constexpr int kTrades[] = {0, 1, 2, 0, 3, 2, 1};
    const int first = ChanceFor(building, wall.side).Range(0, static_cast<int>(std::size(kTrades)));
    std::vector<int> trades;
    for (int i = 0; i < wall.Bays(kShopWidth); ++i) trades.push_back(kTrades[(first + i) % std::ssize(kTrades)]);
    return trades;
}

Model GroundFloor(const Building& building, const Wall& wall) {
    const int fronts = wall.Bays(kShopWidth);
    const auto whole = [&](Page page) {
        return Sheet(page, wall.width, kGroundLevel, kFirstFloorLevel, {fronts, 1.f});
    };
    // The sign is tested before the use, so an armoury has its page on all four sides, even those
    // away from the street.
    if (building.sign == Sign::Weapons) return whole(Page::Armoury).Glow(0.4f);
    if (building.use == Use::Offices) return whole(Page::Lobby).Glow(0.25f);
    // Past this test, the wall is on a street and gets shops; their other walls get plain
    // doorways.
    if (building.use == Use::Flats || !FacesStreet(building, wall.side)) {
        const Color stone = Lerp(building.finish.tint, kSand, 0.55f).Shaded(0.92f);
        return whole(Page::Doorway).Graded(stone.Shaded(0.75f), stone);
    }
    Model shops;
    for (int bay = 0; const int trade : TradesAlong(building, wall)) {
        // The pages of the trades must follow Grocer in the order of their numbers.
        const auto page = static_cast<Page>(static_cast<int>(Page::Grocer) + trade);
        shops.Add(Sheet(page, wall.BayWidth(fronts), kGroundLevel, kFirstFloorLevel, {1.f, 1.f})
                      .At(wall.BayMiddle(bay++, fronts), 0.f, 0.f));
    }
    return shops.Graded(kWhite.Shaded(0.72f), kWhite.Shaded(0.95f)).Glow(0.25f);
}

Model UpperFloors(const Building& building, const Wall& wall, float bottom, float top) {
    const Page page = building.finish.facade;
    // Relies on the order of the pages: those from BlueGlass on are glass.
    const bool isGlazed = page >= Page::BlueGlass;
    // The bays, and also the floors, that one page shows. A wall of 20.4 m has six bays, which is
    // three repeats of a masonry page or one and a half of a glass one.
    const float perPage = isGlazed ? 4.f : 2.f;
    const Vec2 repeats = Vec2{wall.Bays(kBayWidth), FloorsBetween(bottom, top)} / perPage;
    // Walls grow lighter as they rise out of the street, and glass holds some of the sky even in the shade.
    const auto tintAt = [&](float y) {
        // Measured against the top of the whole building, so the shading runs on without a step
        // from one tier to the next; halfway up the factor is 0.92.
        return building.finish.tint.Shaded(Lerp(0.84f, 1.f, y / building.tiers.back().top));
    };
    return Sheet(page, wall.width, bottom, top, repeats)
        .Graded(tintAt(bottom), tintAt(top))
        .Glow(isGlazed ? 0.18f : 0.06f);
}

Model ShedWall(const Building& building, const Wall& wall) {
    const Page page = FacesStreet(building, wall.side) ? Page::LoadingDoor : Page::Shed;
    return Sheet(page, wall.width, kGroundLevel, building.tiers.front().top, {wall.Bays(kShedBayWidth), 1.f})
        .Graded(building.finish.tint.Shaded(0.8f), building.finish.tint);
}

/// A moulding round a plan, through points of (distance out from the wall, height).
Model Moulding(const Rect& plan, const std::vector<Vec2>& profile) {
    std::vector<Section> sections;
    for (const Vec2& point : profile) sections.push_back({point.y, plan.Grown(point.x).Size(), plan.Center()});
    // The loft's two end faces have their middles over the plan's centre, while those of the sides
    // lie out by the walls. Dropping the ends leaves an open ring, which does not cover the roof.
    const auto isCap = [&](Vec3 middle, Vec3) { return Distance(OnPlan(middle), plan.Center()) < 0.1f; };
    return Loft(outline::Square(), Axis::Y, sections).WithoutWhere(isCap);
}

Model FlatRoof(const Building& building, const Building::Tier& tier) {
    // The roof lies at the tier's top and the rim stands above it by the parapet. The moulding
    // leans out to the overhang, then runs level back over the wall to kParapetWidth inside, where
    // the faces from TrimOf meet it.
    const float rim = tier.top + ParapetHeight(building);
    const float overhang = building.use == Use::Shops || building.use == Use::Flats ? 0.45f : 0.2f;
    return {
        Moulding(tier.plan, {{0.f, rim - 0.9f}, {overhang, rim}, {-kParapetWidth, rim}}).Paint(building.finish.trim),
        Panel(tier.plan.Size())
            .Turned(-90.f, 0.f, 0.f)
            .At(AtHeight(tier.plan.Center(), tier.top))
            .Paint(building.roofColor)
            .Textured(Page::Roofing, 8.f)};
}

Model HippedRoof(const Building& building) {
    constexpr float kEaves = 0.6f;
    Solid roof = building.Solids().back();
    const Vec3 ridge = building.RoofTarget();
    roof.size += Vec3{2.f * kEaves, 0.f, 2.f * kEaves};
    // The inset grows with the eaves to keep the ridge as it was: a side of 10 with an inset of 4
    // leaves 2 at the top, and so does 11.2 with 4.6.
    roof.topInset += kEaves;
    return {roof.Shape()
                .Graded(building.roofColor.Shaded(0.9f), building.roofColor.Shaded(1.1f))
                .Textured(Page::RoofTiles, 4.f),
            props::Block({0.8f, 2.2f, 0.8f})
                .At(ridge + Vec3{2.8f, -1.3f, 1.4f})
                .Paint(kBrick)
                .Textured(Page::Masonry, 1.6f)};
}

Model NameBoard(const Building& building) {
    const Wall wall{building.tiers.front().plan, building.fronts.front()};
    // A wall of 15 m gets a board 9 m wide and 2.25 m high, before the frame's 0.15 all round. The
    // building must have both a sign and a front; ShellOf checks for the sign.
    const float width = std::min(wall.width * 0.6f, 11.f);
    const float height = building.use == Use::Warehouse ? building.tiers.front().top + 1.2f : kFirstFloorLevel + 1.9f;
    return Model{Box({width + 0.3f, width / 4.f + 0.3f, 0.4f}).Paint(kIron),
                 SignBoard(*building.sign, width).At(0.f, 0.f, 0.24f)}
        .At(0.f, height, 0.3f)
        .Placed(wall.pose);
}

/// On some of the middling roofs, at the edge over the street.
Model Billboard(const Building& building) {
    RandomStream random = ChanceFor(building, Side::North);
    const Building::Tier& roof = building.tiers.back();
    if (building.use != Use::Shops || building.sign || roof.top > 20.f || !random.Chance(0.2f)) return {};
    // The board's lower edge is at 4.4 - 2.4 = 2, just where the struts end.
    return Model{Box({9.3f, 4.8f, 0.2f}).At(0.f, 4.4f, 0.f).Paint(kSlate),
                 Poster(random.Range(0, kPosterCount), 9.f).At(0.f, 4.4f, 0.16f).Around(2),
                 Strut({3.f, 0.f, 0.f}, {3.f, 2.f, 0.f}, 0.22f).Mirrored().Paint(kIron)}
        .At(0.f, roof.top, -0.6f)
        .Placed(Wall{roof.plan, building.fronts.front()}.pose);
}

/// A box against the wall, without the faces that the wall hides.
Model Relief(Vec3 size) {
    return Box(size).Without(kBack).At(0.f, 0.f, size.z * 0.5f);
}

Model Awning(float width, Color color) {
    const float reach = 1.4f;
    // Modelled 1 m wide and stretched along x afterwards, so the slope and reach do not depend on
    // the width. The flap spans 2.4 to 2.65 and so hangs from the canvas's outer edge.
    const Model canvas{Polygon({{0.5f, 2.65f, reach}, {0.5f, 3.25f, 0.f}, {-0.5f, 3.25f, 0.f}, {-0.5f, 2.65f, reach}}),
                       Panel({1.f, 0.25f}).At(0.f, 2.525f, reach)};
    return Model(canvas).Scaled({width, 1.f, 1.f}).TwoSided().Textured(Page::Stripes, width / 3.f).Paint(color);
}

Model ShopTrim(const Building& building, const Wall& wall) {
    constexpr Color kAwnings[] = {kRed, kTeal, kMustard, kBlue, kLeaf, kOrange};
    RandomStream random = ChanceFor(building, wall.side);
    const int fronts = wall.Bays(kShopWidth);
    Model trim;
    // GroundFloor walks the same list over the same bays, which is what puts a sign above the
    // window of its own trade.
    for (int bay = 0; const int trade : TradesAlong(building, wall)) {
        // The signs lie in blocks of kNamesPerTrade from FirstShop on, so trade 2 starts two
        // blocks in.
        const int name = static_cast<int>(Sign::FirstShop) + trade * kNamesPerTrade + random.Range(0, kNamesPerTrade);
        Model shop = SignBoard(static_cast<Sign>(name), 3.4f).At(0.f, 3.82f, 0.06f);
        // A workshop makes no draw here, so a change to its trade number also shifts the later
        // draws along the wall.
        if (trade != kWorkshop && random.Chance(0.65f))
            shop.Add(Awning(wall.BayWidth(fronts) - 0.8f, random.Pick(kAwnings)));
        // A second, smaller sign with the same name, turned to face along the street. After the
        // turn, the strut's end at -1.2 touches the wall, as the whole stands 1.2 out from it.
        if (random.Chance(0.25f)) {
            shop.Add(Model{SignBoard(static_cast<Sign>(name), 2.f).At(0.f, 0.f, 0.04f).Around(2),
                           Strut({-1.2f, 0.3f, 0.f}, {1.f, 0.3f, 0.f}, 0.08f).Paint(kIron)}
                         .Turned(0.f, -90.f, 0.f)
                         .At(2.9f, kFirstFloorLevel + 0.9f, 1.2f));
        }
        trim.Add(shop.At(wall.BayMiddle(bay++, fronts), 0.f, 0.f));
    }
    return trim;
}

// One pier more than there are bays, with the outer two flush with the wall's ends: on 20 m, two
// bays and a section 0.8 wide give piers at -9.6, 0 and 9.6.
Model Piers(const Wall& wall, int bays, float top, Vec2 section, Color color) {
    return Relief({section.x, top, section.y})
        .Without(kUp)
        .Without(kDown)
        .At((section.x - wall.width) * 0.5f, top * 0.5f, 0.f)
        .Repeated(bays + 1, kRight * (wall.width - section.x) / static_cast<float>(bays))
        .Graded(color.Shaded(0.72f), color);
}

Model Balcony(Color color) {
    return {Relief({2.5f, 0.16f, 0.8f}).Paint(color),
            Relief({2.4f, 0.75f, 0.75f}).Without(kDown).At(0.f, 0.45f, 0.f).Paint(color).Textured(Page::Railings, 3.f)};
}

// One storey of it, with the stairs that lead down to the floor below. The uprights and the
// stairs' drop are exactly kFloorHeight, so copies stacked at that distance join up.
Model FireEscapeFloor() {
    return Model{Relief({5.2f, 0.1f, 0.9f}), Strut({-2.6f, 0.95f, 0.88f}, {2.6f, 0.95f, 0.88f}, 0.06f),
                 Panel({0.07f, kFloorHeight}).At(2.57f, kFloorHeight * 0.5f - 2.45f, 0.9f).Mirrored(),
                 Beam({-1.6f, 0.f, 0.5f}, {1.6f, -kFloorHeight, 0.5f}, {0.5f, 0.08f})}
        .Paint(kSlate);
}

/// Fire escapes on brick, and balconies on plaster.
Model UpperTrim(const Building& building, const Wall& wall) {
    const int floors = FloorsBetween(kFirstFloorLevel, building.tiers.front().top);
    const int bays = wall.Bays(kBayWidth);
    RandomStream random = ChanceFor(building, wall.side);
    // Four bays are the least for the mirrored balconies: with three, bay 1 is the middle one and
    // the copy would fall on top of it.
    if (building.sign || floors < 2 || bays < 4 || !random.Chance(0.6f)) return {};
    // Relies on the order of the pages again: the brick ones come no later than Loft.
    if (building.finish.facade <= Page::Loft) {
        const float x = wall.BayMiddle(1, bays) + wall.BayWidth(bays) * 0.5f;
        return FireEscapeFloor()
            .At(x, kFirstFloorLevel + kFloorHeight + 0.5f, 0.f)
            .Repeated(floors - 1, kUp * kFloorHeight);
    }
    // The first stands a floor above the shops, hence one fewer than the floors. With five floors
    // the limit gives three, and six with the mirrored ones.
    return Balcony(building.finish.trim)
        .At(wall.BayMiddle(1, bays), kFirstFloorLevel + kFloorHeight + 0.4f, 0.f)
        .Repeated(std::min(floors - 1, 3), kUp * kFloorHeight)
        .Mirrored();
}

Model Porch(const Building& building) {
    return Model{Panel({2.9f, 2.8f}).At(0.f, 1.4f, 0.03f).Paint(building.finish.tint).Shaded(0.8f),
                 Panel({1.8f, 2.75f}, {{0.37f, 0.f}, {0.63f, 0.72f}}).Showing(Page::Doorway).At(0.f, 1.375f, 0.06f),
                 Extrude({{-2.1f, 2.75f}, {2.1f, 2.75f}, {0.f, 3.7f}}, Axis::Z, 1.9f)
                     .At(0.f, 0.f, 0.95f)
                     .Paint(kChalk)
                     .PaintWhere(building.roofColor, [](Vec3, Vec3 normal) { return normal.y > 0.5f; }),
                 Strut({1.7f, 0.f, 1.7f}, {1.7f, 2.75f, 1.7f}, 0.16f).Mirrored().Paint(kChalk)}
        .At(0.f, kGroundLevel, 0.f);
}

Model FrontTrim(const Building& building, const Wall& wall) {
    const Color color = building.finish.trim;
    const float top = building.tiers.front().top;
    // The canopy of an office goes on the first front only, the one that NameBoard uses too.
    const bool isMain = wall.side == building.fronts.front();
    switch (building.use) {
        case Use::Home: return {Porch(building), Piers(wall, 1, top, {0.3f, 0.06f}, color)};
        case Use::Warehouse: return Piers(wall, wall.Bays(kShedBayWidth), top, {0.4f, 0.2f}, color);
        case Use::Offices:
            return {Piers(wall, wall.Bays(kShopWidth), kFirstFloorLevel, {0.8f, 0.25f}, color),
                    isMain ? Relief({9.f, 0.3f, 2.6f}).At(0.f, 3.5f, 0.f).Paint(color) : Model{}};
        case Use::Shops:
            return {Piers(wall, wall.Bays(kShopWidth), kFirstFloorLevel, {0.45f, 0.15f}, color),
                    building.sign ? Model{} : ShopTrim(building, wall), UpperTrim(building, wall)};
        default: return UpperTrim(building, wall);
    }
}

}  // namespace

Model ShellOf(const Building& building) {
    const bool hasGroundFloor = building.use != Use::Home && building.use != Use::Warehouse;
    Model shell = Billboard(building);
    // The height at which the next tier's walls begin. It starts above the ground floor if that is
    // modelled separately, and moves up to the top of each tier in turn.
    float bottom = hasGroundFloor ? kFirstFloorLevel : kGroundLevel;
    for (const Building::Tier& tier : building.tiers) {
        for (const Side side : kSides) {
            const Wall wall{tier.plan, side};
            Model face = building.use == Use::Warehouse ? ShedWall(building, wall)
                                                        : UpperFloors(building, wall, bottom, tier.top);
            // Compares addresses, so the loop must go on taking the tiers by reference; a copy
            // would never match, and the ground floor would vanish.
            if (hasGroundFloor && &tier == &building.tiers.front()) face.Add(GroundFloor(building, wall));
            shell.Add(face.Placed(wall.pose));
        }
        // HippedRoof covers the building and not a tier, so it suits homes of a single tier.
        shell.Add(building.use == Use::Home ? HippedRoof(building) : FlatRoof(building, tier));
        bottom = tier.top;
    }
    return building.sign ? shell.Add(NameBoard(building)) : shell;
}

Model TrimOf(const Building& building) {
    const Rect& plan = building.tiers.front().plan;
    Model trim;
    for (const Side side : building.fronts) {
        const Wall wall{plan, side};
        trim.Add(FrontTrim(building, wall).Placed(wall.pose));
    }
    // A hipped roof has no parapet, nor does a home have the band above its ground floor.
    if (building.use == Use::Home) return trim;

    const float parapet = ParapetHeight(building);

    for (const Building::Tier& tier : building.tiers) {
        for (const Side side : kSides) {
            // The shrunken plan puts these panels at the inner edge of the rim, and the half turn
            // makes them face the roof, where the moulding has no surface of its own.
            const Wall wall{tier.plan.Grown(-kParapetWidth), side};
            trim.Add(Panel({wall.width, parapet})
                         .Turned(0.f, 180.f, 0.f)
                         .At(0.f, tier.top + parapet * 0.5f, 0.f)
                         .Placed(wall.pose)
                         .Paint(building.finish.trim.Shaded(0.85f)));
        }
    }
    if (building.use == Use::Warehouse) return trim;
    // The band moves with the parapet, from 0.065 below the first floor's level to 0.055 above it,
    // so that those of adjoining buildings rarely coincide either.
    const float band = kFirstFloorLevel + (parapet - 0.35f) * 0.5f;
    return trim.Add(
        Moulding(plan, {{0.f, band - 0.25f}, {0.3f, band + 0.15f}, {0.f, band + 0.25f}}).Paint(building.finish.trim));
}

}  // namespace content::city
