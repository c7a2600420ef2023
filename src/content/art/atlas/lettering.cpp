// The pages of signs and posters.

#include "content/art/atlas/pages.h"

namespace content::pages {

using namespace engine;
using namespace palette;

namespace {

// The text is only viewed, not owned, which suits the string literals in the table below.
struct Board {
    std::string_view text;
    Color ground;
    Color letters;
};

/// In the order of `Sign`.
constexpr Board kBoards[] = {
    {"HOSPITAL", kTeal, kWhite},
    {"POLICE", kNavy, kWhite},
    {"GUNS & AMMO", kRubber, kObjective},
    {"METRO", kBlue, kWhite},
    {"KAVO AIR", kChalk, kRed},
    {"PORT KAVO", kNavy, kChalk},
    {"GULL FREIGHT", kChalk, kTeal},
    {"THE SPIRE", kIron, kBrass},
    // Grocers
    {"GREENGROCER", kChalk, kPine},
    {"BOOKS", kBark, kSand},
    {"CORNER STORE", kMustard, kIron},
    {"PHARMACY", kPine, kWhite},
    {"TOYS", kRed, kCabYellow},
    // Boutiques
    {"HEM & HAW", kChalk, kNavy},
    {"TAILOR", kRubber, kBrass},
    {"SECOND WIND", kRose, kPlum},
    {"OUTFITTERS", kTeal, kChalk},
    {"VINTAGE", kPlum, kSand},
    // Diners
    {"NOODLES", kCabYellow, kRed},
    {"LOW TIDE CAFE", kChalk, kDarkBrick},
    {"PIZZA", kPine, kChalk},
    {"BAKERY", kSand, kBark},
    {"FISH BAR", kNavy, kPowderBlue},
    // Workshops
    {"REPAIRS", kOrange, kRubber},
    {"LOCKS & KEYS", kIron, kCabYellow},
    {"TYRES", kChalk, kRed},
    {"HARDWARE", kRed, kChalk},
    {"PRINT SHOP", kPowderBlue, kNavy},
};
// Eight fixed signs and four trades of five names make 28. The check catches a missing or extra
// board but not two that have changed places, which would put the wrong name on a building.
static_assert(std::size(kBoards) == static_cast<std::size_t>(Sign::Count));

struct Advert {
    std::string_view headline;
    std::string_view slogan;
    Color low;
    Color high;
    Color accent;
};

// The index is the number that PosterCutting takes. The array has a fixed size, so an extra advert
// fails to compile while a missing one would leave a blank entry.
constexpr Advert kAdverts[kPosterCount] = {
    {"FIZZO", "TASTE THE SUNSET", kRed, kOrange, kCabYellow},
    {"KAVO FM", "TURN IT UP", kNavy, kPlum, kBlossom},
    {"SAIL AWAY", "FERRIES EVERY HOUR", kSea, kMint, kChalk},
    {"GO METRO", "BEAT THE TRAFFIC", kPine, kTeal, kYoungLeaf},
};

void PaintBoard(Canvas& canvas, const Rect& area, const Board& board) {
    canvas.Fill(area, board.ground);
    canvas.Frame(area.Grown(-0.07f), 0.03f, board.letters.WithAlpha(0.7f));
    // A board is 4 by 1 m, so the text has 3.54 by 0.54 m to fit into. The border ends 0.1 m from
    // the edge and stays clear of it.
    canvas.Write(board.text, area.Grown(-0.23f), board.letters);
}

void PaintAdvert(Canvas& canvas, const Rect& area, const Advert& advert) {
    // Only `y` is moved to the advert's own row. An advert fills the width of the page, so `x`
    // needs no offset.
    const auto part = [&](float x, float y, float width, float height) {
        return Area(x, area.min.y + y, width, height);
    };
    canvas.Gradient(area, advert.low, advert.high);
    canvas.Oval(part(2.45f, 0.25f, 1.5f, 1.5f), advert.accent.WithAlpha(0.3f));
    canvas.Oval(part(2.65f, 0.45f, 1.1f, 1.1f), advert.accent);
    // The bars repeat the gradient's lower colour and reach 0.1 m past the disc on both sides, so
    // they cut it into stripes.
    for (const float y : {0.5f, 0.68f, 0.86f}) canvas.Fill(part(2.55f, y, 1.3f, 0.07f), advert.low);
    canvas.Write(advert.headline, part(0.22f, 0.85f, 2.25f, 0.7f), kWhite);
    canvas.Write(advert.slogan, part(0.25f, 0.45f, 2.15f, 0.22f), advert.accent);
    canvas.Frame(area, 0.07f, kChalk);
}

/// Paints each item where its cutting lies.
void PaintRows(Pages& pages, Page first, int rowsPerPage, const auto& items, const auto& paint) {
    constexpr float kSide = 4.f;
    const float height = kSide / static_cast<float>(rowsPerPage);
    for (int index = 0; const auto& item : items) {
        const auto page = static_cast<Page>(static_cast<int>(first) + index / rowsPerPage);
        // Only the first item on a page creates its canvas; later ones get the existing canvas
        // back and add their row to it.
        Canvas& canvas = pages.try_emplace(page, Vec2{kSide}, kBlack).first->second;
        paint(canvas, Area(0.f, height * static_cast<float>(index++ % rowsPerPage), kSide, height), item);
    }
}

}  // namespace

// The 28 boards fill seven pages and the four adverts two, which are the spans that `Page` sets
// aside. More boards would need a larger span, or they would run into the poster pages.
Pages Lettering() {
    Pages pages;
    PaintRows(pages, Page::FirstSigns, kSignsPerPage, kBoards, PaintBoard);
    PaintRows(pages, Page::FirstPosters, kPostersPerPage, kAdverts, PaintAdvert);
    return pages;
}

}  // namespace content::pages
