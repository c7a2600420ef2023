// From a car's side view to its faces. Only the right half is made; the left is its mirror image.

#include <algorithm>

#include "content/art/vehicles/car_design.h"

namespace content::vehicles {

using namespace engine;

namespace {

constexpr float kShoulder = 0.08f;  // how far the upper edge is inside the side
constexpr float kCrown = 0.05f;     // how far lids and the roof bulge
constexpr float kWellDepth = 0.34f;
constexpr float kPaintGloss = 0.45f;
constexpr float kPillar = 0.07f;
constexpr float kProud = 0.012f;  // of patches above what they lie on
constexpr Color kLining{0.2f, 0.2f, 0.2f};

/// A cross-section of the lower body, from the bottom up and then inwards.
struct Rib {
    // Points of the right half only: sill is the bottom corner, hip the widest point, edge the
    // upper corner, and crown lies on the lid.
    Vec3 sill, hip, edge, crown;
};

Rib RibAt(const Coachwork& c, float z, float bottom) {
    const float side = c.Side(z);
    const float top = c.Belt(z);
    // The hip lies 0.15 under the top unless an arch pushes it up. The saloon at z 1.62 has its
    // top at 0.89 and its bottom at 0.7585, so the hip is 0.7885 and not 0.74. The cap at top -
    // 0.02 keeps the hip under the edge.
    const float hip = std::max(top - 0.15f, std::min(bottom + 0.03f, top - 0.02f));
    // The sill is drawn in by 0.05 at the floor and by less the nearer it comes to the hip, so the
    // side stands more upright over an arch.
    const float tuck = 0.05f * InverseLerp(hip, c.floor, bottom);
    return {{side - tuck, bottom, z}, {side, hip, z}, {side - kShoulder, top, z}, {side * 0.55f, top + kCrown, z}};
}

/// From the tail to the nose.
std::vector<Rib> Ribs(const Coachwork& c, bool withArches) {
    // Points are (z, y) and must stay sorted by z: the search below and the pairing of neighbours
    // in LowerBody depend on it.
    std::vector<Vec2> underside{{c.tail.x, c.floor + 0.1f}};
    const auto addArch = [&](float axle) {
        const float r = c.ArchRadius();
        if (!withArches) return underside.push_back({axle + 0.2f, c.floor});
        // Half an arch from its foot to near its top. For the saloon, r is 0.43 and the points are
        // (0.43, 0.24), (0.361, 0.599) and (0.2, 0.759). The first loop climbs the rear side, the
        // second goes back down the front side, which keeps z rising.
        const Vec2 half[] = {{r, c.floor}, {r * 0.84f, c.wheelRadius + r * 0.58f}, {0.2f, c.wheelRadius + r * 0.95f}};
        for (const Vec2& point : half) underside.push_back({axle - point.x, point.y});
        for (int i = 2; i >= 0; --i) underside.push_back({axle + half[i].x, half[i].y});
    };
    addArch(c.rearAxle);
    addArch(c.frontAxle);
    underside.push_back({c.nose.x, c.floor + 0.04f});

    // Adds ribs where the upper edge bends or the door or cabin ends, so that no segment straddles
    // such a place. A new point lies on the line between its neighbours and leaves the underside's
    // shape alone: the saloon's cabinBack at -1.58 falls within the rear arch and gets a bottom of
    // about 0.70. Each z must lie between tail and nose, as the points on both sides of it are
    // read.
    for (const float z : {c.cabinBack.x, c.doorBack, c.cowl.x, c.nose.x - 0.18f}) {
        const auto next = std::ranges::find_if(underside, [&](Vec2 point) { return point.x > z; });
        const Vec2 before = *(next - 1);
        underside.insert(next, {z, Lerp(before.y, next->y, InverseLerp(before.x, next->x, z))});
    }
    std::vector<Rib> ribs;
    for (const Vec2& point : underside) ribs.push_back(RibAt(c, point.x, point.y));
    return ribs;
}

Vec3 AtX(float x, Vec3 point) {
    return {x, point.y, point.z};
}

Model Flank(const Rib& a, const Rib& b) {
    return {Facing(kRight, {a.sill, a.hip, b.hip, b.sill}), Facing(kRight, {a.hip, a.edge, b.edge, b.hip})};
}

Model Lid(const Rib& a, const Rib& b) {
    return {Facing(kUp, {a.edge, a.crown, b.crown, b.edge}),
            Facing(kUp, {a.crown, AtX(0.f, a.crown), AtX(0.f, b.crown), b.crown})};
}

Model Lining(const Rib& a, const Rib& b) {
    return Facing(-kRight, {a.edge, b.edge, AtX(b.edge.x, b.sill), AtX(a.edge.x, a.sill)});
}

// Closes the right half of a cross-section. Uncrowned, its top stays at the height of the edge,
// for a tail with no lid to meet.
Model Bulkhead(const Rib& rib, Vec3 direction, bool crowned = true) {
    const Vec3 top = crowned ? rib.crown : AtX(rib.crown.x, rib.edge);
    return Facing(direction, {AtX(0.f, rib.sill), rib.sill, rib.hip, rib.edge, top, AtX(0.f, top)});
}

Model Polished(Model model, Color color) {
    return model.Paint(color).Gloss(kPaintGloss).Smooth(32.f);
}

/// The sides, lids and ends. With `hollow` there are wheel wells, a lined cabin and a gap for the door.
Shell LowerBody(const CarDesign& design, bool hollow) {
    const Coachwork& c = design.coachwork;
    const std::vector<Rib> ribs = Ribs(c, hollow);
    Model wings{Bulkhead(ribs.front(), -kForward, !c.hasBed), Bulkhead(ribs.back(), kForward)};
    Model door, dark;
    for (std::size_t i = 1; i < ribs.size(); ++i) {
        const Rib& a = ribs[i - 1];
        const Rib& b = ribs[i];
        // Judged by its middle, a segment falls clearly on one side of a limit, as the limits are
        // ribs themselves.
        const float z = (a.sill.z + b.sill.z) * 0.5f;
        const bool isDoor = z > c.doorBack && z < c.cowl.x;
        // There is no lid over the cabin, which the glasshouse covers, nor over a bed when hollow.
        // From afar the bed is closed with a lid.
        const bool isOpen = z < c.cowl.x && (z > c.cabinBack.x || (c.hasBed && hollow));
        if (isDoor && hollow) continue;
        (isDoor ? door : wings).Add(Flank(a, b));
        if (!isOpen) wings.Add(Lid(a, b));
        if (!hollow) continue;
        if (isOpen) dark.Add(Lining(a, b));
        const float well = c.halfWidth - kWellDepth;
        // Roofs the well where a segment's higher end is more than 0.15 above the axle. The arch's
        // steep first segment, from 0.24 to 0.599 in the saloon, is thus included, and the flat
        // floor is not.
        if (std::max(a.sill.y, b.sill.y) > c.wheelRadius + 0.15f)
            dark.Add(Facing(-kUp, {a.sill, b.sill, AtX(well, b.sill), AtX(well, a.sill)}));
    }
    if (c.hasBed) dark.Add(Bulkhead(ribs.front(), kForward, false));
    // Wings and doors are kept apart until here because each has its own tint. Mirroring comes
    // last, as all above was made for the right half.
    return {.paint = Model{Polished(wings, design.wings), Polished(door, design.doors)}.Mirrored(),
            .trim = dark.Paint(palette::kRubber).Mirrored()};
}

/// An upright line of the glasshouse's right side.
struct Post {
    Vec3 foot, head;
};

// The foot repeats the x and y of a rib's edge, so the glass stands exactly on the body; change
// one and the other must follow.
Post PostAt(const Coachwork& c, float footZ, float headZ) {
    return {{c.Side(footZ) - kShoulder, c.Belt(footZ), footZ}, {c.halfWidth - c.tumblehome, c.roofHeight, headZ}};
}

// The post glassEnd parts the last side window from the sheet metal. The limits keep it behind the
// middle post: the van's rearPillar of 2.5 would put its foot at 1.57, so it stops at 0.14 and
// almost the whole side is metal. The saloon's foot stands at -1.26, unaffected by the limit.
struct Posts {
    explicit Posts(const Coachwork& c)
        : front(PostAt(c, c.cowl.x, c.roofFront)),
          middle(PostAt(c, c.doorBack, c.doorBack - 0.02f)),
          glassEnd(PostAt(c, std::min(c.doorBack - 0.01f, c.cabinBack.x + c.rearPillar * 1.6f),
                          std::min(c.doorBack - 0.03f, c.roofBack + c.rearPillar))),
          back(PostAt(c, c.cabinBack.x, c.roofBack)) {}

