// The plan of the whole town: its grid of streets, and what each block is.

#include "content/city/planning/planner.h"

namespace content::city {

using namespace engine;

namespace {

/// The same from west to east and from south to north.
constexpr GridLine kLines[] = {{-300.f, 2}, {-220.f, 1}, {-135.f, 1}, {-45.f, 2},
                               {45.f, 2},   {135.f, 1},  {220.f, 1},  {300.f, 2}};
// Blocks lie between lines, so eight lines make seven blocks each way.
constexpr int kBlocksAcross = std::size(kLines) - 1;

/// North is at the top. A dot belongs to the large block west or south of it.
constexpr std::string_view kMap[kBlocksAcross] = {
    "hhhbbbw",  //
    "h..ttbb",  //
    "hP.Sttb",  //
    "hbHZttb",  //
    "hbMbtbb",  //
    "bbbbCwT",  //
    "bbbwF.w",  //
};

// `span` counts cells eastwards and northwards from the one that holds the letter.
struct BlockKind {
    char letter;
    District district;
    void (*plan)(Planner&, const Rect& lot);
    Int2 span{1, 1};
};

// A letter used on the map needs an entry here. The dot has none on purpose, so PlanBlock passes
// over it.
constexpr BlockKind kBlockKinds[] = {
    {'b', District::Brick, PlanBrickBlock}, {'M', District::Brick, PlanMarketBlock},
    {'H', District::Brick, PlanHospital},   {'C', District::Brick, PlanPoliceStation},
    {'t', District::Towers, PlanTowers},    {'S', District::Towers, PlanSpire},
    {'h', District::Houses, PlanHouses},    {'P', District::Park, PlanPark, {2, 2}},
    {'Z', District::Plaza, PlanPlaza},      {'w', District::Harbour, PlanWarehouses},
    {'T', District::Harbour, PlanTankFarm}, {'F', District::Harbour, PlanFreightYard, {2, 1}},
};

// From the far kerb of the first line to the near kerb of the line after the block. Cell 4 with a
// span of 2 reaches from 45 + 7 = 52 to 220 - 5 = 215.
Rect KerbOf(Int2 first, Int2 span) {
    const auto after = [](int line) { return kLines[line].at + kLines[line].HalfWidth(); };
    const auto before = [](int line) { return kLines[line].at - kLines[line].HalfWidth(); };
    return {{after(first.x), after(first.y)}, {before(first.x + span.x), before(first.y + span.y)}};
}

void PlanBlock(Layout& layout, Int2 cell) {
    // Cells count from the south while the map is written from the north, so row 0 reads the last
    // string.
    const char letter = kMap[kBlocksAcross - 1 - cell.y][static_cast<std::size_t>(cell.x)];
    const BlockKind* kind = std::ranges::find(kBlockKinds, letter, &BlockKind::letter);
    if (kind == std::end(kBlockKinds)) return;
    layout.blocks.push_back({kind->district, KerbOf(cell, kind->span)});
    // The seed depends on the cell alone: column 2 of row 3 gets 100 + 21 + 2 = 123. Redesigning
    // one block leaves the draws of the others alone.
    Planner planner{layout, static_cast<std::uint64_t>(100 + cell.y * kBlocksAcross + cell.x)};
    kind->plan(planner, layout.blocks.back().Lot());
}

/// The places that belong to no one block.
void NameStreets(Planner& planner) {
    // These points lie 2.4 beyond a kerb, on the sidewalk: -45 + 7 + 2.4 = -35.6.
    planner.Name("Main Street", {-35.6f, -90.f}, 0.f);
    planner.Name("Downtown", {127.6f, 60.f}, 0.f);
    planner.Name("Old Town", {-142.4f, -180.f}, 0.f);
    planner.Name("Garden Lane", {-227.4f, 70.f}, 0.f);
    planner.Name("Dock Road", {212.6f, -180.f}, 180.f);
}

}  // namespace

Layout PlanCity() {
    Layout layout;
    for (int row = 0; row < kBlocksAcross; ++row) {
        for (int column = 0; column < kBlocksAcross; ++column) PlanBlock(layout, {column, row});
    }
    // Shared by the coast and the street furniture, so a new draw on the coast also changes the
    // streets.
    Planner planner{layout, 1};
    const GridLine& ring = kLines[kBlocksAcross];
    // The outer kerb lies at 300 + 7, which makes the town a square from -307 to 307.
    PlanCoast(planner, Rect{}.Grown(ring.at + ring.HalfWidth()));
    // Blocks have to be in the layout by now, as their kerbs decide which junctions and streets
    // are left out.
    PlanStreets(layout, kLines);
    FurnishStreets(planner);
    // Comes after the furnishing, so these places do not clear lamps and trees around them as the
    // earlier ones do.
    NameStreets(planner);
    return layout;
}

}  // namespace content::city
