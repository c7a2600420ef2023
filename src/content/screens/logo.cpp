/*
 * Draws the logo from flat polygons and offers it as an image part. The emblem and the word are
 * each a list of pieces in the same units, painted in order, so that later pieces cover earlier
 * ones. Each list is first painted in dark copies shifted downwards, which show as its thickness,
 * and then once in its own inks.
 */
#include "content/art/kit/drawing.h"
#include "content/screens/kit/kit.h"
#include "content/screens/title_art.h"
#include "content/screens/title_pictures.h"
#include "engine/render/texture.h"

namespace content::screens {
namespace {

using namespace engine;

// The letters are 100 units high, and stand on y = 0 around x = 0.
constexpr Rect kArea{{-232.f, -24.f}, {232.f, 232.f}};
// The area of 464 x 256 units becomes 1160 x 640 pixels.
constexpr float kPixelsPerUnit = 2.5f;
// The last letter is set at 296 and reaches about 101 further, so this has to change with the
// letters if the word is to stay centred.
constexpr float kWordWidth = 398.f;
constexpr float kSlant = 0.18f;

constexpr Color kGoldShade = Color::Hex(0xF08A24);
constexpr Color kSteelShade = Color::Hex(0xA9BFE0);
constexpr Color kEdge = Color::Hex(0x0A1024);
constexpr Color kSide = Color::Hex(0x27407A);

/// Figures that are filled together, and their ink.
struct Piece {
    std::vector<Figure> figures;
    Ink ink;
};

// `cut` is what each corner takes off a side: a half of 50 with a cut of 26 puts the corners 24
// from the middle of the side.
Figure Octagon(Vec2 center, float half, float cut) {
    const float flat = half - cut;
    const Figure around{{-flat, -half}, {flat, -half}, {half, -flat}, {half, flat},
                        {flat, half},   {-flat, half}, {-half, flat}, {-half, -flat}};
    return Mapped(around, [=](Vec2 point) { return point + center; });
}

/// Sets upright figures, drawn from x = 0, `advance` units into the word.
std::vector<Figure> InWord(float advance, std::vector<Figure> figures) {
    for (Figure& figure : figures) {
        figure = Mapped(figure, [=](Vec2 p) {
            // Centres the word on x = 0 and leans it about half its height: a point at y = 100
            // moves 9 to the right, one at y = 0 moves 9 to the left.
            return Vec2{p.x + advance - kWordWidth / 2 + (p.y - 50) * kSlant, p.y};
        });
    }
    return figures;
}

std::vector<Piece> Word() {
    // A hard step half way up reads as polished metal.
    const Ink steel = [](Vec2 p) {
        // Going up, the share of steel rises from 0.2 at the foot to 0.95 at y = 48, where the ink
        // jumps back to almost white.
        return p.y > 48.f ? Lerp(kWhite.Shaded(0.94f), kWhite, p.y / 100.f)
                          : Lerp(kWhite, kSteelShade, 0.2f + p.y / 64.f);
    };
    const Ink gold = Ink::Upwards(0.f, kGoldShade, 36.f, palette::kObjective);
    const Ink core = Ink::Upwards(36.f, palette::kEnergy, 80.f, kWhite);
    // The advances are closer than the letters are wide, because their slopes nest: the second
    // ends at 216 at its foot, yet the third starts at 185. The last letter has both octagons in
    // one piece to be filled as a ring, and the core of 14 sits inside the opening of 24.
    return {
        {InWord(0, {FigureOf({{0, 0}, {28, 100}}), {{32, 50}, {67, 100}, {101, 100}, {65, 50}, {101, 0}, {67, 0}}}),
         steel},
        {InWord(106, {{{0, 0}, {40, 100}, {70, 100}, {110, 0}, {80, 0}, {55, 66}, {30, 0}}}), steel},
        {InWord(106, {{{38, 0}, {55, 45}, {72, 0}}}), gold},
        {InWord(185, {{{0, 100}, {30, 100}, {55, 34}, {80, 100}, {110, 100}, {70, 0}, {40, 0}}}), steel},
        {InWord(296, {Octagon({51, 50}, 50, 26), Octagon({51, 50}, 24, 11)}), steel},
        {InWord(296, {Octagon({51, 50}, 14, 7)}), core},
    };
}

std::vector<Figure> BothSides(const Figure& right) {
    return {right, Mapped(right, [](Vec2 p) { return Vec2{-p.x, p.y}; })};
}

/// An eagle's head with a robot's visor, between wings.
std::vector<Piece> Emblem() {
    // The distance from the middle counts, so both wings shade alike: 0 at 30 units, 0.5 at 75 and
    // 1 at 120.
    const Ink feather = [](Vec2 p) { return Lerp(kGoldShade, palette::kObjective, (std::abs(p.x) - 30.f) / 90.f); };
    return {
        {BothSides({{43, 186}, {196, 220}, {172, 192}, {43, 168}}), feather},
        {BothSides({{43, 161}, {160, 182}, {139, 158}, {36, 145}}), feather},
        {BothSides({{31, 138}, {126, 150}, {107, 130}, {18, 123}}), feather},
        {{{{0, 126}, {-22, 138}, {-36, 160}, {-36, 184}, {-28, 199}, {-14, 207}, {0, 209}}}, kWhite},
        {{{{0, 126}, {22, 138}, {36, 160}, {36, 184}, {28, 199}, {14, 207}, {0, 209}}}, kSteelShade},
        {{{{0, 158}, {24, 163}, {31, 172}, {31, 186}, {0, 176}, {-31, 186}, {-31, 172}, {-24, 163}}}, kEdge},
        {{{{0, 163}, {21, 167}, {26, 174}, {26, 179}, {0, 171}, {-26, 179}, {-26, 174}, {-21, 167}}}, palette::kEnergy},
        {{{{0, 112}, {-9, 128}, {-16, 147}, {0, 160}}}, palette::kObjective},
        {{{{0, 112}, {9, 128}, {16, 147}, {0, 160}}}, kGoldShade},
    };
}

/// Draws the pieces again and again on the way to `offset`, which gives them a thickness.
void DrawSides(Drawing& drawing, const std::vector<Piece>& pieces, Vec2 offset, Color color) {
    constexpr int kLayers = 8;
    for (int layer = 1; layer <= kLayers; ++layer) {
        // Without the cast this would divide whole numbers and give 0 for all layers but the last.
        // An offset of -7 puts the copies 0.875 apart.
        const Vec2 shift = offset * (static_cast<float>(layer) / kLayers);
        // Each piece is copied, because its figures are overwritten with shifted ones and the
        // caller still needs the originals for the front.
        for (Piece piece : pieces) {
            for (Figure& figure : piece.figures) figure = Mapped(figure, [=](Vec2 p) { return p + shift; });
            drawing.FillAll(piece.figures, color);
        }
    }
}

}  // namespace

Picture DrawLogo() {
    Drawing drawing{kArea, kPixelsPerUnit};
    for (const auto& [pieces, depth] : {std::pair{Emblem(), 3.5f}, {Word(), 7.f}}) {
        // Goes 1.4 times as deep as the side painted over it: 9.8 against 7 for the word, which
        // leaves a dark rim of 2.8 below.
        DrawSides(drawing, pieces, {0.f, -depth * 1.4f}, kEdge);
        DrawSides(drawing, pieces, {0.f, -depth}, kSide);
        for (const Piece& piece : pieces) drawing.FillAll(piece.figures, piece.ink);
    }
    return drawing.Result();
}

Part Logo(float width) {
    // Keeps the proportions of the drawn area: a width of 300 gives a height of about 166.
    return Image(LogoTexture()).Named("Logo").Size(width, width * kArea.Size().y / kArea.Size().x);
}

}  // namespace content::screens
