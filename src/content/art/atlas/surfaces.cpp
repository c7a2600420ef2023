// The pages for the ground and for plain materials.

#include "content/art/atlas/pages.h"

namespace content::pages {

using namespace engine;
using namespace palette;

namespace {

constexpr Color kRoad = Color::Hex(0x5C616A);  // in the sun; its shade is the palette's asphalt
constexpr Color kTintable = Color::Hex(0xF4F4F4);

void Speckle(Canvas& canvas, int count, Vec2 size, Color color) {
    // The count is also the seed, so two calls with equal counts put their spots in the same
    // places, even on different pages.
    RandomStream random{static_cast<std::uint64_t>(count)};
    for (int i = 0; i < count; ++i) {
        const Vec2 at = Vec2{random.Value(), random.Value()} * canvas.Size();
        canvas.Oval(Rect::Around(at, size * random.Range(0.6f, 1.4f)), color);
    }
}

Canvas Plain() {
    Canvas canvas{{1.f, 1.f}, kWhite};
    // The whole page is glossy as well as white.
    canvas.Glaze(canvas.Whole());
    return canvas;
}

Canvas Asphalt() {
    Canvas canvas{{8.f, 8.f}, kRoad};
    // The first pass makes broad patches and the second a fine grain; most of the ground pages
    // combine two scales like this.
    canvas.Mottle(3, 0.035f);
    canvas.Mottle(64, 0.06f);
    return canvas;
}

Canvas Crossing() {
    Canvas canvas{{2.f, 3.f}, kRoad};
    // The stripes leave 0.25 m free at both sides, which join to a gap of 0.5 m when the page
    // repeats. That equals the gap between the stripes, so the rhythm has no break.
    for (const float x : {0.25f, 1.25f}) canvas.Fill(Area(x, 0.f, 0.5f, 3.f), kChalk.Shaded(0.94f));
    canvas.Mottle(32, 0.05f);
    return canvas;
}

// The counts divide a page 6 m square, so {6, 6} gives slabs of 1 m and {4, 8} stones of 1.5 by
// 0.75 m.
Canvas Paved(Color color, Int2 count, float stagger, float variety, float jointDepth) {
    Canvas canvas{{6.f, 6.f}, color};
    canvas.Courses(count, stagger, variety, Shadow(jointDepth), 0.035f);
    canvas.Mottle(4, 0.02f);
    canvas.Mottle(48, 0.02f);
    return canvas;
}

Canvas Grass() {
    Canvas canvas{{12.f, 12.f}, Color::Hex(0x729F56)};
    // Large soft patches go under the mottling and blend with it. The blades and pale dots come
    // after it and stay crisp.
    Speckle(canvas, 26, {2.6f, 2.f}, kYoungLeaf.WithAlpha(0.12f));
    canvas.Mottle(3, 0.05f);
    canvas.Mottle(56, 0.06f);
    Speckle(canvas, 500, {0.09f, 0.16f}, kPine.WithAlpha(0.35f));
    Speckle(canvas, 45, {0.09f, 0.09f}, kChalk.WithAlpha(0.8f));
    return canvas;
}

Canvas Grit(Color color) {
    Canvas canvas{{8.f, 8.f}, color};
    canvas.Mottle(5, 0.025f);
    canvas.Mottle(64, 0.04f);
    Speckle(canvas, 160, {0.07f, 0.06f}, kBark.WithAlpha(0.25f));
    return canvas;
}

Canvas Helipad() {
    Canvas canvas{{12.f, 12.f}, kSlate};
    canvas.Frame(canvas.Whole(), 0.3f, kChalk);
    canvas.Oval(canvas.Whole().Grown(-1.f), kMustard);
    // The smaller disc leaves a ring 0.6 m wide of the mustard one. It has the ground's colour, so
    // the middle looks unpainted.
    canvas.Oval(canvas.Whole().Grown(-1.6f), kSlate);
    canvas.Write("H", canvas.Whole().Grown(-3.6f), kChalk);
    return canvas;
}

Canvas Boards(Int2 count, float variety, float gap) {
    Canvas canvas{{3.f, 3.f}, kTintable};
    // Two by twelve pieces on 3 m are boards of 1.5 by 0.25 m, with the ends in alternate rows
    // half a board apart.
    canvas.Courses(count, 0.5f, variety, Shadow(0.35f), gap);
    canvas.Mottle(24, 0.025f);
    return canvas;
}

Canvas Railings() {
    Canvas canvas{{3.f, 3.f}, kTintable};
    // The dark joints take 0.1 m of every 0.21 m, so they read as the spaces between bars.
    canvas.Courses({14, 1}, 0.f, 0.03f, Shadow(0.6f), 0.1f);
    return canvas;
}

Canvas Stripes() {
    Canvas canvas{{2.f, 2.f}, kWhite};
    // The joint is half as wide as its piece of 1 m, which makes it the second stripe. No variety
    // is wanted, as it would shade the two pieces differently.
    canvas.Courses({2, 1}, 0.f, 0.f, Shadow(0.3f), 0.5f);
    return canvas;
}

Canvas RoofTiles() {
    Canvas canvas{{4.f, 4.f}, kTintable};
    canvas.Courses({12, 10}, 0.5f, 0.08f, Shadow(0.15f), 0.03f);
    // Each of the ten courses is 0.4 m high and darkens over its top 0.15 m, as if under the lip
    // of the next. The limit of 3.9 instead of 4 keeps a rounding error in `y` from adding an
    // eleventh.
    for (float y = 0.f; y < 3.9f; y += 0.4f)
        canvas.Gradient(Area(0.f, y + 0.25f, 4.f, 0.15f), Shadow(0.f), Shadow(0.3f));
    return canvas;
}

Canvas Foliage() {
    Canvas canvas{{3.f, 3.f}, Color::Hex(0xC4CFC8)};
    Speckle(canvas, 420, {0.2f, 0.15f}, Color::Hex(0x8FA5A5, 0.6f));
    // The pale spots go on last and leave the darker ones showing between them as depth.
    Speckle(canvas, 520, {0.17f, 0.12f}, Color::Hex(0xFFFFE0, 0.65f));
    return canvas;
}

Canvas Flowers() {
    Canvas canvas{{2.f, 2.f}, kPine};
    Speckle(canvas, 300, {0.15f, 0.11f}, kLeaf);
    // The count rises by one for each colour to give it a seed of its own. With equal counts all
    // four would land on the same spots, and the last would hide the others.
    for (int count = 38; const Color color : {kRed, kChalk, kCabYellow, kBlossom})
        Speckle(canvas, count++, {0.12f, 0.12f}, color);
    return canvas;
}

Canvas Surf() {
    constexpr Color kWetSand = Color::Hex(0xA39478);
    constexpr Color kWash = Color::Hex(0x8FCFC8);
    Canvas canvas{{16.f, 4.f}, kWetSand};
    RandomStream random{2};
    // The bands go from the furthest reach to the nearest, so each leaves the edge of the one
    // before it visible as a line of foam or water. The highest oval ends at 2.35 m, and the wet
    // sand above that stays bare.
    for (const auto& [reach, color] : {std::pair{2.3f, kWhite}, {1.75f, kWash}, {0.95f, kWhite}, {0.6f, kWash}}) {
        // Ovals 4 m long start every 1.6 m and so overlap into a scalloped edge. The last ones run
        // over the right side and come back in at the left, which hides the seam.
        for (float x = 0.f; x < 16.f; x += 1.6f) {
            const float height = reach * random.Range(0.75f, 1.f);
            canvas.Oval(Rect{{x, 0.05f}, {x + 4.f, 0.05f + height}}, color);
        }
    }
    // The ovals curve up from their lowest points, and this strip fills the gaps beneath them.
    canvas.Fill(Area(0.f, 0.f, 16.f, 0.3f), kWash);
    return canvas;
}

Canvas Corrugated() {
    Canvas canvas{{4.f, 4.f}, kTintable};
    // Sixteen ribs of 0.25 m each have a shadow of 0.09 m along the left side.
    canvas.Courses({16, 1}, 0.f, 0.015f, Shadow(0.2f), 0.09f);
    canvas.Mottle(3, 0.035f);
    return canvas;
}

}  // namespace

// Every page from `Plain` to `Corrugated` needs an entry, and PaintAtlas relies on none of them
// being painted by the other two functions.
Pages Surfaces() {
    return {
        {Page::Plain, Plain()},
        {Page::Asphalt, Asphalt()},
        {Page::Crossing, Crossing()},
        {Page::Paving, Paved(Color::Hex(0xBDB8AE), {6, 6}, 0.f, 0.04f, 0.2f)},
        {Page::Flagstones, Paved(Color::Hex(0xCBBDA6), {5, 8}, 0.5f, 0.06f, 0.17f)},
        {Page::Grass, Grass()},
        {Page::Sand, Grit(Color::Hex(0xDCC9A0))},
        {Page::Slabs, Paved(Color::Hex(0xA3A29E), {2, 2}, 0.f, 0.035f, 0.25f)},
        {Page::Roofing, Paved(kTintable, {2, 6}, 0.5f, 0.035f, 0.1f)},
        {Page::Helipad, Helipad()},
        {Page::Flowers, Flowers()},
        {Page::Surf, Surf()},
        {Page::Planks, Boards({2, 12}, 0.08f, 0.018f)},
        {Page::Railings, Railings()},
        {Page::Stripes, Stripes()},
        {Page::RoofTiles, RoofTiles()},
        {Page::Foliage, Foliage()},
        {Page::Masonry, Paved(kTintable, {4, 8}, 0.5f, 0.06f, 0.25f)},
        {Page::Corrugated, Corrugated()},
    };
}

}  // namespace content::pages
