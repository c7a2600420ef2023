/*
 * Describes each car as data, and answers how high and how wide its body is at a given z. DesignOf
 * looks a Car up in one constant table; its entry joins a Coachwork, a choice of paints and, for
 * some, a function that takes the Coachwork and returns extra parts. Those functions mostly
 * measure from the Coachwork, so that the parts follow the body when its numbers change, but some
 * places are fixed for the one car that uses them. Nothing here changes at run time.
 */
#include "content/art/vehicles/car_design.h"

namespace content::vehicles {

using namespace engine;

namespace {

// The order matters: the estate takes this list from the fourth paint on, through subspan, and so
// never comes in the first three. The coupe and the pickup cut their lists in the same way.
constexpr Color kEverydayPaints[] = {palette::kBlue, palette::kRed,   palette::kChalk, palette::kTeal,
                                     palette::kPlum, palette::kSteel, palette::kNavy};
constexpr Color kCheerfulPaints[] = {palette::kMint, palette::kOrange, palette::kPowderBlue, palette::kRose,
                                     palette::kRed};
constexpr Color kEarthyPaints[] = {palette::kOlive, palette::kSand, palette::kRust, palette::kSlate, palette::kTeal};
constexpr Color kLoudPaints[] = {Color::Hex(0xE0342B), Color::Hex(0xFF8A1E), Color::Hex(0x2E8BEA), Color::Hex(0x8BD13A),
                                 Color::Hex(0x8450D0)};
constexpr Color kTradePaints[] = {palette::kMustard, palette::kChalk, palette::kPowderBlue, palette::kBrick};
constexpr Color kCabPaint[] = {palette::kCabYellow};
constexpr Color kServicePaint[] = {Color::Hex(0xF4F4F0)};

// clang-format off
constexpr Coachwork kSaloon{
    .nose = {2.25f, 0.76f}, .cowl = {0.92f, 0.96f}, .cabinBack = {-1.58f, 1.f}, .tail = {-2.25f, 0.94f},
    .roofFront = 0.3f, .roofBack = -1.02f};
// In each Coachwork, nose, cowl, doorBack, cabinBack and tail must follow one another in falling
// z, and the front arch must begin ahead of the cowl, or it would cut into the door. Here it
// begins at 1.22 - 0.4 = 0.82, and the cowl is at 0.78.
constexpr Coachwork kHatchback{
    .halfWidth = 0.86f, .wheelRadius = 0.32f, .frontAxle = 1.22f, .rearAxle = -1.2f,
    .nose = {1.85f, 0.76f}, .cowl = {0.78f, 0.96f}, .cabinBack = {-1.76f, 1.f}, .tail = {-1.85f, 0.96f},
    .doorBack = -0.45f, .roofHeight = 1.54f, .roofFront = 0.2f, .roofBack = -1.32f, .tumblehome = 0.2f,
    .rearPillar = 0.26f, .hasRoundLamps = true};
constexpr Coachwork kEstate{
    .frontAxle = 1.52f, .rearAxle = -1.36f,
    .nose = {2.35f, 0.8f}, .cowl = {1.02f, 0.96f}, .cabinBack = {-2.28f, 0.98f}, .tail = {-2.35f, 0.96f},
    .doorBack = -0.2f, .roofFront = 0.45f, .roofBack = -1.98f, .tumblehome = 0.21f, .rearPillar = 0.12f};
constexpr Coachwork kCoupe{
    .halfWidth = 0.97f, .wheelRadius = 0.37f, .floor = 0.21f, .frontAxle = 1.5f, .rearAxle = -1.36f,
    .nose = {2.35f, 0.86f}, .cowl = {0.62f, 0.96f}, .cabinBack = {-1.85f, 1.f}, .tail = {-2.35f, 0.98f},
    .doorBack = -0.68f, .roofHeight = 1.4f, .roofFront = 0.05f, .roofBack = -0.92f, .tumblehome = 0.27f,
    .rearPillar = 0.2f, .hasRoundLamps = true};
constexpr Coachwork kSports{
    .halfWidth = 1.f, .wheelRadius = 0.35f, .floor = 0.16f, .frontAxle = 1.36f, .rearAxle = -1.36f,
    .nose = {2.2f, 0.54f}, .cowl = {0.9f, 0.86f}, .cabinBack = {-1.8f, 0.95f}, .tail = {-2.2f, 0.9f},
    .doorBack = -0.5f, .roofHeight = 1.3f, .roofFront = 0.06f, .roofBack = -0.7f, .tumblehome = 0.33f,
    .rearPillar = 0.16f};
constexpr Coachwork kOffRoader{
    .halfWidth = 0.97f, .wheelRadius = 0.44f, .floor = 0.44f, .frontAxle = 1.42f, .rearAxle = -1.28f,
    .nose = {2.15f, 1.14f}, .cowl = {0.84f, 1.22f}, .cabinBack = {-2.1f, 1.22f}, .tail = {-2.15f, 1.22f},
    .doorBack = -0.34f, .roofHeight = 1.86f, .roofFront = 0.56f, .roofBack = -2.f, .tumblehome = 0.17f,
    .rearPillar = 0.18f, .hasRoundLamps = true};
constexpr Coachwork kPickup{
    .halfWidth = 0.98f, .wheelRadius = 0.41f, .floor = 0.38f, .frontAxle = 1.66f, .rearAxle = -1.45f,
    .nose = {2.5f, 1.06f}, .cowl = {1.12f, 1.18f}, .cabinBack = {-0.4f, 1.18f}, .tail = {-2.5f, 1.18f},
    .doorBack = -0.08f, .roofHeight = 1.78f, .roofFront = 0.68f, .roofBack = -0.32f, .tumblehome = 0.2f,
    .rearPillar = 0.22f, .hasBed = true};
constexpr Coachwork kVan{
    .halfWidth = 1.f, .wheelRadius = 0.37f, .floor = 0.36f, .frontAxle = 1.78f, .rearAxle = -1.42f,
    .nose = {2.45f, 0.96f}, .cowl = {1.3f, 1.2f}, .cabinBack = {-2.43f, 1.2f}, .tail = {-2.45f, 1.2f},
    .doorBack = 0.15f, .roofHeight = 2.15f, .roofFront = 0.72f, .roofBack = -2.38f, .tumblehome = 0.15f,
    .rearPillar = 2.5f};
// clang-format on

float RoofMiddle(const Coachwork& c) {
    return (c.roofFront + c.roofBack) * 0.5f;
}

Shell RoofRails(const Coachwork& c) {
    const float x = c.halfWidth - c.tumblehome - 0.1f;
    const float y = c.roofHeight + 0.08f;
    // The two cross bars stand 0.45 and 1.55 ahead of roofBack, and the rails end 0.3 short of
    // roofFront, so the roof has to be over 1.85 long.
    return {.trim =
                Model{Beam({x, y, c.roofFront - 0.3f}, {x, y, c.roofBack + 0.15f}, {0.05f, 0.07f}).Mirrored(),
                      Box({x * 2.f, 0.03f, 0.06f}).At(0.f, y + 0.03f, c.roofBack + 0.45f).Repeated(2, {0.f, 0.f, 1.1f})}
                    .Paint(palette::kIron)};
}

/// Two stripes from the nose to the cowl, and over the roof.
Model RacingStripes(const Coachwork& c, Color color) {
    const auto strip = [](Vec2 a, Vec2 b) {
        return Facing(kUp, {{0.06f, a.y, a.x}, {0.26f, a.y, a.x}, {0.26f, b.y, b.x}, {0.06f, b.y, b.x}});
    };
    // The lid bulges 0.05 above Belt, so 0.058 lays the stripe 0.008 over it; the strip on the
    // roof uses the same height. With less than 0.05 it would sink into the paint.
    const auto onDeck = [&](float z) { return Vec2{z, c.Belt(z) + 0.058f}; };
    // The bonnet takes two strips, since Belt bends at frontAxle + 0.2 and one flat strip would
    // not follow the bend. The second stops before the nose begins to round off.
    return Model{strip(onDeck(c.cowl.x + 0.03f), onDeck(c.frontAxle + 0.2f)),
                 strip(onDeck(c.frontAxle + 0.2f), onDeck(c.nose.x - 0.2f)),
                 strip({c.roofFront - 0.12f, c.roofHeight + 0.058f}, {c.roofBack + 0.1f, c.roofHeight + 0.058f})}
        .Mirrored()
        .Paint(color);
}

Shell Muscle(const Coachwork& c) {
    return {.paint = Beam({-0.82f, c.tail.y + 0.06f, c.tail.x + 0.1f}, {0.82f, c.tail.y + 0.06f, c.tail.x + 0.1f},
                          {0.2f, 0.08f}),
            .trim = {RacingStripes(c, palette::kChalk),
                     Box({0.42f, 0.12f, 0.5f}).Without(-kUp).At(0.f, c.cowl.y + 0.07f, 1.3f).Paint(palette::kRubber)}};
}

Shell Racer(const Coachwork& c) {
    const float wing = c.tail.y + 0.27f;
    const float z = c.tail.x + 0.2f;
    const float x = c.halfWidth + 0.008f;
    // The triangle lies between the end of the sports car's door at -0.5 and its rear arch at
    // -0.93. The end plates stand at 0.9, half the wing's 1.8.
    return {.trim = Model{Box({1.8f, 0.04f, 0.34f}).Turned(8.f, 0.f, 0.f).At(0.f, wing, z),
                          Beam({0.5f, c.tail.y, z + 0.15f}, {0.5f, wing, z}, {0.04f, 0.14f}).Mirrored(),
                          SidePatch({z - 0.2f, wing - 0.08f}, {z + 0.18f, wing + 0.08f}, 0.9f).TwoSided().Mirrored(),
                          Facing(kRight, {{x, 0.66f, -0.55f}, {x, 0.7f, -0.9f}, {x - 0.02f, 0.32f, -0.88f}}).Mirrored(),
                          RacingStripes(c, kWhite)}
                        .Paint(palette::kRubber)};
}

Model BullBar(const Coachwork& c) {
    const float z = c.nose.x + 0.14f;
    const float top = c.nose.y + 0.02f;
    return Model{Beam({0.34f, c.floor + 0.1f, z}, {0.34f, top, z - 0.03f}, {0.06f, 0.08f}).Mirrored(),
                 Box({0.7f, 0.05f, 0.05f}).At(0.f, top - 0.06f, z)}
        .Paint(palette::kRubber);
}

Shell Expedition(const Coachwork& c) {
    return RoofRails(c).Add(
        {.trim = {BullBar(c),
                  Cylinder(0.36f, 0.22f, 10, Axis::Z).At(0.f, 1.08f, c.tail.x - 0.11f).Paint(palette::kRubber)}});
}

// The places are fixed to the pickup's bed, whose floor is at 0.92. Both things reach slightly
// below it, to 0.9 and 0.89, so no gap shows under them. The parameter is there because the extras
// pointer needs this signature.
Shell Load(const Coachwork&) {
    return {.trim = {Box({0.7f, 0.5f, 0.7f}).Turned(0.f, 12.f, 0.f).At(-0.3f, 1.15f, -1.f).Paint(palette::kWood),
                     Cylinder(0.26f, 0.62f).At(0.42f, 1.2f, -1.8f).Paint(palette::kBlue)}};
}

/// A band along the van's blind side, between two heights, which follows the lean of the wall.
Model VanBand(const Coachwork& c, float front, float back, float low, float high, float proud = 0.01f) {
    const auto at = [&](float z, float y) {
        // The wall leans from 0.08 inside halfWidth at the belt to tumblehome at the roof, as the
        // posts do. Halfway up the van, at 1.675, the lean is 0.115, which with a proud of 0.01
        // gives x 0.895. The 0.08 has to match the body's shoulder.
        const float lean = Lerp(0.08f, c.tumblehome, InverseLerp(c.cowl.y, c.roofHeight, y));
        return Vec3{c.halfWidth - lean + proud, y, z};
    };
    return Facing(kRight, {at(front, low), at(front, high), at(back, high), at(back, low)}).Mirrored();
}

Shell Delivery(const Coachwork& c) {
    return {.trim = {VanBand(c, -0.2f, -2.05f, 1.4f, 1.95f).Paint(palette::kChalk),
                     VanBand(c, -0.35f, -0.75f, 1.48f, 1.87f, 0.02f).Paint(palette::kRed),
                     VanBand(c, -0.88f, -1.9f, 1.72f, 1.84f, 0.02f).Paint(palette::kNavy),
                     VanBand(c, -0.88f, -1.55f, 1.52f, 1.62f, 0.02f).Paint(palette::kNavy)}};
}

Shell Medical(const Coachwork& c) {
    // The two teal bands share their centre, z -1.1 and y 1.74, and so form a cross.
    return {.trim = {VanBand(c, 0.05f, -2.2f, 1.22f, 1.36f).Paint(palette::kRed),
                     Model{VanBand(c, -0.8f, -1.4f, 1.65f, 1.83f), VanBand(c, -1.01f, -1.19f, 1.45f, 2.03f)}.Paint(
                         palette::kTeal)}};
}

Shell Cab(const Coachwork& c) {
    // The copy below goes one square up and one back, so the pair makes a two-row checker. Three
    // pairs cover -0.34 to -0.82 on the saloon, which ends just before the rear arch at -0.89.
    const Model square =
        SidePatch({0.f, 0.f}, {-0.08f, 0.08f}, c.halfWidth + 0.006f).At(0.f, 0.62f, c.doorBack - 0.04f);
    return {.trim = {Box({0.56f, 0.17f, 0.22f})
                         .Tapered(Axis::Y, {0.8f, 1.f, 0.5f})
                         .At(0.f, c.roofHeight + 0.13f, RoofMiddle(c))
                         .Paint(palette::kLamplight)
                         .Glow(0.7f),
                     Model{square, Model(square).At(0.f, 0.08f, -0.08f)}
                         .Repeated(3, {0.f, 0.f, -0.16f})
                         .Mirrored()
                         .Paint(palette::kRubber)}};
}

Shell Patrol(const Coachwork& c) {
    return {.trim = BullBar(c)};
}

constexpr Color kPoliceBlue = Color::Hex(0x1F3566);

/// By `Car`.
constexpr CarDesign kDesigns[] = {
    {.name = "Saloon", .coachwork = kSaloon, .paints = kEverydayPaints},
    {.name = "Hatchback", .coachwork = kHatchback, .paints = kCheerfulPaints, .roof = Color::Hex(0x34363C)},
    {.name = "Estate",
     .coachwork = kEstate,
     .paints = std::span{kEverydayPaints}.subspan(3),
     .extras = RoofRails,
     .bumpers = palette::kChrome},
    {.name = "Coupe",
     .coachwork = kCoupe,
     .paints = std::span{kLoudPaints}.subspan(1),
     .extras = Muscle,
     .bumpers = palette::kChrome},
    {.name = "Sports car",
     .coachwork = kSports,
     .paints = kLoudPaints,
     .extras = Racer,
     .bumpers = palette::kRubber,
     .rims = palette::kBrass},
    {.name = "Off-roader",
     .coachwork = kOffRoader,
     .paints = kEarthyPaints,
     .extras = Expedition,
     .rims = palette::kSteel},
    {.name = "Pickup",
     .coachwork = kPickup,
     .paints = std::span{kEarthyPaints}.subspan(2),
     .extras = Load,
     .bumpers = palette::kChrome},
    {.name = "Van", .coachwork = kVan, .paints = kTradePaints, .extras = Delivery, .rims = palette::kSteel},
    {.name = "Taxi", .coachwork = kSaloon, .paints = kCabPaint, .extras = Cab},
    {.name = "Ambulance",
     .coachwork = kVan,
     .paints = kServicePaint,
     .extras = Medical,
     .doors = palette::kRed,
     .hasBeacons = true},
    {.name = "Police car",
     .coachwork = kSaloon,
     .paints = kServicePaint,
     .extras = Patrol,
     .rims = palette::kSteel,
     .wings = kPoliceBlue,
     .hasBeacons = true},
};
// Catches an entry too many or too few, but not a wrong order, which would give a Car another's
// design.
static_assert(std::size(kDesigns) == kCars.size());

}  // namespace

float Coachwork::Belt(float z) const {
    constexpr float kRounding = 0.07f;  // how far the very ends drop
    constexpr float kRoundedLength = 0.18f;
    const float knee = frontAxle + 0.2f;  // the bonnet stays high until it has cleared the wheel
    // The knee also has to clear the arch. For the sports car the blend gives 0.748, but the wheel
    // needs 0.35 + 0.43 + 0.05 = 0.83, so the bonnet is 0.83 high there.
    const float kneeHeight = std::max(Lerp(cowl.y, nose.y, 0.35f), wheelRadius + ArchRadius() + 0.05f);
    // The tests go from nose to tail, so each needs only its rear limit. Neighbouring sections
    // meet at equal heights.
    if (z >= knee) {
        return Lerp(kneeHeight, nose.y, InverseLerp(knee, nose.x - kRoundedLength, z)) -
               kRounding * InverseLerp(nose.x - kRoundedLength, nose.x, z);
    }
    if (z >= cowl.x) return Lerp(cowl.y, kneeHeight, InverseLerp(cowl.x, knee, z));
    if (z >= cabinBack.x) return Lerp(cabinBack.y, cowl.y, InverseLerp(cabinBack.x, cowl.x, z));
    return Lerp(tail.y, cabinBack.y, InverseLerp(tail.x, cabinBack.x, z));
}

float Coachwork::Side(float z) const {
    // Squared, the narrowing starts gently: the saloon loses nothing at 1.85, 0.035 at 2.05 and
    // 0.14 at the nose. This needs InverseLerp to stay within 0 to 1, or the middle of the car
    // would narrow too.
    const float front = InverseLerp(frontAxle + ArchRadius(), nose.x, z);
    // Narrowing waits for cabinBack when that lies further back than the arch, so the long sides
    // of the estate and the van stay straight.
    const float back = InverseLerp(std::min(rearAxle - ArchRadius(), cabinBack.x), tail.x, z);
    return halfWidth - 0.14f * front * front - 0.05f * back * back;
}

// The reference is to a constant of static lifetime, so callers may keep it.
const CarDesign& DesignOf(Car car) {
    return kDesigns[static_cast<int>(car)];
}

}  // namespace content::vehicles
