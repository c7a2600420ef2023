// The pages for walls with windows and doors.

#include "content/art/atlas/pages.h"

namespace content::pages {

using namespace engine;
using namespace palette;

namespace {

// Metres, used both for the width of a bay and for the height of a floor. A page of two bays by
// two floors is therefore 6.8 m square.
constexpr float kBay = 3.4f;
// The page is still square in pixels, so a metre takes about 37 pixels across but 58 upwards.
// Shapes are given in metres and come out right once the page is stretched over a front of this
// size.
constexpr Vec2 kFrontSize{7.f, 4.4f};
constexpr Color kPlaster = Color::Hex(0xF0F0F0);
constexpr Color kShopLight = Color::Hex(0xF7D596);

// Bars are centred on the lines between panes, so two panes in an opening 1.35 m wide put one bar
// 0.675 m from its left. A count of 1 adds no bar that way, and {1, 1} leaves only the frame. The
// frame lies wholly inside the opening.
void Mullions(Canvas& canvas, const Rect& opening, Int2 panes, float width, Color color) {
    const Vec2 pane = opening.Size() / Vec2{panes};
    for (int i = 1; i < panes.x; ++i) {
        canvas.Fill(
            Area(opening.min.x + pane.x * static_cast<float>(i) - width * 0.5f, opening.min.y, width, opening.Size().y),
            color);
    }
    for (int i = 1; i < panes.y; ++i) {
        canvas.Fill(
            Area(opening.min.x, opening.min.y + pane.y * static_cast<float>(i) - width * 0.5f, opening.Size().x, width),
            color);
    }
    canvas.Frame(opening, width * 1.3f, color);
}

/// Glass set back into the wall, with a blind that is `blind` of the way down.
void Window(Canvas& canvas, const Rect& opening, Int2 panes, Color frame, float blind = 0.f) {
    // The layers run from the back of the wall to the front: a dark rim, the glass, the blind, the
    // bars, and last the shadow that the wall casts on all of them.
    const Vec2 size = opening.Size();
    canvas.Fill(opening.Grown(0.04f), Shadow(0.35f));
    canvas.Gradient(opening, kDarkGlass, Color::Hex(0x557F9E));
    canvas.Fill({{opening.min.x, opening.max.y - size.y * blind}, opening.max}, kSand.WithAlpha(0.7f));
    // The blind is behind the glass, so the gloss has to follow it. The bars are in front, and as
    // opaque paint they take the gloss off again where they lie.
    canvas.Glaze(opening);
    Mullions(canvas, opening, panes, 0.06f, frame);
    // The top and left edges are darkened, which agrees with the shadows of ledges and uprights:
    // they fall down and to the right.
    canvas.Fill({{opening.min.x, opening.max.y - 0.17f}, opening.max}, Shadow(0.4f));
    canvas.Fill(Rect::FromSize(opening.min, {0.09f, size.y}), Shadow(0.25f));
}

/// A stone that sticks out, above or below an opening, and its shadow.
void Ledge(Canvas& canvas, const Rect& opening, float y, float height, Color color) {
    // Only the sides of `opening` matter here, as `y` sets the bottom of the stone. Callers pass a
    // grown rectangle to get a wider ledge. The stone overhangs by 0.14 m at each end, and its
    // shadow is strongest right beneath it and fades out 0.14 m further down.
    const float x = opening.min.x - 0.14f;
    const float width = opening.Size().x + 0.28f;
    canvas.Gradient(Area(x + 0.03f, y - 0.14f, width, 0.14f), Shadow(0.f), Shadow(0.4f));
    canvas.Fill(Area(x, y, width, height), color);
}

/// Calls `paint(opening, blind)` for the windows of two bays on two floors.
void ForEachWindow(Vec2 size, const auto& paint) {
    constexpr float kBlinds[] = {0.f, 0.45f, 0.28f, 0.f};
    // The windows go left to right, lower floor first, with centres at 1.7 m and 5.1 m both ways.
    // The blinds follow that order, so the lower right window has the longest. Openings must stay
    // well under 3.4 m each way to leave wall between them.
    for (int i = 0; i < 4; ++i) paint(Rect::Around((Vec2{i % 2, i / 2} + 0.5f) * kBay, size), kBlinds[i]);
}

Canvas Brickwork(Color brick) {
    Canvas canvas{Vec2{2.f * kBay}, brick};
    // Sixteen by forty pieces on 6.8 m make bricks of 0.425 by 0.17 m. Both the half-brick shift
    // and the even number of rows carry on across the page's edges.
    canvas.Courses({16, 40}, 0.5f, 0.07f, kSand.WithAlpha(0.16f), 0.026f);
    canvas.Mottle(3, 0.03f);
    return canvas;
}

Canvas Plastered(Vec2 size = Vec2{2.f * kBay}) {
    Canvas canvas{size, kPlaster};
    // A coarse and a fine pass together keep the plaster from looking flat, and both are weak
    // enough to leave it nearly white for tinting.
    canvas.Mottle(4, 0.015f);
    canvas.Mottle(40, 0.012f);
    return canvas;
}

Canvas BrickFacade(Color brick, Vec2 window, Int2 panes, Color frame, Color stone) {
    Canvas canvas = Brickwork(brick);
    ForEachWindow(window, [&](const Rect& opening, float blind) {
        Window(canvas, opening, panes, frame, blind);
        // The sill's top meets the bottom of the opening and the lintel's bottom meets its top.
        // Both follow the window, because the lintel's shadow has to fall on the glass.
        Ledge(canvas, opening, opening.min.y - 0.14f, 0.14f, stone);
        Ledge(canvas, opening, opening.max.y, 0.26f, stone);
    });
    return canvas;
}

Canvas Stucco() {
    Canvas canvas = Plastered();
    ForEachWindow({1.4f, 1.9f}, [&](const Rect& opening, float blind) {
        // The shadow is 0.04 m larger than the white surround, so a thin dark rim shows around it.
        // The window then covers the middle and leaves a border 0.18 m wide.
        canvas.Fill(opening.Grown(0.22f), Shadow(0.12f));
        canvas.Fill(opening.Grown(0.18f), kWhite);
        Window(canvas, opening, {2, 2}, kWhite, blind);
        Ledge(canvas, opening.Grown(0.14f), opening.max.y + 0.22f, 0.13f, kWhite);
        Ledge(canvas, opening.Grown(0.08f), opening.min.y - 0.18f, 0.13f, kWhite);
    });
    return canvas;
}

// The canvas comes in by value with its wall already painted, so the same windows can go on
// plaster or on boards.
Canvas WithShutters(Canvas canvas, Color shutter) {
    ForEachWindow({1.15f, 1.75f}, [&](const Rect& opening, float blind) {
        // Each leaf is 0.5 m wide and stands 0.06 m off the opening. That gap leaves room for the
        // window's own dark rim of 0.04 m.
        for (const float x : {opening.min.x - 0.56f, opening.max.x + 0.06f}) {
            const Rect leaf = Area(x, opening.min.y, 0.5f, opening.Size().y);
            canvas.Fill(leaf, shutter.Shaded(0.75f));
            // One column and twelve rows of panes turn the bars into slats, with the darker leaf
            // showing between them.
            Mullions(canvas, leaf, {1, 12}, 0.07f, shutter);
        }
        Window(canvas, opening, {2, 3}, kWhite, blind);
        Ledge(canvas, opening, opening.min.y - 0.13f, 0.13f, kWhite);
    });
    return canvas;
}

Canvas Siding() {
    Canvas canvas = Plastered();
    canvas.Courses({1, 26}, 0.f, 0.015f, Shadow(0.2f), 0.035f);
    return WithShutters(canvas, kSlate);
}

Canvas Ashlar() {
    Canvas canvas = Plastered();
    canvas.Courses({6, 14}, 0.5f, 0.04f, Shadow(0.16f), 0.03f);
    ForEachWindow({1.4f, 1.7f}, [&](Rect opening, float) {
        // Moving the window down makes room for the arch. In the lower floor its top comes to 2.3
        // m, the arch adds 0.7 m and the surround 0.24 m, which ends at 3.24 m, just below the
        // next floor at 3.4 m.
        opening = Rect::Around(opening.Center() - Vec2{0.f, 0.25f}, opening.Size());
        const Rect fanlight = Rect::Around({opening.Center().x, opening.max.y}, Vec2{opening.Size().x});
        canvas.Oval(fanlight.Grown(0.24f), Shadow(0.18f));
        canvas.Oval(fanlight.Grown(0.2f), kWhite);
        canvas.Oval(fanlight, Color::Hex(0x3F6380));
        // The fanlight is a full circle centred on the top edge of the opening. The window has to
        // come after it to hide the lower half.
        Window(canvas, opening, {2, 2}, kChalk);
        Ledge(canvas, opening, opening.min.y - 0.16f, 0.16f, kWhite);
    });
    return canvas;
}

/// Four floors of glass, each pane a little different, with a band of `spandrel` at every floor.
Canvas CurtainWall(Color glass, Color spandrel, float spandrelHeight) {
    Canvas canvas{Vec2{4.f * kBay}, glass};
    // Eight by four pieces are panes of 1.7 by 3.4 m, so their edges fall on the floors and on the
    // uprights. The joints are transparent, and only the variation in shade remains.
    canvas.Courses({8, 4}, 0.f, 0.11f, kTransparent, 0.f);
    for (const float floor : {0.f, 1.f, 2.f, 3.f}) {
        canvas.Gradient(Area(0.f, floor * kBay, 4.f * kBay, kBay), Shadow(0.f), Shadow(0.14f));
    }
    // The order sets the gloss: the glaze covers everything, then the bands take it away. An
    // opaque spandrel ends up matt, while one with alpha 0.6 keeps 0.4 of the gloss and still
    // reads as glass.
    canvas.Glaze(canvas.Whole());
    for (const float floor : {0.f, 1.f, 2.f, 3.f})
        canvas.Fill(Area(0.f, floor * kBay, 4.f * kBay, spandrelHeight), spandrel);
    return canvas;
}

Canvas WithUprights(Canvas canvas, int count, float width, Color color) {
    const float step = canvas.Size().x / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The first upright is centred on the left edge, and its outer half comes back in at the
        // right. Repeated pages thus join in the middle of a whole upright.
        const float x = step * static_cast<float>(i) - width * 0.5f;
        // The shadow starts where the upright does and is wider, so only a strip on the right
        // stays visible: 0.055 m for an upright of 0.1 m, 0.19 m for one of 1 m.
        canvas.Fill(Area(x, 0.f, width * 1.15f + 0.04f, canvas.Size().y), Shadow(0.25f));
        canvas.Fill(Area(x, 0.f, width, canvas.Size().y), color);
    }
    return canvas;
}

void Door(Canvas& canvas, const Rect& door, Color color) {
    canvas.Fill(door.Grown(0.08f), Shadow(0.5f));
    canvas.Fill(door, color);
    // The pane starts 0.95 m up and ends 0.17 m below the top, so a door must be well over 1.12 m
    // high. The panel below it stops at 0.78 m, which leaves a rail between the two.
    Window(canvas, {door.min + Vec2{0.17f, 0.95f}, door.max - 0.17f}, {1, 1}, color.Shaded(1.2f));
    canvas.Frame({door.min + 0.17f, {door.max.x - 0.17f, door.min.y + 0.78f}}, 0.04f, Shadow(0.3f));
    canvas.Fill(Area(door.max.x - 0.14f, door.min.y + 0.95f, 0.07f, 0.28f), kBrass);
}

// The limits keep goods inside the display, since nothing clips them. In the shopfront's display
// of 4.2 by 2.35 m this gives three shelves of twelve items, and the last item ends 0.16 m short
// of the right side.
void Shelves(Canvas& canvas, const Rect& display, RandomStream& random) {
    constexpr Color kGoods[] = {kRed, kOrange, kLeaf, kCabYellow, kChalk, kBlue, kRose};
    for (float y = display.min.y + 0.1f; y < display.max.y - 0.7f; y += 0.56f) {
        for (float x = display.min.x + 0.15f; x < display.max.x - 0.4f; x += 0.33f) {
            canvas.Fill(Area(x, y, 0.26f, random.Range(0.2f, 0.4f)), random.Pick(kGoods).WithAlpha(0.85f));
        }
        canvas.Fill(Area(display.min.x, y - 0.06f, display.Size().x, 0.06f), kBark);
    }
}

// Each figure is built from the stand upwards, so the body hides most of the pole and the head
// covers its tip. The shopfront's display holds four, 1.05 m apart.
void Dummies(Canvas& canvas, const Rect& display, RandomStream& random) {
    constexpr Color kClothes[] = {kRed, kNavy, kTeal, kPlum, kChalk};
    for (float x = display.min.x + 0.55f; x < display.max.x - 0.3f; x += 1.05f) {
        const Color cloth = random.Pick(kClothes);
        const float y = display.min.y;
        canvas.Fill(Area(x - 0.03f, y, 0.06f, 1.6f), kIron);
        canvas.Oval(Rect::Around({x, y + 0.8f}, {0.52f, 0.8f}), cloth);
        canvas.Oval(Rect::Around({x, y + 1.28f}, {0.5f, 0.42f}), cloth.Shaded(1.15f));
        canvas.Oval(Rect::Around({x, y + 1.66f}, {0.2f, 0.26f}), kChalk);
    }
}

// The stream goes unused, but the parameter has to stay: Shopfront takes all its dressers through
// one function pointer type.
void Tables(Canvas& canvas, const Rect& display, RandomStream&) {
    for (float x = display.min.x + 0.75f; x < display.max.x - 0.3f; x += 1.4f) {
        const float y = display.min.y;
        canvas.Fill(Area(x - 0.04f, y, 0.08f, 0.4f), kBark);
        canvas.Fill(Area(x - 0.36f, y + 0.38f, 0.72f, 0.08f), kChalk);
        for (const float side : {-0.56f, 0.46f}) canvas.Fill(Area(x + side, y, 0.1f, 0.65f), kRed.Shaded(0.8f));
        canvas.Fill(Area(x - 0.015f, y + 1.6f, 0.03f, 0.7f), kIron);
        // The faint disc is the lamp's glow. It goes over the cord and under the shade, which is
        // painted last.
        canvas.Oval(Rect::Around({x, y + 1.5f}, {0.7f, 0.7f}), kWhite.WithAlpha(0.25f));
        canvas.Oval(Rect::Around({x, y + 1.52f}, {0.32f, 0.26f}), kWhite);
    }
}

void GunRacks(Canvas& canvas, const Rect& display, RandomStream& random) {
    for (float y = display.min.y + 0.45f; y < display.max.y - 0.2f; y += 0.68f) {
        // The step of 2.1 m leaves a gap even after the longest item, which reaches 1.7 m from its
        // start. The shopfront's display takes two in each of three rows.
        for (float x = display.min.x + 0.2f; x < display.max.x - 1.f; x += 2.1f) {
            canvas.Fill(Area(x, y - 0.12f, 0.42f, 0.22f), random.Chance(0.5f) ? kBark : kOlive);
            canvas.Fill(Area(x + 0.38f, y, 0.75f, 0.14f), kRubber);
            canvas.Fill(Area(x + 1.1f, y + 0.05f, random.Range(0.3f, 0.6f), 0.05f), kRubber);
            canvas.Fill(Area(x + 0.5f, y - 0.16f, 0.09f, 0.16f), kRubber);
            canvas.Fill(Area(x + 0.78f, y - 0.24f, 0.12f, 0.24f), kIron);
        }
    }
}

/// A painted wooden front: a lit display, a door, and above them the board that carries the name.
Canvas Shopfront(Color paint, void (*dress)(Canvas&, const Rect& display, RandomStream&)) {
    Canvas canvas{kFrontSize, paint};
    // The fixed seed makes each bake paint the same goods.
    RandomStream random{7};
    const Rect display = Area(0.4f, 0.65f, 4.2f, 2.35f);
    canvas.Gradient(display, Color::Hex(0x8A6A4C), kShopLight);
    // The dresser paints before the glaze and the bars, so the goods end up behind the glass. It
    // gets the whole canvas and must keep to `display` itself.
    dress(canvas, display, random);
    canvas.Glaze(display);
    Mullions(canvas, display, {2, 1}, 0.07f, paint.Shaded(1.3f));
    for (const float x : {0.4f, 2.55f}) canvas.Frame(Area(x, 0.14f, 2.05f, 0.38f), 0.04f, Shadow(0.3f));
    Door(canvas, Area(5.15f, 0.f, 1.25f, 2.35f), paint.Shaded(1.2f));
    Window(canvas, Area(5.15f, 2.5f, 1.25f, 0.5f), {3, 1}, paint.Shaded(1.3f));
    // This strip and the shadow from 4 m up enclose a plain band of about 0.8 m, which stays free
    // for the name.
    canvas.Fill(Area(0.f, 3.15f, kFrontSize.x, 0.07f), paint.Shaded(1.35f));
    canvas.Gradient(Area(0.f, 4.f, kFrontSize.x, 0.4f), Shadow(0.f), Shadow(0.35f));
    return canvas;
}

void RollerDoor(Canvas& canvas, const Rect& door, Color color) {
    canvas.Fill(door.Grown(0.12f), kIron);
    canvas.Fill(door, color.Shaded(0.78f));
    // The bars are narrower than the spacing of the slats, so the darker door shows through as
    // grooves. A door 2.9 m high has slats every 0.21 m with bars of 0.13 m.
    Mullions(canvas, door, {1, 14}, door.Size().y / 22.f, color);
    canvas.Gradient({{door.min.x, door.max.y - 0.5f}, door.max}, Shadow(0.f), Shadow(0.45f));
}

Canvas Workshop() {
    Canvas canvas{kFrontSize, kSlate};
    canvas.Courses({14, 22}, 0.5f, 0.06f, Shadow(0.15f), 0.025f);
    RollerDoor(canvas, Area(0.6f, 0.f, 3.8f, 2.9f), kChrome);
    Door(canvas, Area(5.2f, 0.f, 1.15f, 2.3f), kRed);
    return canvas;
}

Canvas Doorway() {
    Canvas canvas = Plastered(kFrontSize);
    canvas.Courses({5, 8}, 0.5f, 0.04f, Shadow(0.25f), 0.04f);
    canvas.Fill(Area(0.f, 0.f, kFrontSize.x, 0.55f), Shadow(0.25f));
    for (const float x : {0.55f, 5.15f}) {
        const Rect opening = Area(x, 1.3f, 1.3f, 2.f);
        // The test on `x` picks the left window, so only that one has its blind down.
        Window(canvas, opening, {2, 2}, kWhite, x < 1.f ? 0.4f : 0.f);
        Ledge(canvas, opening, 1.16f, 0.14f, kWhite);
    }
    const Rect door = Area(2.85f, 0.f, 1.3f, 2.45f);
    // The white surround is 0.25 m wider than the door on each side. The ledge at 3.3 m uses the
    // door grown by the same amount, so it sits squarely on top of the surround.
    canvas.Fill(Area(2.6f, 0.f, 1.8f, 3.3f), kWhite);
    Door(canvas, door, Color::Hex(0x7A3B35));
    Window(canvas, Area(2.85f, 2.6f, 1.3f, 0.5f), {3, 1}, kWhite);
    Ledge(canvas, door.Grown(0.25f), 3.3f, 0.2f, kWhite);
    return canvas;
}

Canvas Lobby() {
    Canvas canvas{kFrontSize, kIron};
    const Rect glass = Area(0.f, 0.2f, kFrontSize.x, 3.6f);
    canvas.Gradient(glass, Color::Hex(0x1F3648), Color::Hex(0x8C7A52));
    // The lamps are centred in the four panes, which are 1.75 m wide: the first middle is at 0.55
    // + 0.325 = 0.875 m. They and the plants precede the glaze because they are inside.
    for (const float x : {0.55f, 2.3f, 4.05f, 5.8f}) canvas.Oval(Area(x, 3.35f, 0.65f, 0.16f), kLamplight);
    for (const float x : {0.75f, 5.85f}) {
        canvas.Fill(Area(x, 0.2f, 0.4f, 0.5f), kChalk.WithAlpha(0.6f));
        canvas.Oval(Area(x - 0.2f, 0.65f, 0.8f, 1.2f), kLeaf.WithAlpha(0.6f));
    }
    canvas.Glaze(glass);
    Mullions(canvas, glass, {4, 1}, 0.06f, kIron);
    canvas.Fill(Area(0.f, 2.6f, kFrontSize.x, 0.09f), kIron);
    // The doors cover the middle bar of the glass wall. Their top at 2.65 m lies within the
    // crossbar, which runs from 2.6 to 2.69 m, so the two join.
    Mullions(canvas, Area(2.4f, 0.05f, 2.2f, 2.6f), {2, 1}, 0.08f, kChrome);
    return canvas;
}

Canvas Shed() {
    Canvas canvas = Plastered({9.f, 9.f});
    // With a single row, the 24 sheets get upright joints only, 0.375 m apart. The plinth is
    // opaque and hides them at the foot of the wall.
    canvas.Courses({24, 1}, 0.f, 0.02f, Shadow(0.17f), 0.12f);
    canvas.Fill(Area(0.f, 0.f, 9.f, 1.2f), Color::Hex(0xA8A4A0));
    canvas.Fill(Area(0.f, 1.2f, 9.f, 0.1f), Shadow(0.35f));
    Window(canvas, Area(1.2f, 6.4f, 6.6f, 1.2f), {6, 1}, kWhite);
    return canvas;
}

Canvas LoadingDoor() {
    Canvas canvas = Shed();
    // The door ends at 4.8 m and so clears the shed's window, which starts at 6.4 m.
    RollerDoor(canvas, Area(1.8f, 0.f, 5.4f, 4.8f), kWhite);
    for (const float x : {1.35f, 7.35f}) {
        canvas.Fill(Area(x, 0.f, 0.3f, 1.8f), kCabYellow);
        // Three bands of 0.3 m on a post of 1.8 m leave equal yellow gaps, starting with yellow at
        // the ground.
        for (const float y : {0.3f, 0.9f, 1.5f}) canvas.Fill(Area(x, y, 0.3f, 0.3f), kRubber);
    }
    return canvas;
}

}  // namespace

