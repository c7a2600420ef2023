/*
 * Holds the table of heroes, which ties a name, colours, scale, face outline, motifs and coachwork
 * to an index, and the lookups that read it. The motifs are stored as functions and run later with
 * a Finish made from the livery. Feather and Nozzle are shapes that several motifs and the car
 * build on.
 */
#include "content/art/people/robots/design.h"

#include <array>

#include "content/art/people/robots/motifs.h"

namespace content::people {

using namespace engine;

namespace {

constexpr Livery Colors(std::uint32_t armour, std::uint32_t accent, std::uint32_t light) {
    return {Color::Hex(armour), Color::Hex(accent), Color::Hex(light)};
}

// Nose and tail scale the height of the car's ends above its floor, and cabin shifts the cabin
// along z. So the wedge has a nose 15% lower and the cabin 0.2 further ahead, while the roadster's
// sits 0.35 further back.
constexpr Coachwork kWedge{.nose = 0.85f, .tail = 1.05f, .cabin = 0.2f};
constexpr Coachwork kRoadster{.nose = 1.05f, .tail = 0.9f, .cabin = -0.35f};
constexpr Coachwork kBrute{.nose = 1.4f, .tail = 1.1f};

// clang-format off
std::array<Design, kHeroCount> Designs() {
    // Outlines for the right half of the face. Most begin at x = 0, but eyes and fangs start at
    // 0.016 and 0.012, which leaves a gap in the middle.
    const Outline vee{{0.f, -0.01f}, {0.062f, -0.004f}, {0.084f, 0.03f}, {0.f, 0.008f}};
    const Outline eyes{{0.016f, -0.012f}, {0.062f, -0.006f}, {0.076f, 0.026f}, {0.016f, 0.002f}};
    const Outline bar{{0.f, -0.008f}, {0.08f, -0.008f}, {0.08f, 0.016f}, {0.f, 0.016f}};
    const Outline lamp{{0.f, -0.032f}, {0.034f, -0.014f}, {0.034f, 0.018f}, {0.f, 0.034f}};
    const Outline tee{{0.f, -0.056f}, {0.011f, -0.056f}, {0.011f, 0.f}, {0.075f, 0.006f}, {0.075f, 0.024f}, {0.f, 0.02f}};
    const Outline fangs{{0.012f, 0.f}, {0.045f, -0.006f}, {0.05f, -0.055f}, {0.076f, 0.028f}};
    // The position in the table is the hero's index, so a new order gives existing indices other
    // heroes. Names must differ, since the car's meshes are cached by them. Empty braces at the
    // end of a row mean the usual coachwork.
    return {{
        {"Kavo",     Colors(0x2563D9, 0xEEF2F7, 0x4FE3FF), 1.f,   vee,
         crests::Plumes,    breastplates::Chevron, pauldrons::Swept,    wings::Folded,   {}},
        {"Cinder",   Colors(0xC9252B, 0x45404A, 0xFFA52E), 1.08f, eyes,
         crests::Horns,     breastplates::Grille,  pauldrons::Spiked,   wings::Stacks,   kBrute},
        {"Adder",    Colors(0x1B7F45, 0xD9E4B8, 0xC6FF3A), 0.9f,  fangs,
         crests::Cowl,      breastplates::Ribs,    pauldrons::Scaled,   wings::Stingers, kWedge},
        {"Floe",     Colors(0xE6EEF5, 0x6DB4E8, 0x7DF3FF), 0.96f, eyes,
         crests::Crown,     breastplates::Chevron, pauldrons::Crystals, wings::Shards,   kWedge},
        {"Bulwark",  Colors(0x6B7A45, 0xD2BE8A, 0xFF7330), 1.18f, lamp,
         crests::Turret,    breastplates::Grille,  pauldrons::Launcher, wings::Cannons,  kBrute},
        {"Nocturne", Colors(0x352A55, 0x7C45D6, 0xFF4FD0), 0.9f,  vee,
         crests::Crescent,  breastplates::Ribs,    pauldrons::Scythe,   wings::Cloak,    kRoadster},
        {"Dynamo",   Colors(0xF5C21E, 0x1F7F8C, 0x9CFFF0), 1.f,   bar,
         crests::Bolts,     breastplates::Reactor, pauldrons::Coil,     wings::Ring,     {}},
        {"Riptide",  Colors(0x12A3A0, 0xF4EFE2, 0xFF7D6B), 0.95f, bar,
         crests::Fin,       breastplates::Reactor, pauldrons::Turbine,  wings::Jet,      kWedge},
        {"Drifter",  Colors(0xEC6F1F, 0x2B3550, 0xFFF0B8), 1.f,   eyes,
         crests::WideHat,   breastplates::Ribs,    pauldrons::Slats,    wings::Swords,   kRoadster},
        {"Paladin",  Colors(0xAEB8C6, 0xA81E3C, 0x6CB8FF), 1.12f, tee,
         crests::Comb,      breastplates::Grille,  pauldrons::Domed,    wings::Shield,   kBrute},
        {"Zenith",   Colors(0xE3A92F, 0xFBF5E6, 0xFFF7C9), 1.04f, vee,
         crests::Sunburst,  breastplates::Chevron, pauldrons::Winged,   wings::Spread,   kRoadster},
    }};
}
// clang-format on

}  // namespace

Model Finish::Feather(Vec3 root, Vec3 tip, float width, Vec3 facing, Color color) const {
    const float thickness = width * 0.25f;
    // The lit blade starts halfway along and ends 5% beyond the tip, so its point sticks out. For
    // a width of 0.12 the feather is 0.03 thick, and the light 0.06 wide and 0.027 thick.
    return {
        Blade(root, tip, {width, thickness}, facing, 0.45f).Paint(color).Gloss(kLacquer),
        Light(Blade(Lerp(root, tip, 0.5f), Lerp(root, tip, 1.05f), {width * 0.5f, thickness * 0.9f}, facing, 0.42f))};
}

Model Finish::Nozzle(float radius, float length) const {
    // The wide mouth is at z = 0 and the barrel narrows to three quarters along +z. The glowing
    // cone points out of the mouth by half the radius, towards -z.
    return {Frame(Lathe({{radius * 0.75f, length}, {radius, 0.f}}, 6, Axis::Z)),
            Light(Lathe({{radius * 0.75f, 0.f}, {0.f, -radius * 0.5f}}, 6, Axis::Z).Without(kForward))};
}

const Design& DesignOf(int hero) {
    // The table is built on first use and then kept, which is what lets references into it be
    // handed out. An index outside it makes at() throw; a negative one turns into a huge number
    // and does the same.
    return Cached([] { return Designs(); }).at(static_cast<std::size_t>(hero));
}

std::string_view HeroName(int hero) {
    return DesignOf(hero).name;
}

const Livery& HeroLivery(int hero) {
    return DesignOf(hero).livery;
}

}  // namespace content::people