    Post front, middle, glassEnd, back;
};

Model SidePane(const Post& a, const Post& b) {
    return Facing(kRight, {a.foot, a.head, b.head, b.foot});
}

Model EndPane(const Post& post, Vec3 direction) {
    return Facing(direction, {post.foot, post.head, Across(post.head), Across(post.foot)});
}

Model Pillar(const Post& post) {
    // The shift of 0.02 is inwards on the right side only, so mirror afterwards. Faces within
    // about 26 degrees of the beam's own direction are its ends, and are dropped.
    return Beam(post.foot, post.head, Vec2{kPillar}).At(-0.02f, 0.f, 0.f).WithoutWhere([&](Vec3, Vec3 normal) {
        return std::abs(Dot(normal, Normalized(post.head - post.foot))) > 0.9f;
    });
}

Model Roof(const CarDesign& design) {
    const Coachwork& c = design.coachwork;
    const float x = c.halfWidth - c.tumblehome + 0.02f;
    // Each ring shrinks on all four sides by its inset. The lowest hangs 0.04 under the roof's
    // height and reaches past the posts' heads, so it covers where they end.
    const auto ring = [&](float inset, float y) {
        const float front = c.roofFront + 0.04f - inset;
        const float back = c.roofBack - 0.04f + inset;
        return std::vector<Vec3>{
            {x - inset, y, front}, {x - inset, y, back}, {inset - x, y, back}, {inset - x, y, front}};
    };
    return Polished(
        Loft({ring(0.f, c.roofHeight - 0.04f), ring(0.02f, c.roofHeight + 0.015f), ring(0.14f, c.roofHeight + kCrown)}),
        design.roof);
}

bool IsBlind(const Coachwork& c) {
    // A width over 1 doubles as the sign of a closed van; the van has 2.5 and the other designs
    // 0.26 at most.
    return c.rearPillar > 1.f;
}

/// The sheet metal behind the last side window, and a van's back doors.
Model RearQuarters(const CarDesign& design, const Posts& posts) {
    Model metal = SidePane(posts.glassEnd, posts.back).Mirrored();
    if (IsBlind(design.coachwork)) metal.Add(EndPane(posts.back, -kForward));
    return Polished(metal, design.roof);
}

Shell Glasshouse(const CarDesign& design) {
    const Coachwork& c = design.coachwork;
    const Posts posts{c};
    Shell shell{.paint = {Roof(design), RearQuarters(design, posts).TwoSided(),
                          Polished(Model{Pillar(posts.front), Pillar(posts.back)}.Mirrored(), design.roof)},
                .trim = Pillar(posts.middle).Mirrored().Paint(palette::kRubber),
                .glass = {EndPane(posts.front, kForward), SidePane(posts.middle, posts.glassEnd).Mirrored()}};
    if (IsBlind(c)) {
        shell.trim.Add(EndPatch({0.07f, 1.5f}, {0.68f, 1.95f}, c.cabinBack.x - 0.005f)
                           .Mirrored()
                           .Paint(palette::kDarkGlass)
                           .Gloss());
    } else {
        shell.glass.Add(EndPane(posts.back, -kForward));
    }
    // A side window over 1.2 long at the top gets a pillar in its middle. The estate's runs from
    // -0.2 to -1.86, which puts the pillar's head at -1.03; the saloon's 0.52 needs none.
    if (c.doorBack - posts.glassEnd.head.z > 1.2f) {
        const float z = (c.doorBack + posts.glassEnd.head.z) * 0.5f;
        shell.paint.Add(Polished(Pillar(PostAt(c, z - 0.05f, z)).Mirrored(), design.roof));
    }
    return shell;
}

/// The floor, the walls of the wheel wells, and all that is seen through the windows.
Model Insides(const Coachwork& c) {
    const float x = c.halfWidth - kShoulder;
    const float well = c.halfWidth - kWellDepth;
    const float archTop = c.wheelRadius + c.ArchRadius();
    const float back = c.rearAxle + c.ArchRadius();
    const float front = c.frontAxle - c.ArchRadius();
    // In a bed this is the load floor, just above the arches; the pickup's is at 0.92, between
    // sides 1.18 high. Otherwise it lies a little under the body's upper edge.
    const float shelf = c.hasBed ? archTop + 0.02f : c.cabinBack.y - 0.06f;
    Model insides =
        Model{BoxBetween({-x, c.floor - 0.03f, back}, {x, c.floor + 0.01f, front}),
              BoxBetween({-well, c.floor, c.tail.x + 0.1f}, {well, archTop, back}).Without(kUp),
              BoxBetween({-well, c.floor, front}, {well, archTop - 0.06f, c.frontAxle + c.ArchRadius() * 0.6f})
                  .Without(kUp),
              EndPatch({-x, c.floor}, {x, shelf}, back).TwoSided(),
              EndPatch({-x, c.floor}, {x, archTop}, front).TwoSided()}
            .Paint(kUnderside);
    const float shelfEnd = (c.hasBed ? c.tail.x : c.cabinBack.x) + 0.01f;
    const float shelfStart = c.hasBed ? c.cabinBack.x : back;
    insides.Add(
        Facing(kUp, {{-x, shelf, shelfEnd}, {-x, shelf, shelfStart}, {x, shelf, shelfStart}, {x, shelf, shelfEnd}})
            .Paint(palette::kIron));
    if (c.hasBed)
        insides.Add(EndPatch({-x, c.floor}, {x, c.cabinBack.y}, c.cabinBack.x).TwoSided().Paint(palette::kIron));
    // SeatPoint gives the seat at negative x, and mirroring adds the other. The block under the
    // windscreen is placed from it too, 0.55 ahead.
    const Vec3 seat = c.SeatPoint();
    return insides.Add(Seat().At(seat).Mirrored())
        .Add(BoxBetween({-x + 0.02f, seat.y + 0.45f, seat.z + 0.55f}, {x - 0.02f, c.cowl.y + 0.01f, c.cowl.x})
                 .Without(-kUp)
                 .Paint(palette::kRubber));
}

Model Bumper(const Coachwork& c, float end, Color color) {
    const float out = end > 0.f ? 1.f : -1.f;
    const float corner = end - out * 0.3f;
    const Outline plan = outline::Symmetric(
        {{c.Side(corner) + 0.01f, corner}, {c.Side(end) + 0.02f, end + out * 0.02f}, {0.45f, end + out * 0.08f}});
    const float y = c.floor + 0.11f;
    return {Extrude(plan, Axis::Y, 0.17f).Without(-kUp).Without(-out * kForward).At(0.f, y, 0.f).Paint(color),
            EndPatch({-0.19f, y - 0.05f}, {0.19f, y + 0.05f}, end + out * (0.08f + kProud)).Paint(palette::kChalk)};
}

Model Face(const Coachwork& c) {
    const float z = c.nose.x + kProud;
    const float side = c.Side(c.nose.x);
    const float top = c.Belt(c.nose.x) - 0.02f;
    const float bottom = std::max(c.floor + 0.21f, top - 0.28f);
    // The lamp is 0.15 high where the nose allows it and never under 0.08. The sports car has its
    // top at 0.45 and its bottom at 0.37, so its lamps get 0.08; the saloon's get 0.15.
    const float lampLow = std::min(top - 0.08f, std::max(bottom, top - 0.15f));
    Model lamp = c.hasRoundLamps ? Cylinder(0.105f, 0.08f, 8, Axis::Z).Without(-kForward).At(side - 0.2f, top - 0.1f, z)
                                 : Facing(kForward, {{side - 0.42f, lampLow, z},
                                                     {side - 0.36f, top, z},
                                                     {side - 0.08f, top, z},
                                                     {side - 0.04f, lampLow, z}});
    return {lamp.Mirrored().Paint(kHeadlamp).Glow(0.9f),
            EndPatch({0.44f - side, std::min(bottom, lampLow)}, {side - 0.44f, top - 0.01f}, z).Paint(kUnderside),
            EndPatch({0.46f - side, top - 0.07f}, {side - 0.46f, top - 0.05f}, z + kProud).Paint(palette::kChrome)};
}

Shell Fittings(const CarDesign& design) {
    const Coachwork& c = design.coachwork;
    Shell fittings = design.extras ? design.extras(c) : Shell{};
    fittings.trim.Add(Face(c)).Add(TailLamps(c, kProud).Paint(kTailLamp).Glow(0.35f));
    if (design.hasBeacons) {
        // The second half is flipped by a negative scale and not mirrored, since the two halves
        // differ in colour.
        fittings.trim.Add(Beacon(c, 0.f).Paint(Color::Hex(0x2050C0)).Glow(0.3f))
            .Add(Beacon(c, 0.f).Scaled({-1.f, 1.f, 1.f}).Paint(kTailLamp).Glow(0.3f));
    }
    return fittings;
}

}  // namespace

Model TailLamps(const Coachwork& c, float proud) {
    const float side = c.Side(c.tail.x);
    const float top = c.tail.y - 0.12f;
    const Vec2 size = c.tail.y > 1.1f ? Vec2{0.17f, 0.32f} : Vec2{0.46f, 0.14f};
    return EndPatch({side - 0.05f - size.x, top - size.y}, {side - 0.05f, top}, c.tail.x - proud).Mirrored();
}

Model Beacon(const Coachwork& c, float swell) {
    return Box(Vec3{0.5f, 0.12f, 0.24f} + swell)
        .Tapered(Axis::Y, {0.9f, 1.f, 0.6f})
        .Without(-kUp)
        .At(0.27f, c.roofHeight + kCrown + 0.06f, c.roofFront - 0.45f);
}

Shell CarBody(const CarDesign& design) {
    const Coachwork& c = design.coachwork;
    Shell body = LowerBody(design, true).Add(Glasshouse(design)).Add(Fittings(design));
    body.trim.Add(Insides(c)).Add(Bumper(c, c.nose.x, design.bumpers)).Add(Bumper(c, c.tail.x, design.bumpers));
    // Shading waits until all painted parts are in one model. CarDoor uses the same two numbers,
    // so a shut door matches the body around it.
    body.paint.Occluded(0.45f, 0.3f);
    return body;
}

Shell CarDoor(const CarDesign& design) {
    constexpr float kGap = 0.008f;  // shows as the door's outline
    const Coachwork& c = design.coachwork;
    // Both ribs stand on the floor and the door is one straight stretch between them, so a
    // design's front arch has to begin ahead of the cowl.
    const Rib back = RibAt(c, c.doorBack + kGap, c.floor);
    const Rib front = RibAt(c, c.cowl.x - kGap, c.floor);
    const Posts posts{c};
    const Vec3 handle = back.hip + Vec3{0.f, -0.04f, 0.1f};
    return {
        .paint =
            {Polished(Flank(back, front), design.doors).Occluded(0.45f, 0.3f), Lining(back, front).Paint(kLining),
             Facing(-kForward, {back.sill, back.hip, back.edge, AtX(back.edge.x, back.sill)}).Paint(kLining),
             SidePatch({handle.z, handle.y - 0.035f}, {handle.z + 0.18f, handle.y}, handle.x + 0.004f).Paint(kLining),
             Polished(Box({0.17f, 0.11f, 0.07f}).At(front.edge + Vec3{0.1f, 0.07f, -0.18f}), design.wings)},
        .glass = SidePane(posts.front, posts.middle).TwoSided()};
}

Shell DistantCarBody(const CarDesign& design) {
    const Posts posts{design.coachwork};
    // One dark pane runs from the front post to glassEnd, over the middle post and the door's
    // window. It goes into the trim and not the glass, as there is no cabin to show.
    Model windows{EndPane(posts.front, kForward), SidePane(posts.front, posts.glassEnd).Mirrored()};
    if (!IsBlind(design.coachwork)) windows.Add(EndPane(posts.back, -kForward));
    return LowerBody(design, false)
        .Add(Fittings(design))
        .Add(
            {.paint = {Roof(design), RearQuarters(design, posts)}, .trim = windows.Paint(palette::kDarkGlass).Gloss()});
}

}  // namespace content::vehicles
