/*
 * Builds the designs of the street and roof props from simple painted parts. Each function puts
 * its parts together about the foot of the prop, and the two lists at the end hand the functions
 * out by `Prop`. Street props have an empty distant model, so they vanish from afar, while the
 * bulky roof props have one. The solids are plain upright boxes, often simpler than what is seen,
 * so a change to a model's size usually needs one to its solid as well.
 */
#include "content/art/props/designs.h"

namespace content::props {

using namespace engine;
using namespace palette;

namespace {

constexpr Color kPostGreen = Color::Hex(0x33514C);

// Only the upright is solid. The arms and heads that hang from it have no collider.
Solid Post(float height) {
    return Solid::Standing({0.22f, height, 0.22f});
}

PropDesign StreetLamp() {
    // The housing covers z from 1.43 to 2.38 at its base and so hides the open end of the arm at
    // 1.6. `Block` has no bottom face; the glowing panel, turned to face down, fills that place.
    return {"StreetLamp",
            {Turnery({{0.17f, 0.f}, {0.09f, 1.f}, {0.06f, 6.2f}}, 5).Paint(kIron),
             Strut({0.f, 6.1f, 0.f}, {0.f, 6.9f, 0.7f}, 0.09f).Paint(kIron),
             Strut({0.f, 6.88f, 0.66f}, {0.f, 7.f, 1.6f}, 0.09f).Paint(kIron),
             Block({0.42f, 0.16f, 0.95f}).Tapered(Axis::Y, Vec3{0.6f}).At(0.f, 6.92f, 1.9f).Paint(kIron),
             Panel({0.42f, 0.95f}).Turned(90.f, 0.f, 0.f).At(0.f, 6.92f, 1.9f).Paint(kLamplight).Glow()},
            {},
            {Post(6.f)}};
}

PropDesign ParkLamp() {
    return {"ParkLamp",
            {Turnery({{0.16f, 0.f}, {0.07f, 0.7f}, {0.05f, 3.3f}}, 5).Paint(kPostGreen),
             Lathe({{0.13f, 3.3f}, {0.26f, 3.8f}}, 4).Paint(kLamplight).Glow(0.9f),
             Lathe({{0.36f, 3.8f}, {0.f, 4.1f}}, 4).Paint(kPostGreen)},
            {},
            {Post(3.3f)}};
}

PropDesign TrafficSignal() {
    // Taking off the lens's own 0.19 puts the centre of the head at z = 0, in line with the arm.
    // Its front is then at 0.17.
    const Vec3 head = kSignalLenses[1] - kForward * 0.19f;
    Model model{Turnery({{0.15f, 0.f}, {0.08f, 6.1f}}, 5).Paint(kIron),
                Strut({0.f, 5.9f, 0.f}, {head.x, 5.9f, 0.f}, 0.11f).Paint(kIron),
                Strut({0.f, 5.f, 0.f}, {1.3f, 5.9f, 0.f}, 0.06f).Paint(kIron),
                Box({0.46f, 1.25f, 0.34f}).At(head).Paint(kMustard)};
    // In the order of `kSignalLenses`.
    const Color lenses[] = {kDanger, kObjective, kMoney};
    for (int i = 0; i < 3; ++i) {
        const Model disc = Cone(kSignalLensRadius, 0.01f, 6).Without(kDown).Turned(90.f, 0.f, 0.f);
        // The disc spans z from 0.175 to 0.185: in front of the head at 0.17, but behind the lens
        // position at 0.19, so that a working light placed there covers it.
        model.Add(Model(disc).At(kSignalLenses[i] - kForward * 0.015f).Paint(lenses[i].Shaded(0.35f)));
    }
    return {"TrafficSignal", model, {}, {Post(6.f)}};
}

PropDesign RoadSign() {
    // The triangle and the panel meet at 2.56 m to form an arrow. They lie 1 cm in front of the
    // disc, whose face is at 0.065, so that the surfaces don't flicker through each other.
    return {"RoadSign",
            {Strut(kZero, {0.f, 2.9f, 0.f}, 0.06f).Paint(kSteel),
             Cylinder(0.36f, 0.03f, 8, Axis::Z).At(0.f, 2.55f, 0.05f).Paint(kBlue),
             Polygon({{0.2f, 0.f, 0.f}, {0.f, 0.24f, 0.f}, {-0.2f, 0.f, 0.f}}).At(0.f, 2.56f, 0.075f).Paint(kChalk),
             Panel({0.12f, 0.24f}).At(0.f, 2.44f, 0.075f).Paint(kChalk)},
            {},
            {Solid::Standing({0.1f, 2.9f, 0.1f})}};
}

PropDesign Bench() {
    // The side view of a leg, as (z, y): the seat rests at 0.42 and the rear part runs on up to
    // carry the back.
    const Outline leg{{0.26f, 0.f}, {0.22f, 0.42f}, {-0.2f, 0.42f}, {-0.29f, 0.88f}, {-0.35f, 0.88f}, {-0.28f, 0.f}};
    // The solid is as high as the seat, so the back doesn't collide.
    return {"Bench",
            {Extrude(leg, Axis::X, 0.07f).Without(kDown).At(0.72f, 0.f, 0.f).Mirrored().Paint(kPostGreen),
             Box({1.8f, 0.06f, 0.5f}).At(0.f, 0.45f, 0.03f).Paint(kWood).Textured(Page::Planks, 1.3f),
             Box({1.8f, 0.34f, 0.05f}).Turned(-11.f, 0.f, 0.f).At(0.f, 0.74f, -0.23f).Paint(kWood)},
            {},
            {Solid::Standing({1.8f, 0.5f, 0.6f})}};
}

PropDesign Bin() {
    return {"Bin",
            {Turnery({{0.24f, 0.f}, {0.3f, 0.78f}}).Paint(kTeal).Occluded(0.8f),
             Lathe({{0.34f, 0.78f}, {0.34f, 0.86f}, {0.18f, 0.97f}}, 6).Paint(kIron)},
            {},
            {Solid::Standing({0.55f, 0.95f, 0.55f})}};
}

PropDesign Hydrant() {
    // The profile ends at radius 0, which closes the cap in a point.
    return {"Hydrant",
            {Turnery({{0.17f, 0.f}, {0.12f, 0.1f}, {0.12f, 0.58f}, {0.17f, 0.62f}, {0.f, 0.8f}}).Paint(kRed),
             Cylinder(0.07f, 0.42f, 4, Axis::X).At(0.f, 0.44f, 0.f).Paint(kChrome)},
            {},
            {Solid::Standing({0.3f, 0.75f, 0.3f})}};
}

PropDesign Mailbox() {
    // `Symmetric` makes the six corners of the body from the three on its right. The slot is 1 cm
    // in front of the body's face at z = 0.26.
    return {"Mailbox",
            {Block({0.3f, 0.45f, 0.3f}).Paint(kIron),
             Extrude(outline::Symmetric({{0.26f, 0.45f}, {0.26f, 1.1f}, {0.13f, 1.26f}}), Axis::X, 0.6f).Paint(kOrange),
             Panel({0.4f, 0.06f}).At(0.f, 1.f, 0.27f).Paint(kRubber)},
            {},
            {Solid::Standing({0.6f, 1.25f, 0.52f})}};
}

PropDesign Planter() {
    // The tub widens to 1.2 * 1.2 = 1.44 m at the rim. The ball of leaves reaches down to about
    // 0.25 m, so no gap shows between them.
    return {"Planter",
            {Block({1.2f, 0.6f, 1.2f}).Tapered(Axis::Y, Vec3{1.2f}).Paint(kChalk).Occluded(0.6f),
             Sphere(0.7f, 6).Roughened(0.12f).At(0.f, 0.95f, 0.f).Graded(kPine, kYoungLeaf)},
            {},
            {Solid::Standing({1.4f, 0.9f, 1.4f})}};
}

PropDesign BusStop() {
    // The posters hang 2 cm off each side of the glass at z = -0.55, the second one turned to face
    // backwards. Only this rear wall is solid, so people can stand under the roof, and the bench
    // doesn't stop them.
    return {"BusStop",
            {Strut({1.9f, 0.f, -0.55f}, {1.9f, 2.5f, -0.55f}, 0.1f).Mirrored().Paint(kIron),
             Box({4.2f, 0.12f, 1.6f}).Turned(-6.f, 0.f, 0.f).At(0.f, 2.58f, 0.f).Paint(kRed),
             Panel({3.8f, 1.9f}).TwoSided().At(0.f, 1.35f, -0.55f).Graded(kGlass, kPowderBlue),
             Poster(1, 2.6f).At(0.f, 1.55f, -0.53f), Poster(2, 2.6f).Turned(0.f, 180.f, 0.f).At(0.f, 1.45f, -0.57f),
             Box({2.8f, 0.07f, 0.4f}).At(0.f, 0.5f, -0.32f).Paint(kWood)},
            {},
            {Solid::Standing({3.9f, 2.5f, 0.2f}, {0.f, 0.f, -0.55f})}};
}

PropDesign Kiosk() {
    // The window and the posters stand 2 cm off the walls, which are at z = 1.2 and x = ±1.6. The
    // solid goes on past the 2.7 m walls into the roof, but not out under its overhang.
    Model model{Block({3.2f, 2.7f, 2.4f}).Paint(kPostGreen).Occluded(1.5f),
                Panel({2.9f, 1.6f}, {{0.05f, 0.14f}, {0.66f, 0.68f}}).Showing(Page::Grocer).At(0.f, 1.65f, 1.22f),
                Box({3.2f, 0.08f, 0.5f}).At(0.f, 0.9f, 1.4f).Paint(kWood),
                Box({4.2f, 0.8f, 3.6f}).Tapered(Axis::Y, Vec3{0.4f}).At(0.f, 3.1f, 0.2f).Paint(kMustard),
                Poster(3, 2.2f).Turned(0.f, 90.f, 0.f).At(1.62f, 1.6f, 0.f),
                Poster(0, 2.2f).Turned(0.f, -90.f, 0.f).At(-1.62f, 1.6f, 0.f)};
    return {"Kiosk", model, {}, {Solid::Standing({3.2f, 3.4f, 2.4f})}};
}

PropDesign Stall() {
    const Model canopy =
        Extrude({{-1.3f, 2.2f}, {1.3f, 2.2f}, {1.3f, 2.45f}, {0.f, 3.f}, {-1.3f, 2.45f}}, Axis::X, 3.4f);
    // The two mirrors turn one post into four.
    Model stall{Model(canopy).Paint(kTeal).Textured(Page::Stripes, 1.4f).Glow(0.2f),
                Strut({1.55f, 0.f, 1.1f}, {1.55f, 2.2f, 1.1f}, 0.07f).Mirrored().Mirrored(Axis::Z).Paint(kChalk),
                Block({3.f, 0.8f, 1.6f}).Paint(kWood).Textured(Page::Planks, 2.f).Occluded(0.8f)};
    // `x` belongs to the whole loop and steps through -1.08, -0.36, 0.36 and 1.08. The boxes are
    // 0.66 wide, which leaves 6 cm between them and keeps the outer ones within the 3 m counter.
    // They stand on its top, at 0.8; another colour would need a new start and step.
    for (float x = -1.08f; const Color produce : {kRed, kYoungLeaf, kOrange, kCabYellow}) {
        stall.Add(Block({0.66f, 0.22f, 1.4f})
                      .Tapered(Axis::Y, Vec3{0.7f})
                      .At(x, 0.8f, 0.f)
                      .Paint(produce)
                      .Textured(Page::Foliage, 1.6f));
        x += 0.72f;
    }
    return {"Stall", stall, {}, {Solid::Standing({3.f, 0.9f, 1.6f})}};
}

PropDesign Parasol() {
    // The stool is moved out before `Around`, which then sets three of them 120 degrees apart.
    // Only the table is solid.
    return {"Parasol",
            {Umbrella(kRed), Cylinder(0.5f, 0.05f, 6).At(0.f, 0.75f, 0.f).Paint(kChalk),
             Turnery({{0.14f, 0.f}, {0.24f, 0.46f}}, 4).At(0.85f, 0.f, 0.f).Around(3).Paint(kWood)},
            {},
            {Solid::Standing({0.8f, 0.78f, 0.8f})}};
}

PropDesign Dumpster() {
    // Half a lid is tilted about its own middle, then moved and mirrored. The halves start at x =
    // ±0.03, so a 6 cm slit stays between them.
    return {"Dumpster",
            {Block({2.f, 1.1f, 1.f}).Tapered(Axis::Y, {1.05f, 1.f, 1.2f}).Paint(kPine).Textured(Page::Corrugated, 4.f),
             Box({1.f, 0.1f, 1.28f}).Turned(5.f, 0.f, 0.f).At(0.53f, 1.16f, 0.f).Mirrored().Paint(kIron)},
            {},
            {Solid::Standing({2.1f, 1.2f, 1.2f})}};
}

PropDesign Crate() {
    // The battens reach 0.535 + 0.065 = 0.6 m from the middle, which gives the 1.2 m of the solid,
    // and stand 4 cm proud of the planks.
    return {"Crate",
            {Block({1.12f, 0.88f, 1.12f}).Paint(kWood).Textured(Page::Planks, 1.4f).Shaded(1.15f),
             Block({0.13f, 0.9f, 0.13f}).At(0.535f, 0.f, 0.535f).Around(4).Paint(kWood).Shaded(0.75f)},
            {},
            {Solid::Standing({1.2f, 0.9f, 1.2f})}};
}

PropDesign Barrel() {
    // Whole faces are painted, by their middle. The profile's points at 0.32 and 0.6 give a row
    // with its middle at 0.46; the rows beside it, at 0.16 and 0.76, are left out. Moving those
    // points means moving the band.
    const auto isBand = [](Vec3 middle, Vec3) { return std::abs(middle.y - 0.46f) < 0.1f; };
    return {"Barrel",
            Lathe({{0.3f, 0.f}, {0.32f, 0.32f}, {0.32f, 0.6f}, {0.3f, 0.92f}}).Paint(kBlue).PaintWhere(kChalk, isBand),
            {},
            {Solid::Standing({0.58f, 0.92f, 0.58f})}};
}

PropDesign Barrier() {
    const Outline profile = outline::Symmetric({{0.34f, 0.f}, {0.15f, 0.35f}, {0.13f, 0.9f}});
    // The sides lean, so the squares are at 0.155, just clear of the wall even at their lower
    // edge, where it is about 0.147. The mirror puts the same three on the back.
    return {"Barrier",
            {Extrude(profile, Axis::X, 2.6f).Without(kDown).Paint(kChalk).Occluded(0.5f),
             Panel({0.4f, 0.4f}).At(-0.85f, 0.64f, 0.155f).Repeated(3, kRight * 0.85f).Mirrored(Axis::Z).Paint(kRed)},
            {},
            {Solid::Standing({2.6f, 0.9f, 0.6f})}};
}

PropDesign TrafficCone() {
    // Picks the row between the profile's points at 0.3 and 0.46.
    const auto isBand = [](Vec3 middle, Vec3) { return std::abs(middle.y - 0.38f) < 0.05f; };
    return {"TrafficCone",
            {Block({0.42f, 0.04f, 0.42f}).Paint(kIron),
             Turnery({{0.16f, 0.f}, {0.1f, 0.3f}, {0.07f, 0.46f}, {0.03f, 0.66f}}, 5)
                 .Paint(kOrange)
                 .PaintWhere(kChalk, isBand)},
            {},
            {Solid::Standing({0.3f, 0.66f, 0.3f})}};
}

PropDesign WaterTank() {
    const Model tank{Lathe({{1.7f, 2.4f}, {1.6f, 5.4f}}).Paint(kWood).Textured(Page::Corrugated, 5.f).Occluded(3.f),
                     Lathe({{1.9f, 5.4f}, {0.f, 6.5f}}).Paint(kSlate)};
    // One leg and one brace, turned four times, make the whole frame. From afar a three-sided
    // column replaces it. The solid fills the space between the legs too, so nobody can walk under
    // the tank.
    return {"WaterTank",
            {tank,
             Model{Strut({1.3f, 0.f, 1.3f}, {1.f, 2.4f, 1.f}, 0.16f), Strut({1.3f, 0, 1.3f}, {-1.f, 2.4f, 1.f}, 0.07f)}
                 .Around(4)
                 .Paint(kIron)},
            {Turnery({{1.1f, 0.f}, {1.1f, 2.4f}}, 3).Without(kUp).Paint(kIron),
             Lathe({{1.7f, 2.4f}, {1.7f, 5.4f}, {0.f, 6.5f}}, 5).Graded(kWood.Shaded(0.7f), kWood)},
            {Solid::Standing({2.8f, 5.6f, 2.8f})}};
}

PropDesign AirConditioner() {
    const Model casing = Block({2.8f, 1.2f, 1.6f}).Paint(kChrome).Occluded(1.2f);
    // The casing alone serves for the distance. The fans are given at their final height, starting
    // from its top at 1.2.
    return {"AirConditioner",
            {Model(casing).Textured(Page::Corrugated, 2.5f),
             Turnery({{0.58f, 1.2f}, {0.52f, 1.32f}}).At(0.68f, 0.f, 0.f).Mirrored().Paint(kIron)},
            casing,
            {Solid::Standing({2.8f, 1.2f, 1.6f})}};
}

PropDesign StairHut() {
    const Model hut = Block({3.f, 2.7f, 4.f}).Paint(kConcrete).Occluded(2.f);
    // The distant hut has no roof slab, so its upward faces are painted in the slab's colour
    // instead. The solid's 2.83 m is the top of the slab: 2.75 + 0.08.
    return {"StairHut",
            {hut, Box({3.4f, 0.16f, 4.4f}).At(0.f, 2.75f, 0.f).Paint(kSlate),
             Panel({1.f, 2.1f}).At(0.f, 1.05f, 2.02f).Paint(kTeal)},
            Model(hut).PaintWhere(kSlate, [](Vec3, Vec3 normal) { return normal.y > 0.5f; }),
            {Solid::Standing({3.f, 2.83f, 4.f})}};
}

PropDesign Aerial() {
    // The dish is turned about z, so it opens forwards, and is then tilted up by 25 degrees. An
    // aerial has neither a distant model nor a solid.
    return {"Aerial",
            {Turnery({{0.1f, 0.f}, {0.03f, 5.5f}}, 3).Paint(kSteel),
             Strut({-0.7f, 4.f, 0.f}, {0.7f, 4.f, 0.f}, 0.04f).Repeated(3, kUp * 0.5f).Paint(kSteel),
             Lathe({{0.f, 0.05f}, {0.6f, 0.3f}}, 6, Axis::Z).Turned(-25.f, 0.f, 0.f).At(0.f, 2.f, 0.f).Paint(kChalk)}};
}

PropDesign Skylight() {
    // Tapering x to 0 draws the top together into a ridge, 0.6 of the length.
    const Model glass = Block({2.6f, 0.6f, 4.2f}).Tapered(Axis::Y, {0.f, 1.f, 0.6f}).Graded(kGlass, kPowderBlue);
    return {"Skylight", {Block({2.9f, 0.15f, 4.5f}).Paint(kChalk), Model(glass).At(0.f, 0.15f, 0.f)}, glass};
}

}  // namespace

// A new prop must be added here or to `RoofClutter`, or `DesignOf` will give an empty design for
// it.
std::vector<Entry> StreetFurniture() {
    return {
        {Prop::StreetLamp, StreetLamp}, {Prop::ParkLamp, ParkLamp}, {Prop::TrafficSignal, TrafficSignal},
        {Prop::RoadSign, RoadSign},     {Prop::Bench, Bench},       {Prop::Bin, Bin},
        {Prop::Hydrant, Hydrant},       {Prop::Mailbox, Mailbox},   {Prop::Planter, Planter},
        {Prop::BusStop, BusStop},       {Prop::Kiosk, Kiosk},       {Prop::Stall, Stall},
        {Prop::Parasol, Parasol},       {Prop::Dumpster, Dumpster}, {Prop::Crate, Crate},
        {Prop::Barrel, Barrel},         {Prop::Barrier, Barrier},   {Prop::TrafficCone, TrafficCone},
    };
}

std::vector<Entry> RoofClutter() {
    return {
        {Prop::WaterTank, WaterTank}, {Prop::AirConditioner, AirConditioner},
        {Prop::StairHut, StairHut},   {Prop::Aerial, Aerial},
        {Prop::Skylight, Skylight},
    };
}

}  // namespace content::props
