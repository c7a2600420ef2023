/*
 * Builds ten landmarks, one function each, and lists them with the props they stand for. A design
 * joins simple shapes around its own origin and returns a name, models and, but for the sunshade,
 * solids that are much coarser than what is drawn. Calls in a chain apply in order, so a shape
 * that is moved and then turned swings around the origin. Most solids repeat the model's measures
 * as separate numbers, so a change of size has to be made in both.
 */
#include "content/art/props/designs.h"

namespace content::props {

using namespace engine;
using namespace palette;

namespace {

constexpr Color kPoolWater = Color::Hex(0x5FBDD0);
constexpr Color kVerdigris = Color::Hex(0x62A896);

/// People pass through it along z.
PropDesign Arch() {
    constexpr float kSpan = 5.f;  // half of the opening
    constexpr float kSpring = 11.f;
    Outline half{{0.f, 20.f}, {11.f, 20.f}, {11.f, 0.f}, {kSpan, 0.f}};
    std::vector<Vec3> rim;
    // Walks the opening from (5, 11) up to its crown at (0, 16) in steps of 18 degrees; i = 2
    // gives (4.05, 13.94). The points carry on from the foot of the opening, where half ended, so
    // the outline stays one unbroken line.
    for (int i = 0; i <= 5; ++i) {
        const float angle = Radians(18.f * static_cast<float>(i));
        // In float the cosine of 90 degrees is not quite 0, and the last point has to lie on the
        // axis, where the two halves meet.
        half.push_back({i == 5 ? 0.f : kSpan * std::cos(angle), kSpring + kSpan * std::sin(angle)});
        rim.push_back({half.back() + Vec2{std::cos(angle), std::sin(angle)} * 0.4f, 3.5f});
    }
    // The beam over a pair of columns is centred at x = 8.05, halfway between 6.4 and 6.4 + 3.3.
    // The columns start at 1.6, on top of the plinth.
    const Model arch{
        Extrude(outline::Symmetric(half), Axis::Z, 7.f).Paint(kSand).Textured(Page::Masonry, 7.f).Occluded(11.f, 0.25f),
        Box({22.4f, 1.f, 7.4f}).Tapered(Axis::Y, {1.07f, 1.f, 1.2f}).At(0.f, 20.f, 0.f).Paint(kChalk),
        Block({20.f, 3.f, 6.f}).At(0.f, 20.5f, 0.f).Paint(kSand).Textured(Page::Masonry, 7.f),
        Box({21.f, 0.5f, 7.f}).At(0.f, 23.7f, 0.f).Paint(kChalk),
        Block({7.f, 1.6f, 9.f}).At(8.f, 0.f, 0.f).Mirrored().Paint(kConcrete).Occluded(1.6f),
        Model{Turnery({{0.55f, 1.6f}, {0.45f, 17.f}})
                  .Without(kUp)
                  .At(6.4f, 0.f, 3.9f)
                  .Repeated(2, kRight * 3.3f)
                  .Smooth(),
              Box({5.2f, 0.9f, 1.3f}).At(8.05f, 17.4f, 3.9f)}
            .Mirrored()
            .Mirrored(Axis::Z)
            .Paint(kChalk),
        Model{Turnery({{1.8f, 0.f}, {0.5f, 1.2f}}), Sphere(1.5f).At(0.f, 2.6f, 0.f),
              Lathe({{2.3f, -0.15f}, {2.7f, 0.f}, {2.3f, 0.15f}, {2.3f, -0.15f}}, 10)
                  .Turned(20.f, 0.f, 20.f)
                  .At(0, 2.6f, 0)}
            .At(0.f, 23.9f, 0.f)
            .Graded(kBrass, kCabYellow)};
    // The cylinders are 6.3 long in a block 6 deep, so each one shows as a disc 0.15 proud on the
    // front and on the back.
    const Model trim{Tube(rim, 0.5f, 4).Mirrored().Mirrored(Axis::Z).Paint(kChalk),
                     Cylinder(0.9f, 6.3f, 8, Axis::Z).At(-7.f, 22.f, 0.f).Repeated(5, kRight * 3.5f).Paint(kVerdigris)};
    return {"Arch",
            {arch, trim},
            arch,
            {Solid::Standing({6.f, 16.f, 7.f}, {8.f, 0.f, 0.f}), Solid::Standing({6.f, 16.f, 7.f}, {-8.f, 0.f, 0.f}),
             Solid::Standing({7.f, 1.6f, 9.f}, {8.f, 0.f, 0.f}), Solid::Standing({7.f, 1.6f, 9.f}, {-8.f, 0.f, 0.f}),
             Solid::Standing({22.f, 4.5f, 7.f}, kUp * 16.f), Solid::Standing({20.f, 3.45f, 6.f}, kUp * 20.5f)}};
}

PropDesign Fountain() {
    // Finds the water by its place: a face that looks up and is centred on the axis. The basin's
    // flat rim looks up too, but its faces have their middles more than 4 away.
    const auto isPool = [](Vec3 middle, Vec3 normal) { return normal.y > 0.99f && Length(Flat(middle)) < 0.1f; };
    const Model basin =
        Turnery({{5.f, 0.f}, {5.f, 0.6f}, {4.5f, 0.6f}, {4.5f, 0.45f}}, 8).Paint(kChalk).PaintWhere(kPoolWater, isPool);
    const Model bowls{
        Turnery({{0.9f, 0.4f}, {0.45f, 1.5f}, {2.2f, 2.1f}, {2.2f, 2.25f}}, 8)
            .Paint(kChalk)
            .PaintWhere(kPoolWater, isPool),
        Turnery({{0.4f, 2.2f}, {0.25f, 3.2f}, {1.1f, 3.6f}}, 8).Paint(kChalk).PaintWhere(kPoolWater, isPool)};
    Model jets{Tube({{2.1f, 2.2f, 0.f}, {2.8f, 2.1f, 0.f}, {3.3f, 1.5f, 0.f}, {3.5f, 0.4f, 0.f}}, 0.08f, 3).Around(8),
               Turnery({{0.08f, 3.6f}, {0.3f, 4.7f}, {0.f, 5.f}}, 5)};
    return {"Fountain",
            {basin, bowls, jets.Graded(kPoolWater, kWhite).Glow(0.4f)},
            {basin, bowls},
            {{.center = {0.f, 0.25f, 0.f}, .size = {9.2f, 0.5f, 9.2f}, .cornerCut = 2.7f},
             Solid::Standing({1.2f, 3.6f, 1.2f})}};
}

PropDesign Bandstand() {
    const Model stand{
        Turnery({{6.6f, 0.f}, {5.4f, 0.4f}}, 8).Paint(kSand),
        Strut({0.f, 0.4f, 4.9f}, {0.f, 4.4f, 4.9f}, 0.26f).Turned(0.f, 22.5f, 0.f).Around(8).Paint(kChalk),
        Lathe({{5.3f, 4.2f}, {5.3f, 4.8f}}).Paint(kChalk),
        Lathe({{6.3f, 4.8f}, {2.4f, 6.2f}, {0.5f, 7.8f}, {0.f, 9.2f}}).Graded(kTeal, kVerdigris)};
    std::vector<Solid> solids{
        {.center = {0.f, 0.2f, 0.f}, .size = {12.2f, 0.4f, 12.2f}, .topInset = 1.1f, .cornerCut = 3.6f},
        {.center = {0.f, 5.3f, 0.f}, .size = {11.f, 2.f, 11.f}, .topInset = 3.f, .cornerCut = 3.2f}};
    // Gives the model's eight posts their solids, from 22.5 degrees on. Steps of 45 are exact in
    // float, so the last pass is at 337.5 and there is no ninth.
    for (float angle = 22.5f; angle < 360.f; angle += 45.f) {
        solids.push_back(Solid::Standing({0.26f, 4.4f, 0.26f}, Euler(0.f, angle, 0.f) * kForward * 4.9f));
    }
    return {"Bandstand", stand, stand, solids};
}

/// The stairs begin at the origin and go down towards -z.
PropDesign MetroEntrance() {
    constexpr int kSteps = 14;
    constexpr float kRun = 6.5f;
    // Negative, as is back: the landing lies below the street and the well reaches towards -z.
    // Hence the minus signs where they give a panel its size.
    const float floor = kMetroLanding.y;
    const float side = kMetroStairwell.max.x;
    const float back = kMetroStairwell.min.y;

    // The way from one step to the next, down and back. Tread, mustard edge and riser are built
    // once and repeated along it, so the 14th tread lies at floor, where the landing begins.
    const Vec3 step{0.f, floor / kSteps, -kRun / kSteps};
    const Model well{
        Model{
            Panel({2.f * side, -step.z}).Turned(-90.f, 0.f, 0.f).At(0.f, step.y, step.z * 0.5f).Paint(kConcrete),
            Panel({2.f * side, 0.08f}).Turned(-90.f, 0.f, 0.f).At(0.f, step.y + 0.01f, step.z + 0.04f).Paint(kMustard),
            Panel({2.f * side, -step.y}).Turned(0.f, 180.f, 0.f).At(0.f, step.y * 0.5f, 0.f).Paint(kStone)}
            .Repeated(kSteps, step),
        Panel({2.f * side, -back - kRun}).Turned(-90.f, 0.f, 0.f).At(0.f, floor, (back - kRun) * 0.5f).Paint(kStone),
        Model{Panel({-back, -floor}).Turned(0.f, -90.f, 0.f).At(side, floor * 0.5f, back * 0.5f).Mirrored(),
              Panel({2.f * side, -floor}).At(0.f, floor * 0.5f, back)}
            .Paint(kMint)
            .Textured(Page::Masonry, 1.6f),
        Panel({2.6f, 2.1f}).At(0.f, floor + 1.05f, back + 0.03f).Graded(kSlate, kRubber),
        SignBoard(Sign::Metro, 1.6f).At(0.f, floor + 2.35f, back + 0.04f)};

    // Three walls; the side at z = 0 stays open for the stairs. They are 0.3 thick and centred
    // 0.15 outside the well, so their inner faces are flush with it. The drawn walls are made from
    // these solids.
    const std::vector<Solid> parapets{Solid::Standing({0.3f, 1.f, -back}, {side + 0.15f, 0.f, back * 0.5f}),
                                      Solid::Standing({0.3f, 1.f, -back}, {-side - 0.15f, 0.f, back * 0.5f}),
                                      Solid::Standing({2.f * side + 0.6f, 1.f, 0.3f}, {0.f, 0.f, back - 0.15f})};
    // Around(2) gives the sign a copy that faces back. It has to come before the move to z = -0.2,
    // or the copy would swing to the other side of the origin.
    Model above{Strut({side + 0.15f, 1.f, -0.2f}, {side + 0.15f, 4.3f, -0.2f}, 0.2f).Mirrored().Paint(kNavy),
                Box({4.5f, 1.1f, 0.2f}).At(0.f, 3.8f, -0.2f).Paint(kNavy),
                SignBoard(Sign::Metro, 4.f).At(0.f, 3.8f, 0.12f).Around(2).At(0.f, 0.f, -0.2f),
                Sphere(0.26f, 5).At(side + 0.15f, 4.55f, -0.2f).Mirrored().Paint(kLamplight).Glow()};
    for (const Solid& wall : parapets)
        above.Add(wall.Shape().Without(kDown).Paint(kTeal).Textured(Page::Masonry, 1.6f));

    std::vector<Solid> solids = parapets;
    // A plain slope in place of the 14 steps, from the street to the landing.
    solids.push_back(Solid::Ramp(kZero, {0.f, floor, -kRun}, 2.f * side, 0.5f));
    solids.push_back(Solid::Over({{-side, 0.f}, {side, 0.5f}}, -0.5f, 0.f));  // the threshold
    solids.push_back(Solid::Over(kMetroStairwell, floor - 1.f, floor));
    return {"MetroEntrance", {well, above}, {well, above}, solids};
}

PropDesign Mast() {
    const Model mast{Turnery({{2.6f, 0.f}, {1.4f, 6.f}, {2.f, 7.f}, {0.7f, 9.f}, {0.12f, 30.f}}).Graded(kSteel, kWhite),
                     Sphere(0.5f, 4).At(0.f, 30.2f, 0.f).Paint(kDanger).Glow()};
    return {"Mast", mast, mast, {{.center = {0.f, 4.f, 0.f}, .size = {4.4f, 8.f, 4.4f}, .topInset = 1.f}}};
}

PropDesign Lighthouse() {
    // Counts bands 5 high: middles at 7.5 and 17.5 give 1 and 3 and turn red, those at 2.5 and
    // 12.5 give 0 and 2. The tower's profile needs its rings at the same heights.
    const auto isStripe = [](Vec3 middle, Vec3) { return FloorToInt(middle.y / 5.f) % 2 == 1; };
    const Model tower{Turnery({{3.4f, 0.f}, {3.1f, 5.f}, {2.8f, 10.f}, {2.5f, 15.f}, {2.2f, 20.f}}, 10)
                          .Paint(kChalk)
                          .PaintWhere(kRed, isStripe)
                          .Smooth(),
                      Lathe({{2.2f, 19.4f}, {3.4f, 20.f}, {3.4f, 20.5f}}, 10).Paint(kIron),
                      Turnery({{1.5f, 20.5f}, {1.5f, 23.f}}).Paint(kLamplight).Glow(),
                      Lathe({{2.1f, 23.f}, {0.3f, 24.6f}, {0.f, 26.f}}, 6).Paint(kRed)};
    return {"Lighthouse",
            {tower, Block({1.4f, 2.4f, 0.6f}).At(0.f, 0.f, 3.05f).Paint(kNavy)},
            tower,
            {{.center = {0.f, 10.25f, 0.f}, .size = {6.2f, 20.5f, 6.2f}, .topInset = 0.8f, .cornerCut = 1.8f}}};
}

/// Its axle runs along z.
PropDesign BigWheel() {
    constexpr int kCabins = 12;
    constexpr float kRadius = 17.f;
    const Vec3 hub{0.f, 21.f, 0.f};
    // An offset from the hub, not a place: 17 up, turned by 30 degrees for each i.
    const auto onRim = [&](int i) { return Euler(0.f, 0.f, 360.f * static_cast<float>(i) / kCabins) * kUp * kRadius; };

    // One slice of 30 degrees: a spoke, a piece of the rim and a piece of the inner ring, at 0.62
    // * 17 = 10.5. The copies go around the origin, so the move to the hub has to follow.
    Model wheel{Model{Strut(kZero, onRim(0), 0.22f), Strut(onRim(0), onRim(1), 0.4f),
                      Strut(onRim(0) * 0.62f, onRim(1) * 0.62f, 0.22f)}
                    .Around(kCabins, Axis::Z)
                    .At(hub)
                    .Paint(kChalk),
                Cylinder(1.2f, 4.6f, 6, Axis::Z).At(hub).Paint(kMustard),
                Strut({9.f, 0.f, 4.f}, hub + kForward * 2.f, 0.7f).Mirrored().Mirrored(Axis::Z).Paint(kRed)};
    const Color colors[] = {kRed, kMustard, kTeal, kBlue};
    // Cabins are moved to the rim but not turned, so they hang upright; as part of the slice they
    // would tip over. The lowest ends at 21 - 17 - 2.7 = 1.3, which is 0.4 above the platform.
    for (int i = 0; i < kCabins; ++i) {
        wheel.Add(Lathe({{1.1f, -2.7f}, {1.6f, -1.7f}, {1.6f, -0.8f}, {0.f, 0.f}}, 4)
                      .Paint(colors[i % 4])
                      .PaintWhere(kDarkGlass, [](Vec3, Vec3 normal) { return std::abs(normal.y) < 0.1f; })
                      .At(hub + onRim(i)));
    }
    const Solid platform = Solid::Standing({21.f, 0.9f, 10.f});
    wheel.Add(platform.Shape().Without(kDown).Paint(kWood).Textured(Page::Planks, 3.f));
    return {"BigWheel", wheel, wheel, {platform, {hub, {2.4f, 2.4f, 4.6f}}}};
}

/// White, to be tinted.
PropDesign BeachHut() {
    const Model hut{Extrude(outline::Symmetric({{1.4f, 0.f}, {1.4f, 2.3f}, {0.f, 3.2f}}), Axis::Z, 3.f)
                        .Without(kDown)
                        .Textured(Page::Planks, 2.f),
                    Beam({1.7f, 2.15f, 0.f}, {0.f, 3.25f, 0.f}, {3.5f, 0.1f}).Mirrored().Shaded(0.6f),
                    Panel({1.f, 1.9f}).At(0.f, 0.95f, 1.52f).Shaded(0.45f)};
    return {"BeachHut", hut, hut, {Solid::Standing({2.8f, 2.8f, 3.f})}};
}

PropDesign Sunshade() {
    const Model towel = Panel({0.9f, 1.9f}).Turned(-90.f, 0.f, 0.f).At(0.f, 0.08f, 0.6f).Textured(Page::Stripes, 0.6f);
    // Each towel starts from a copy, so turning and moving one leaves the other alone.
    return {"Sunshade",
            {Umbrella(kBlue).Turned(0.f, 0.f, 9.f), Model(towel).At(0.8f, 0.f, 0.f).Paint(kOrange),
             Model(towel).Turned(0.f, -14.f, 0.f).At(-0.7f, 0.f, 0.f).Paint(kTeal)}};
}

PropDesign Lookout() {
    // One leg and one window, each copied to four sides around y. The windows stand 0.02 in front
    // of the walls, which are at 1.1.
    const Model tower{Strut({1.5f, 0.f, 1.5f}, {1.1f, 2.5f, 1.1f}, 0.16f).Around(4).Paint(kChalk),
                      Box({3.2f, 0.15f, 3.2f}).At(0.f, 2.5f, 0.f).Paint(kWood),
                      Block({2.2f, 2.f, 2.2f}).At(0.f, 2.55f, 0.f).Paint(kChalk).Textured(Page::Planks, 2.5f),
                      Panel({1.7f, 0.8f}).At(0.f, 3.8f, 1.12f).Around(4).Paint(kDarkGlass).Gloss(),
                      Lathe({{2.3f, 4.55f}, {0.f, 5.4f}}, 4).Paint(kRed)};
    return {"Lookout", tower, tower, {Solid::Standing({2.4f, 4.8f, 2.4f})}};
}

}  // namespace

std::vector<Entry> Landmarks() {
    return {
        {Prop::Arch, Arch},           {Prop::Fountain, Fountain},
        {Prop::Bandstand, Bandstand}, {Prop::MetroEntrance, MetroEntrance},
        {Prop::Mast, Mast},           {Prop::Lighthouse, Lighthouse},
        {Prop::BigWheel, BigWheel},   {Prop::BeachHut, BeachHut},
        {Prop::Sunshade, Sunshade},   {Prop::Lookout, Lookout},
    };
}

}  // namespace content::props
