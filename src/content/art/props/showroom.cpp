/*
 * Models the round hall and the stage in it, both centred on the y axis with their upper surface
 * at height 0. The wall is one bay repeated in a circle, and the lights of the stage are a model
 * of their own so that they can turn without it.
 */
#include "content/art/props/showroom.h"

#include "content/art/kit/kit.h"

namespace content::showroom {

using namespace engine;

namespace {

constexpr int kSides = 32;
constexpr int kBays = 12;
constexpr float kHallRadius = 13.f;
constexpr float kHallHeight = 9.f;
constexpr Color kDeck = Color::Hex(0x39445C);
constexpr Color kWall = Color::Hex(0x2A3550);

Model Band(float radius, float width, float y) {
    const float inner = radius - width;
    // The first point comes again at the end to close the ring's section. It rises 1 cm above `y`,
    // so it isn't lost in the surface it lies on.
    return Lathe({{inner, y - 0.02f}, {radius, y - 0.02f}, {radius, y + 0.01f}, {inner, y + 0.01f}, {inner, y - 0.02f}},
                 kSides);
}

/// One twelfth of the wall, at +z.
Model Bay() {
    // Twelve flat bays whose outer face is 13.2 m out need 2 * 13.2 * tan(15°) = 7.07 m each, so
    // this width leaves no gaps.
    constexpr float kWidth = 7.1f;
    // Negative z faces into the hall. The pillar stands at one edge only, because the next bay
    // brings the one for the other.
    return Model{
        Box({kWidth, kHallHeight, 0.4f}).Standing().Graded(kWall, kWall.Shaded(0.35f)),
        Box({4.4f, 0.34f, 0.16f}, 0.04f).At(0.f, 0.3f, -0.25f).Repeated(9, kUp * 0.4f).Paint(palette::kSlate),
        Box({4.8f, 0.3f, 0.4f}, 0.05f).At(0.f, 3.95f, -0.3f).Paint(palette::kMustard),
        Box({3.f, 0.12f, 0.1f}).At(0.f, 4.6f, -0.3f).Paint(palette::kLamplight).Glow(),
        Box({0.8f, kHallHeight, 0.9f}, 0.12f).Standing().At(kWidth / 2.f, 0.f, -0.2f).Graded(kDeck, kWall.Shaded(0.4f)),
        Box({0.1f, 5.5f, 0.1f}).At(kWidth / 2.f - 0.1f, 3.4f, -0.7f).Paint(palette::kEnergy).Glow(),
    }
        .At(0.f, 0.f, kHallRadius);
}

}  // namespace

Model Stage(float radius, float height) {
    // `height` should be more than about 0.09, or the third point would lie above the fourth.
    return {Lathe({{radius * 1.18f, -height},
                   {radius * 1.18f, -height * 0.55f},
                   {radius * 1.04f, -height * 0.45f},
                   {radius, -0.04f},
                   {radius - 0.04f, 0.f}},
                  kSides)
                .Graded(kWall, kDeck.Shaded(1.25f))
                .Gloss(0.25f),
            Band(radius - 0.1f, 0.05f, 0.f).Paint(palette::kEnergy).Glow()};
}

Model StageLights(float radius) {
    // The factor 1.04 matches the shoulder of `Stage`, so pass both the same radius.
    return Box({radius * 0.22f, 0.05f, 0.05f})
        .At(0.f, -0.14f, radius * 1.04f)
        .Around(kBays)
        .Paint(palette::kObjective)
        .Glow();
}

Model Hall() {
    // The extra metre carries the floor under the wall, whose outer corners are about 13.7 m out.
    return {Cylinder(kHallRadius + 1.f, 0.2f, kSides).At(kDown * 0.1f).Paint(kWall.Shaded(0.9f)),
            Band(7.f, 0.18f, 0.f).Paint(palette::kMustard), Band(10.5f, 0.08f, 0.f).Paint(palette::kSlate),
            Bay().Around(kBays)};
}

}  // namespace content::showroom
