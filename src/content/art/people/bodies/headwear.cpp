/*
 * Builds hair, hats and masks directly at their heights on the bind pose, so a number such as 1.74
 * is a place on the figure and not an offset from the head. Many pieces are lofts through rings of
 * one skull outline, and the margin given to each ring decides what lies over what: Fringe keeps
 * within 0.008 of the skull, while Cap sits 0.012 off it. Larger pieces start from smaller ones,
 * as Ponytail and Bun do from ShortHair. No function keeps any state, so the results can be joined
 * freely into one Model.
 */
#include "content/art/people/bodies/headwear.h"

#include "content/art/people/bodies/body.h"

namespace content::people {

using namespace engine;

namespace {

/// A ring round the skull, `margin` off it, at one height in front, another at the ears and a third behind.
std::vector<Vec3> Ring(float margin, float front, float side, float back) {
    std::vector<Vec3> ring;
    for (const Vec2& point : SkullOutline()) {
        // The outline's y points to the face and becomes z below. A point at 0.4 takes `front`,
        // one at 0.2 `side`, and one at exactly 0 already `back`.
        const float y = point.y > 0.3f ? front : (point.y > 0.f ? side : back);
        // Scaling about the centre spreads the growth over both sides, hence twice the margin. A
        // negative margin draws the ring inwards, which is how domes close.
        const Vec2 plan = point * (kSkullSize + 2.f * margin);
        ring.push_back({plan.x, y, plan.y + kSkullZ});
    }
    return ring;
}

std::vector<Vec3> Ring(float margin, float y) {
    return Ring(margin, y, y, y);
}

/// Covers the top of the head, from `rim` up to `top`.
Model Dome(const std::vector<Vec3>& rim, float margin, float top, Color color) {
    // The rim must lie below 1.772 and `top` above it, or the loft folds back on itself. It has to
    // come from Ring too, so that its points pair up with the other two rings.
    return Loft({rim, Ring(margin, 1.772f), Ring(margin - 0.04f, top)}).Paint(color).Smooth();
}

/// A ring's back and sides, between two heights.
Model Nape(float bottom, float top, float bottomMargin, float topMargin, Color color) {
    // The shape stops at 0.12 in front, which leaves the face free.
    const Outline horseshoe = outline::Symmetric({{0.27f, -0.5f}, {0.5f, -0.2f}, {0.5f, 0.12f}});
    return Loft(horseshoe, Axis::Y, {{bottom, kSkullSize + 2.f * bottomMargin}, {top, kSkullSize + 2.f * topMargin}})
        .Paint(color)
        .Smooth();
}

Model Peak(float y, float length, Color color) {
    // The rear edge starts at z 0.08, under the crown, so `length` counts only what juts out past
    // the face.
    return Plate({{-0.08f, y, 0.08f},
                  {-0.06f, y - 0.015f, kFaceZ + length},
                  {0.06f, y - 0.015f, kFaceZ + length},
                  {0.08f, y, 0.08f}},
                 kUp * 0.014f, 0.9f)
        .Paint(color);
}

/// Round the jaw, from `chin` up to the given heights.
Model Muffler(float chin, float front, float side, float margin, Color color) {
    // A ring shrunk by 0.055 and pushed forward by 0.06 makes the point of the chin. `chin` must
    // stay below 1.603, the height of the next ring.
    std::vector<Vec3> tip = Ring(-0.055f, chin);
    for (Vec3& point : tip) point.z += 0.06f;
    return Loft({tip, Ring(margin - 0.006f, 1.603f, 1.603f, 1.62f), Ring(margin, front, side, side)})
        .Paint(color)
        .Smooth();
}

}  // namespace

Model ShortHair(Color hair) {
    return Dome(Ring(0.004f, 1.748f, 1.715f, 1.645f), 0.011f, 1.812f, hair);
}

Model Quiff(Color hair) {
    return {ShortHair(hair), Extrude({{0.1f, 1.75f}, {0.145f, 1.81f}, {0.09f, 1.84f}, {-0.06f, 1.81f}}, Axis::X, 0.13f)
                                 .Tapered(Axis::Y, {0.7f, 1.f, 1.f})
                                 .Paint(hair)
                                 .Smooth()};
}

Model Curls(Color hair) {
    return Loft({Ring(0.004f, 1.745f, 1.7f, 1.635f), Ring(0.04f, 1.775f, 1.75f, 1.7f), Ring(0.032f, 1.82f),
                 Ring(-0.025f, 1.86f)})
        .Paint(hair)
        .Smooth();
}

Model LongHair(Color hair, float hem) {
    // The dome ends at 1.7 behind, and the nape starts at 1.74, so the two overlap by 0.04 and no
    // gap shows. `hem` must be below 1.74.
    return {Dome(Ring(0.012f, 1.738f, 1.68f, 1.7f), 0.014f, 1.815f, hair),
            Nape(hem, 1.74f, 0.024f, 0.013f, hair).Tapered(Axis::Y, kOne, kForward * 0.02f).At(0.f, 0.f, -0.015f)};
}

Model Ponytail(Color hair) {
    return {ShortHair(hair),
            Blade({0.f, 1.79f, -0.09f}, {0.f, 1.52f, -0.19f}, {0.09f, 0.09f}).Paint(hair).Smooth(95.f)};
}

Model Bun(Color hair) {
    return {ShortHair(hair), Sphere(0.055f, 5).At(0.f, 1.8f, -0.09f).Paint(hair).Smooth(95.f)};
}

Model Mohawk(Color hair) {
    return Extrude({{0.09f, 1.76f},
                    {0.11f, 1.87f},
                    {0.03f, 1.85f},
                    {0.f, 1.91f},
                    {-0.06f, 1.85f},
                    {-0.13f, 1.86f},
                    {-0.12f, 1.78f},
                    {-0.17f, 1.73f},
                    {-0.08f, 1.68f}},
                   Axis::X, 0.04f)
        .Paint(hair);
}

Model Fringe(Color hair) {
    return Nape(1.65f, 1.745f, 0.002f, 0.008f, hair);
}

Model Beard(Color hair) {
    return {Muffler(1.535f, 1.612f, 1.675f, 0.004f, hair), Moustache(hair)};
}

Model Moustache(Color hair) {
    return Patch(outline::Symmetric({{0.036f, 1.626f}, {0.022f, 1.646f}}), kFaceZ + 0.005f).Paint(hair);
}

Model Cap(Color crown, Color peak) {
    return {Dome(Ring(0.012f, 1.735f, 1.725f, 1.71f), 0.012f, 1.82f, crown), Peak(1.74f, 0.09f, peak)};
}

Model PeakedCap(Color crown, Color badge) {
    // The two lower rings share a margin and form an upright band. Its faces have their middle at
    // 1.755, under the limit of 1.77, while those of the flared top lie at 1.78 or higher and keep
    // the crown's colour.
    return {Loft({Ring(0.01f, 1.735f), Ring(0.01f, 1.775f), Ring(0.042f, 1.835f, 1.82f, 1.8f)})
                .Paint(crown)
                .PaintWhere(palette::kRubber, [](Vec3 middle, Vec3) { return middle.y < 1.77f; }),
            Peak(1.742f, 0.07f, palette::kRubber).Gloss(0.5f),
            Blade({0.f, 1.76f, 0.122f}, {0.f, 1.825f, 0.15f}, {0.045f, 0.016f}, kForward, 0.6f).Paint(badge)};
}

Model BrimmedHat(Color felt, Color band, float brimRadius) {
    // The band is the step from 1.755 to 1.785, whose middle, 1.77, falls between the limits. The
    // brim's middle is 1.745 and the crown's about 1.82, so a change to these heights must keep
    // the three apart.
    return Lathe({{brimRadius, 1.735f}, {0.108f, 1.755f}, {0.104f, 1.785f}, {0.085f, 1.85f}})
        .Scaled({1.f, 1.f, 1.14f})
        .Paint(felt)
        .PaintWhere(band, [](Vec3 middle, Vec3) { return middle.y > 1.76f && middle.y < 1.78f; })
        .Smooth(50.f);
}

Model Beanie(Color wool) {
    return Dome(Ring(0.016f, 1.728f, 1.71f, 1.68f), 0.014f, 1.84f, wool);
}

Model Beret(Color felt) {
    // Modelled round the origin, so that it tilts in place before it is lifted onto the head.
    return Lathe({{0.1f, -0.02f}, {0.135f, 0.02f}, {0.07f, 0.055f}})
        .Turned(-8.f, 0.f, -14.f)
        .At(0.012f, 1.772f, 0.f)
        .Paint(felt)
        .Smooth();
}

Model Helmet(Color shell) {
    return Dome(Ring(0.036f, 1.728f, 1.7f, 1.665f), 0.026f, 1.84f, shell);
}

Model Headband(Color cloth) {
    return Open(Loft({Ring(0.014f, 1.728f), Ring(0.014f, 1.762f)})).Paint(cloth).Smooth();
}

Model Bandana(Color cloth) {
    return Muffler(1.5f, 1.672f, 1.67f, 0.017f, cloth);
}

Model Sunglasses() {
    // Only the right half, which begins at x = 0 so that it meets its mirror image over the nose.
    return Model{Plate({{0.f, 1.71f, kFaceZ},
                        {0.074f, 1.712f, kFaceZ - 0.01f},
                        {0.064f, 1.672f, kFaceZ - 0.004f},
                        {0.012f, 1.674f, kFaceZ}},
                       kForward * 0.014f, 0.95f)}
        .Mirrored()
        .Paint(palette::kRubber)
        .Gloss(0.5f);
}

Model HornedMask(Color iron, Color eyes) {
    // One side with its colours and glow, mirrored below. The patches lie 0.022 before the face,
    // just clear of the iron, whose margin is at most 0.02.
    const Model side{Patch({{0.012f, 1.68f}, {0.058f, 1.69f}, {0.062f, 1.716f}, {0.012f, 1.695f}}, kFaceZ + 0.022f)
                         .Paint(eyes)
                         .Glow(),
                     Patch({0.014f, 1.625f}, {0.01f, 0.05f}, kFaceZ + 0.022f).Paint(eyes).Glow(0.6f),
                     Model{Blade({0.05f, 1.74f, 0.f}, {0.22f, 1.8f, 0.02f}, {0.075f, 0.075f}, kForward, 0.5f),
                           Blade({0.15f, 1.75f, 0.01f}, {0.2f, 1.95f, 0.08f}, {0.06f, 0.06f}, kForward, 0.2f)}
                         .Paint(palette::kSand)};
    return {Loft({Ring(0.018f, 1.55f, 1.59f, 1.62f), Ring(0.02f, 1.755f), Ring(-0.03f, 1.82f)}).Paint(iron).Gloss(0.4f),
            Model(side).Mirrored()};
}

}  // namespace content::people