// Every page from `RedBrick` to `LoadingDoor` needs an entry here, because PaintAtlas looks up
// each one. Pages that take the model's paint are built on the near-white plaster, so a strong
// colour in them would mix with the tint.
Pages Facades() {
    constexpr Color kOfficeGlass = Color::Hex(0x5C9CCB);
    return {
        {Page::RedBrick, BrickFacade(kBrick, {1.35f, 1.9f}, {2, 2}, kChalk, kSand)},
        {Page::BrownBrick, BrickFacade(Color::Hex(0xC29A6C), {2.f, 1.7f}, {3, 1}, kChalk, kDarkBrick)},
        {Page::Loft, BrickFacade(Color::Hex(0xA05C4A), {2.4f, 2.2f}, {4, 3}, kIron, kStone)},
        {Page::Stucco, Stucco()},
        {Page::Shutters, WithShutters(Plastered(), Color::Hex(0x4F9A98))},
        {Page::Ashlar, Ashlar()},
        {Page::Siding, Siding()},
        {Page::BlueGlass,
         WithUprights(CurtainWall(Color::Hex(0x5AABE6), Color::Hex(0x2F6FAC, 0.6f), 0.7f), 4, 0.1f, kPowderBlue)},
        {Page::GreenGlass, WithUprights(CurtainWall(Color::Hex(0x52BCC0), kChalk, 0.35f), 4, 0.14f, kChalk)},
        {Page::DarkGlass,
         WithUprights(CurtainWall(Color::Hex(0x456FA8), kNavy.WithAlpha(0.6f), 0.7f), 4, 0.16f, kBrass)},
        {Page::Ribbons, WithUprights(CurtainWall(kOfficeGlass, kPlaster, 1.5f), 8, 0.06f, kPlaster)},
        {Page::Piers, WithUprights(CurtainWall(kOfficeGlass, kSlate, 0.8f), 4, 1.f, kPlaster)},
        {Page::Grocer, Shopfront(Color::Hex(0x33684F), Shelves)},
        {Page::Boutique, Shopfront(Color::Hex(0x35496E), Dummies)},
        {Page::Diner, Shopfront(Color::Hex(0x8E3A36), Tables)},
        {Page::Workshop, Workshop()},
        {Page::Armoury, Shopfront(kIron, GunRacks)},
        {Page::Doorway, Doorway()},
        {Page::Lobby, Lobby()},
        {Page::Shed, Shed()},
        {Page::LoadingDoor, LoadingDoor()},
    };
}

}  // namespace content::pages
