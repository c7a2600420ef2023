// The harbour and the airfield.

#include "content/art/props/designs.h"

namespace content::props {

using namespace engine;
using namespace palette;

namespace {

/// White, to be tinted.
Model ContainerBox() {
    return Block(kContainerSize).Textured(Page::Corrugated, 5.2f).Occluded(kContainerSize.y, 0.15f);
}

// Posts and bars are shaded but not painted, so they bring no colour of their own into the tint.
// The third member is the bare box without them.
PropDesign Container() {
    const float end = kContainerSize.z * 0.5f;
    const Model post = Strut({1.24f, 0.f, end - 0.06f}, {1.24f, kContainerSize.y, end - 0.06f}, 0.2f).Shaded(0.7f);
    const Model bar = Panel({0.06f, 2.3f}).At(0.3f, 1.3f, end + 0.03f).Shaded(0.55f);
    return {"Container",
            {ContainerBox(), Model{post, bar}.Mirrored().Mirrored(Axis::Z)},
            ContainerBox(),
            {Solid::Standing(kContainerSize)}};
}

/// Its boom reaches out along +z.
PropDesign Crane() {
    // The height of the legs. The boom is 1.4 high about kDeck + 1 and so fills 24.3 to 25.7: the
    // navy house stands on its top, and the glass cab, centred at 23.1, just touches its
    // underside.
    constexpr float kDeck = 24.f;
    const Vec3 peak{0.f, 38.f, 5.f};
    Model frame = Model{Strut({7.f, 0.f, 6.f}, {7.f, kDeck, 6.f}, 1.2f).Mirrored(Axis::Z),
                        Box({1.3f, 1.3f, 13.3f}).At(7.f, 10.f, 0.f).Repeated(2, kUp * (kDeck - 10.f)),
                        Strut({7.f, 10.f, -6.f}, {7.f, kDeck, 6.f}, 0.6f), Strut({7.f, kDeck, 6.f}, peak, 0.7f),
                        Strut({2.f, kDeck + 1.f, -14.f}, peak, 0.4f)}
                      .Mirrored();
    // The cross beams span both sides already, so they join after the mirroring; mirrored with the
    // rest they would lie twice in one place. The gradient comes last to cover the finished frame.
    frame.Add(Box({14.f, 1.2f, 1.2f}).At(0.f, kDeck, 6.f).Mirrored(Axis::Z)).Graded(kRed, kOrange);
    const Model crane{
        frame,
        Box({4.f, 1.4f, 56.f}).At(0.f, kDeck + 1.f, 10.f).Paint(kChalk),
        Model{Strut(peak, {0.f, kDeck + 1.5f, 36.f}, 0.25f), Strut(peak, {0.f, kDeck + 1.5f, 21.f}, 0.25f)},
        Block({6.f, 3.6f, 8.f}).At(0.f, kDeck + 1.7f, -11.f).Paint(kNavy).Textured(Page::Corrugated, 6.f),
        Box({2.6f, 2.4f, 3.f}).At(0.f, kDeck - 0.9f, 14.f).Graded(kDarkGlass, kGlass),
        Strut({1.5f, kDeck, 22.f}, {2.5f, 17.f, 22.f}, 0.1f).Mirrored().Paint(kIron),
        Box({8.f, 0.5f, 2.4f}).At(0.f, 16.8f, 22.f).Paint(kCabYellow)};
    const Model bogies = Block({4.f, 1.3f, 1.6f}).At(7.f, 0.f, 6.f).Mirrored().Mirrored(Axis::Z).Paint(kIron);

    std::vector<Solid> solids{{{0.f, kDeck + 1.f, 10.f}, {4.f, 1.4f, 56.f}},
                              Solid::Standing({6.f, 3.6f, 8.f}, {0.f, kDeck + 1.7f, -11.f})};
    // The sign serves twice: times 7 it places a beam along z, times 6 a cross beam along x. The
    // inner loop adds the two legs of that side.
    for (const float side : {-1.f, 1.f}) {
        solids.push_back({{7.f * side, kDeck, 0.f}, {1.3f, 1.3f, 13.3f}});
        solids.push_back({{0.f, kDeck, 6.f * side}, {14.f, 1.2f, 1.2f}});
        for (const float z : {-6.f, 6.f}) solids.push_back(Solid::Standing({1.3f, kDeck, 1.3f}, {7.f * side, 0.f, z}));
    }
    return {"Crane", {crane, bogies}, crane, solids};
}

/// It floats on its origin, with the bow towards +z.
PropDesign Ship() {
    constexpr float kDeck = 6.f;
    // One level slice of the hull. The outline is mirrored, so beam is half the width: 9 makes a
    // deck 18 wide. The loft joins the slices point to point, so they need equal numbers of points
    // in the same order.
    const auto level = [](float height, float beam, float bow, float stern) {
        return Section{
            .at = height,
            .outline = outline::Symmetric(
                {{beam * 0.7f, stern}, {beam, stern + 7.f}, {beam, 26.f}, {beam * 0.6f, bow - 10.f}, {0.f, bow}})};
    };
    // The levels are colour borders too, since paint goes on by whole faces. Sides between -2 and
    // 1.2 have their middle at -0.4 and turn red, those up to 5.2 at 3.2 and stay navy, the rest
    // at 5.6 and turn chalk. The deck passes the chalk test as well, so its own colour has to come
    // last.
    Model ship{Loft({}, Axis::Y,
                    {level(-2.f, 8.f, 44.f, -44.f), level(1.2f, 8.7f, 46.f, -45.f), level(5.2f, 9.f, 50.f, -46.f),
                     level(kDeck, 9.f, 50.6f, -46.f)})
                   .Paint(kNavy)
                   .PaintWhere(kRed, [](Vec3 middle, Vec3) { return middle.y < 1.f; })
                   .PaintWhere(kChalk, [](Vec3 middle, Vec3) { return middle.y > 5.3f; })
                   .PaintWhere(kDarkBrick, [](Vec3, Vec3 normal) { return normal.y > 0.9f; }),
               Block({14.f, 11.f, 10.f}).Textured(Page::Ribbons, 11.f).Without(kUp).At(0.f, kDeck, -34.f),
               Box({18.f, 0.6f, 11.f}).At(0.f, kDeck + 11.2f, -34.f).Paint(kChalk),
               Turnery({{2.2f, 0.f}, {2.f, 3.f}, {1.9f, 4.2f}})
                   .Paint(kMustard)
                   .PaintWhere(kIron, [](Vec3 middle, Vec3) { return middle.y > 3.f; })
                   .At(0.f, kDeck + 11.5f, -36.f),
               Turnery({{0.4f, kDeck}, {0.15f, kDeck + 11.f}}, 4).At(0.f, 0.f, 40.f).Paint(kChalk)};
    // 2 * 6 + 2 = 14 about y = -1 puts the top level with the deck at 6. The first box ends at z =
    // 36; the second overlaps it and runs on to 46, its cut corners narrowing it towards the bow.
    std::vector<Solid> solids{{.center = {0.f, -1.f, -5.f}, .size = {18.f, 2.f * kDeck + 2.f, 82.f}, .cornerCut = 3.f},
                              {.center = {0.f, -1.f, 34.f}, .size = {13.f, 2.f * kDeck + 2.f, 24.f}, .cornerCut = 6.f},
                              Solid::Standing({14.f, 11.5f, 10.f}, {0.f, kDeck, -34.f})};

    const Color cargo[] = {kRed, kTeal, kMustard, kBlue, kChalk, kOrange, kTeal};
    // Five rows of four stacks: the remainder picks the column, x from -4.2 to 4.2, and the whole
    // division the row, z from -21 to 21.
    for (int stack = 0; stack < 20; ++stack) {
        const Vec3 foot{-4.2f + 2.8f * static_cast<float>(stack % 4), kDeck,
                        -21.f + 10.5f * static_cast<float>(stack / 4)};
        // One to three boxes, fixed by the index so that the ship comes out the same each time.
        // Stack 6 gives 42 + 1 = 43, remainder 1, so two boxes.
        const int height = 1 + (stack * 7 + stack / 4) % 3;
        for (int i = 0; i < height; ++i) {
            Model box = ContainerBox().Paint(cargo[(stack * 3 + i * 2) % 7]);
            // A box with another on top loses its lid, which would be hidden.
            ship.Add(
                (i + 1 < height ? box.Without(kUp) : box).At(foot + kUp * kContainerSize.y * static_cast<float>(i)));
        }
        solids.push_back(Solid::Standing(kContainerSize * Vec3{1.f, static_cast<float>(height), 1.f}, foot));
    }
    return {"Ship", ship, ship, solids};
}

PropDesign Boat() {
    // A plan one unit long and wide, which the two levels scale: 2 by 7.4 at the bottom, 3 by 9 at
    // the deck. The deck also moves 0.4 forwards, so the bow leans out from z = 3.7 to 4.9.
    const Outline plan = outline::Symmetric({{0.4f, -0.5f}, {0.5f, 0.05f}, {0.33f, 0.32f}, {0.f, 0.5f}});
    const Model boat{
        Loft(plan, Axis::Y, {{-0.3f, {2.f, 7.4f}}, {1.f, {3.f, 9.f}, {0.f, 0.4f}}})
            .Graded(kBlue, kWhite)
            .PaintWhere(kWood, [](Vec3, Vec3 normal) { return normal.y > 0.9f; }),
        Block({1.8f, 0.7f, 3.f}).Tapered(Axis::Y, Vec3{0.8f}).At(0.f, 1.f, 0.2f).Paint(kChalk),
        Strut({0.f, 1.f, 1.2f}, {0.f, 11.f, 1.2f}, 0.12f).Paint(kChrome),
        Polygon({{0.f, 2.4f, 1.1f}, {0.f, 10.6f, 1.1f}, {0.6f, 2.4f, -3.4f}}).TwoSided().Paint(kChalk).Glow(0.5f),
        Polygon({{0.f, 1.5f, 4.6f}, {0.f, 9.4f, 1.3f}, {0.5f, 1.9f, 1.5f}}).TwoSided().Paint(kOrange).Glow(0.5f)};
    return {"Boat", boat, boat, {{.center = {0.f, 0.f, 0.2f}, .size = {2.8f, 2.f, 8.f}, .cornerCut = 0.8f}}};
}

PropDesign Mooring() {
    return {"Mooring",
            Turnery({{0.3f, 0.f}, {0.2f, 0.42f}, {0.36f, 0.5f}, {0.28f, 0.66f}}).Graded(kIron, kSlate),
            {},
            {Solid::Standing({0.5f, 0.66f, 0.5f})}};
}

PropDesign Buoy() {
    const Model buoy = Turnery({{1.f, -0.2f}, {1.f, 0.5f}, {0.45f, 0.7f}, {0.3f, 1.8f}, {0.f, 3.2f}}, 5)
                           .Paint(kRed)
                           .PaintWhere(kChalk, [](Vec3 middle, Vec3) { return middle.y > 1.f && middle.y < 1.5f; });
    return {"Buoy", buoy, buoy};
}

PropDesign FuelTank() {
    // The wall is straight, and the rings at 6 and 7.4 are there to cut out a band. Its middle is
    // at 6.7, where the teal test looks for it.
    const Model tank = Turnery({{6.f, 0.f}, {6.f, 6.f}, {6.f, 7.4f}, {6.f, 9.f}, {0.f, 9.8f}}, 12)
                           .Paint(kChalk)
                           .PaintWhere(kTeal, [](Vec3 middle, Vec3) { return std::abs(middle.y - 6.7f) < 0.1f; })
                           .Occluded(6.f)
                           .Smooth(40.f);
    return {"FuelTank",
            {tank, Tube({{0.f, 0.f, 6.3f}, {0.f, 9.4f, 6.3f}, {0.f, 9.9f, 3.f}}, 0.22f, 4).Paint(kMustard)},
            tank,
            {{.center = {0.f, 4.65f, 0.f}, .size = {11.6f, 9.3f, 11.6f}, .cornerCut = 3.3f}}};
}

PropDesign Smokestack() {
    // The rings from 26 upwards make bands 4 high: those with middles at 28 and 36 turn chalk, the
    // one at 32 stays brick. The top face, at 38, turns chalk too until the rubber, painted last,
    // covers it.
    const Model stack = Turnery({{2.4f, 0.f}, {1.7f, 26.f}, {1.6f, 30.f}, {1.5f, 34.f}, {1.4f, 38.f}}, 8)
                            .Paint(kBrick)
                            .PaintWhere(kChalk, [](Vec3 m, Vec3) { return m.y > 26.f && (m.y < 30.f || m.y > 34.f); })
                            .PaintWhere(kRubber, [](Vec3, Vec3 normal) { return normal.y > 0.9f; })
                            .Textured(Page::Masonry, 3.f);
    return {"Smokestack", stack, stack, {{.center = {0.f, 19.f, 0.f}, .size = {4.2f, 38.f, 4.2f}, .topInset = 0.8f}}};
}

PropDesign Hangar() {
    const Outline arch = outline::Symmetric({{15.f, 0.f}, {15.f, 5.5f}, {11.5f, 9.f}, {6.f, 11.2f}, {0.f, 12.f}});
    const Model hangar{
        Extrude(arch, Axis::Z, 24.f)
            .Without(kDown)
            .Paint(kSteel)
            .PaintWhere(kChalk, [](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.9f; })
            .Textured(Page::Corrugated, 9.f)
            .Occluded(5.5f, 0.25f),
        Block({10.8f, 7.f, 0.4f}).At(5.5f, 0.f, 12.1f).Mirrored().Paint(kTeal).Textured(Page::Corrugated, 5.f),
        SignBoard(Sign::Airfield, 10.f).At(0.f, 8.8f, 12.1f)};
    // Three boxes follow the arch in steps, without gaps: 30 wide up to 5.5, 24 wide up to 9 and
    // 14 wide up to 11.4.
    return {"Hangar",
            hangar,
            hangar,
            {Solid::Standing({30.f, 5.5f, 24.f}),
             {{0.f, 7.25f, 0.f}, {24.f, 3.5f, 24.f}},
             {{0.f, 10.2f, 0.f}, {14.f, 2.4f, 24.f}}}};
}

PropDesign ControlTower() {
    const Model tower{
        Turnery({{3.2f, 0.f}, {2.5f, 17.f}, {4.6f, 19.f}, {4.6f, 20.f}}, 8).Paint(kChalk).Occluded(17.f, 0.2f),
        Turnery({{4.f, 20.f}, {4.8f, 23.f}}, 8).Graded(kDarkGlass, kGlass),
        Lathe({{5.3f, 23.f}, {5.3f, 23.6f}, {3.5f, 24.2f}}).Paint(kRed),
        Turnery({{0.15f, 24.f}, {0.05f, 29.f}}, 3).Paint(kSteel)};
    return {"ControlTower",
            tower,
            tower,
            {Solid::Standing({5.2f, 19.f, 5.2f}),
             {.center = {0.f, 21.6f, 0.f}, .size = {8.8f, 5.2f, 8.8f}, .cornerCut = 2.5f}}};
}

PropDesign Plane() {
    // Half a wing, with x outwards and z forwards. Scaled by 0.33 it serves as the tailplane,
    // about 2 long instead of 6. The scaling comes before the move, or the tailplane's place would
    // shrink as well.
    const Outline wing{{0.f, 1.3f}, {6.f, 1.f}, {6.2f, 0.1f}, {0.f, -0.4f}};
    const Model plane{Loft(outline::Square(0.25f), Axis::Z,
                           {{-5.f, {0.2f, 0.35f}, {0.f, 1.9f}},
                            {-0.8f, {1.3f, 1.6f}, {0.f, 1.65f}},
                            {1.3f, {1.3f, 1.6f}, {0.f, 1.65f}},
                            {2.1f, {1.2f, 1.05f}, {0.f, 1.38f}},
                            {3.5f, {0.8f, 0.75f}, {0.f, 1.4f}}})
                          .Paint(kChalk)
                          .PaintWhere(kRed, [](Vec3 middle, Vec3) { return middle.z > 2.2f || middle.y < 1.2f; })
                          .PaintWhere(kDarkGlass, [](Vec3 m, Vec3) { return m.y > 1.75f && m.z > 1.3f && m.z < 2.1f; }),
                      Model{Extrude(wing, Axis::Y, 0.14f).At(0.f, 2.48f, 0.f),
                            Extrude(wing, Axis::Y, 0.2f).Scaled(0.33f).At(0, 2.f, -4.7f)}
                          .Mirrored()
                          .Paint(kRed),
                      Extrude({{-5.1f, 2.f}, {-5.2f, 3.6f}, {-4.6f, 3.6f}, {-3.6f, 2.f}}, Axis::X, 0.1f).Paint(kRed)};
    // Nose wheel and propeller sit in the middle, so they are added after the mirroring. Wheel
    // centres lie 0.03 lower than the radius, as a six-sided wheel of 0.3 measures just 0.26 to
    // the middle of a flat side.
    const Model gear =
        Model{Strut({0.5f, 1.f, 0.6f}, {1.2f, 0.3f, 0.6f}, 0.08f), Strut({0.6f, 1.2f, 0.5f}, {3, 2.45f, 0.5f}, 0.06f),
              Cylinder(0.3f, 0.2f, 6, Axis::X).At(1.25f, 0.27f, 0.6f)}
            .Mirrored()
            .Add({Strut({0.f, 1.f, 2.8f}, {0.f, 0.3f, 2.8f}, 0.08f),
                  Cylinder(0.25f, 0.16f, 6, Axis::X).At(0.f, 0.22f, 2.8f),
                  Box({0.16f, 2.f, 0.05f}).Turned(0.f, 0.f, 35.f).At(0.f, 1.4f, 3.56f)})
            .Paint(kIron);
    return {"Plane",
            {plane, gear},
            plane,
            {Solid::Standing({1.3f, 2.5f, 8.f}, {0.f, 0.f, -0.5f}), {{0.f, 2.48f, 0.45f}, {12.f, 0.15f, 1.4f}}}};
}

PropDesign Windsock() {
    // Tested before the sock is turned and raised, while z still runs along it: the rings at 0.8
    // and 1.6 bound the stretch with its middle at 1.2.
    const auto isStripe = [](Vec3 middle, Vec3) { return std::abs(middle.z - 1.2f) < 0.1f; };
    return {"Windsock",
            {Strut(kZero, {0.f, 6.f, 0.f}, 0.12f).Paint(kChalk),
             Lathe({{0.45f, 0.f}, {0.37f, 0.8f}, {0.29f, 1.6f}, {0.2f, 2.4f}}, 6, Axis::Z)
                 .Paint(kOrange)
                 .PaintWhere(kChalk, isStripe)
                 .Turned(12.f, 0.f, 0.f)
                 .At(0.f, 5.7f, 0.f)},
            {},
            {Solid::Standing({0.15f, 6.f, 0.15f})}};
}

}  // namespace

// Pairs props with functions; no model is built until a design is called.
std::vector<Entry> Harbour() {
    return {
        {Prop::Container, Container}, {Prop::Crane, Crane}, {Prop::Ship, Ship},         {Prop::Boat, Boat},
        {Prop::Mooring, Mooring},     {Prop::Buoy, Buoy},   {Prop::FuelTank, FuelTank}, {Prop::Smokestack, Smokestack},
    };
}

std::vector<Entry> Airfield() {
    return {
        {Prop::Hangar, Hangar}, {Prop::ControlTower, ControlTower}, {Prop::Plane, Plane}, {Prop::Windsock, Windsock}};
}

}  // namespace content::props
