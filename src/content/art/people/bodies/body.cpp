// The parts that every person has.

#include "content/art/people/bodies/body.h"

#include "content/art/people/bodies/look.h"

namespace content::people {

using namespace engine;

namespace {

// Both trunks have a ring at this height. Trunk colours whole faces by their middles, so the ring
// is what makes the line between top and trousers sharp.
constexpr float kBeltHeight = 1.02f;
constexpr Color kPupil = Color::Hex(0x241C1A);

// Judges a face by its middle alone: one that crosses the height is painted whole or not at all. A
// clean hem therefore needs a ring at the hem's height.
Model::FaceTest Below(float height) {
    return [height](Vec3 middle, Vec3) { return middle.y < height; };
}

Outline LimbOutline(Range range) {
    return range == Range::Near ? outline::Circle(6) : Outline{{0.f, -0.5f}, {0.5f, 0.f}, {0.f, 0.5f}, {-0.5f, 0.f}};
}

/// Where a point of the middling trunk, or of what is worn on it, lies on another build.
Vec3 Fitted(const Build& build, Vec3 point) {
    // A tent: 1 at `height`, falling to 0 at `reach` above and below. The belly's, round 1.13 with
    // a reach of 0.26, is down to a half at 1.26.
    const auto around = [&](float height, float reach) { return Clamp01(1.f - std::abs(point.y - height) / reach); };
    // The girth passes from the hips' at 0.94 to the waist's at 1.13 and the chest's at 1.33. It
    // scales width and depth but leaves heights alone, so hems and belts stay level on every
    // build.
    const float lower = Lerp(build.hips, build.waist, InverseLerp(0.94f, 1.13f, point.y));
    const float girth = Lerp(lower, build.chest, InverseLerp(1.13f, 1.33f, point.y));
    const float swell = build.belly * around(1.13f, 0.26f) + build.bust * around(1.33f, 0.14f);
    const float hump = 0.07f * build.stoop * around(1.42f, 0.25f);
    // Belly and bust push out the front and the stoop pushes out the back, both growing with the
    // distance from the side seam: at z = 0.05 a point takes half the swell, at z = 0 none.
    return {point.x * girth, point.y,
            point.z * girth + swell * InverseLerp(0.f, 0.1f, point.z) - hump * InverseLerp(0.f, -0.1f, point.z)};
}

// The clothes join after the painting, which would otherwise colour them too, and before the
// deforming, so that the same function moves them and the trunk under them. Cloth cut for the
// middling build thus stays on top of a fat or a stooping one.
Model Trunk(const Look& look, Range range) {
    // The outline spans -0.5 to 0.5, so this depth puts front and back at kChestZ from afar as
    // well, where the patches of the clothes lie.
    const auto flattened = [](float y, float width) { return Section{y, {width, 2.f * kChestZ}}; };
    Model trunk = range == Range::Near ? TrunkShell(0.85f, 1.53f, 0.f)
                                       : Loft(outline::Symmetric({{0.3f, -0.5f}, {0.5f, 0.f}, {0.3f, 0.5f}}), Axis::Y,
                                              {{0.85f, {0.3f, 0.19f}},
                                               flattened(kBeltHeight, 0.3f),
                                               flattened(1.45f, 0.35f),
                                               {1.53f, {0.15f, 0.13f}}})
                                             .Smooth()
                                             .Weighted(OnTrunk);
    trunk.Paint(look.top.color).PaintWhere(look.trousers.color, Below(kBeltHeight)).Add(look.clothes);
    return trunk.Deformed([&](Vec3 point) { return Fitted(look.build, point); });
}

// Follows seven tenths of the arms' thickness: arms of 1.2 give a neck of 1.14. Its lower end is
// sunk below the trunk's top at 1.53 and its upper end reaches past the chin at 1.565, so the open
// ends don't show.
Model Neck(const Look& look, Range range) {
    const float girth = Lerp(1.f, look.build.arms, 0.7f);
    return Open(Lathe({{0.062f * girth, 1.49f}, {0.054f * girth, 1.62f}}, range == Range::Near ? 6 : 3))
        .At(0.f, 0.f, -0.01f)
        .Graded(look.skin, look.skin.Shaded(0.75f))
        .Smooth()
        .Bound(kChest, kHead, Joint(kNeck), kUp * 1.62f);
}

// Shaped round x = 0 and moved out to the arm after the scaling; the other way round, thick arms
// would push the hand sideways. Its top at 0.9 goes into the sleeve's end at 0.885.
Model Hand(const Look& look) {
    const Model hand{
        Loft(outline::Square(), Axis::Y,
             {{0.775f, {0.045f, 0.07f}, {-0.012f, 0.f}}, {0.82f, {0.06f, 0.092f}}, {0.9f, {0.042f, 0.055f}}})
            .Without(kUp),
        Blade({-0.005f, 0.9f, 0.01f}, {-0.025f, 0.8f, 0.07f}, {0.04f, 0.04f}, kRight, 0.6f)};
    const float size = look.build.arms;
    return Model(hand)
        .Scaled({size, 1.f, size})
        .At(kArmX, 0.f, 0.f)
        .Paint(look.gloves.value_or(look.skin))
        .Smooth(80.f)
        .Bound(kRightHand);
}

Model FarHand(const Look& look) {
    return Blade({kArmX, 0.93f, 0.f}, {kArmX, 0.76f, 0.f}, Vec2{0.09f, 0.11f} * look.build.arms, kForward, 0.6f)
        .Paint(look.gloves.value_or(look.skin))
        .Smooth(120.f)
        .Bound(kRightHand);
}

// Builds the right arm and its hand; Body pairs them. The rings stand at the heights where sleeves
// can end, because the skin is painted by whole faces below the hem.
Model Arm(const Look& look, Range range) {
    const Build& build = look.build;
    // A narrow chest draws the shoulder in, and a broad one pushes it out.
    const float shoulder = kArmX - 0.01f + 0.13f * (build.chest - 1.f);
    // Sleeves are a tenth thicker than the skin. The ring at the hem itself counts as sleeve, in
    // step with Below, which paints what lies under it.
    const auto ring = [&](float y, Vec2 size, float x) {
        return Section{y, size * build.arms * (y >= look.top.hem ? 1.1f : 1.f), {x, 0.f}};
    };
    // The last ring follows the chest and not the arms, and leans inwards, so that the shoulder
    // closes against the trunk whatever the arms' thickness.
    std::vector<Section> rings{ring(0.885f, {0.058f, 0.06f}, kArmX),
                               ring(hem::kWrist, {0.062f, 0.066f}, kArmX),
                               ring(1.08f, {0.092f, 0.1f}, kArmX),
                               ring(hem::kElbow, {0.088f, 0.098f}, kArmX),
                               ring(hem::kShortSleeve, {0.106f, 0.124f}, Lerp(kArmX, shoulder, 0.5f)),
                               ring(1.42f, {0.126f, 0.138f}, shoulder),
                               {1.482f, Vec2{0.12f, 0.11f} * build.chest, {shoulder - 0.055f * build.chest, 0.f}}};
    // Picks by position in the list above, so a ring added there shifts these numbers. Short
    // sleeves keep the ring at their hem, other lengths the elbow's.
    if (range == Range::Far) rings = {rings[0], rings[look.top.hem == hem::kShortSleeve ? 4 : 3], rings[5], rings[6]};
    return {Loft(LimbOutline(range), Axis::Y, rings)
                .Without(-kUp)
                .Paint(look.sleeves.value_or(look.top.color))
                .PaintWhere(look.skin, Below(look.top.hem))
                .Smooth(80.f)
                .Weighted(OnArm),
            range == Range::Near ? Hand(look) : FarHand(look)};
}

Model Shoe(const Look& look, Range range) {
    // The middle is half the height up, which puts the sole at y = 0 all along the shoe.
    const auto ring = [](float z, float width, float height) {
        return Section{z, {width, height}, {kLegX, height * 0.5f}};
    };
    // The third ring lies at the toes' joint, where the shoe has to bend.
    std::vector<Section> rings{ring(kHeelZ, 0.08f, 0.1f), ring(0.04f, 0.095f, 0.115f),
                               ring(Joint(kRightToes).z, 0.108f, 0.065f), ring(kToeTipZ, 0.07f, 0.04f)};
    if (range == Range::Far) rings = {rings.front(), rings.back()};
    // Slim arms narrow the shoe and heavy legs widen it, but not the reverse: arms of 0.9 and legs
    // of 1.2 give 0.95 * 1.2 = 1.14.
    const float width = std::min(1.f, look.build.arms + 0.05f) * std::max(1.f, look.build.legs);
    for (Section& section : rings) section.size.x *= width;
    return Loft(outline::Symmetric({{0.5f, -0.5f}, {0.4f, 0.5f}}), Axis::Z, rings)
        .Paint(look.shoes)
        .Smooth()
        .Weighted(OnFoot);
}

Model Leg(const Look& look, Range range) {
    constexpr float kBootTop = 0.33f;
    const Build& build = look.build;
    const auto ring = [&](float y, Vec2 size, float z) {
        // Trousers add the same 16 mm to any leg, at the hem's ring and above.
        const float cloth = y >= look.trousers.hem ? 0.016f : 0.f;
        return Section{y, size * build.legs + cloth, {kLegX, z}};
    };
    // The two upper rings follow the hips in size and in place, as the trunk does there, so that
    // leg and trunk still overlap on broad hips.
    std::vector<Section> rings{ring(0.07f, {0.072f, 0.082f}, -0.005f),
                               ring(kBootTop, {0.108f, 0.125f}, -0.012f),
                               ring(hem::kKnee, {0.108f, 0.125f}, 0.006f),
                               ring(hem::kThigh, {0.148f, 0.17f}, 0.008f),
                               {0.87f, Vec2{0.18f, 0.21f} * build.hips, {0.088f * build.hips, 0.f}},
                               {0.99f, Vec2{0.17f, 0.19f} * build.hips, {0.075f * build.hips, 0.f}}};
    if (range == Range::Far) rings = {rings[0], rings[look.trousers.hem == hem::kThigh ? 3 : 2], rings[4]};
    Model leg = Open(Loft(LimbOutline(range), Axis::Y, rings))
                    .Paint(look.trousers.color)
                    .PaintWhere(look.skin, Below(look.trousers.hem));
    // Comes after the skin, so that boots cover a bare shin as well as trousers. From afar no ring
    // lies at the boot's top, and the lowest faces are coloured whole.
    if (look.boots) leg.PaintWhere(look.shoes, Below(kBootTop));
    return {leg.Smooth(95.f).Weighted(OnLeg), Shoe(look, range)};
}

// One eye, which Face mirrors. The patches lie a millimetre apart or more, in the order in which
// they cover each other, since patches at one depth would flicker.
Model Eye(Expression expression, Color skin) {
    constexpr Vec2 kAt{0.034f, 1.692f};
    if (expression == Expression::Undead) {
        return {Patch(kAt, {0.044f, 0.04f}, kFaceZ + 0.001f).Paint(skin.Shaded(0.35f)),
                Patch(kAt, {0.022f, 0.016f}, kFaceZ + 0.003f).Paint(palette::kObjective).Glow()};
    }
    // The brow's outer end stays at 1.713: a scowl drops the inner end 13 mm below it, other faces
    // 2 mm.
    const float inner = expression == Expression::Scowl ? 1.7f : 1.711f;
    return {Patch(kAt, {0.034f, 0.015f}, kFaceZ + 0.001f).Paint(palette::kChalk),
            Patch(kAt - Vec2{0.002f, 0.f}, {0.017f, 0.018f}, kFaceZ + 0.002f).Paint(kPupil),
            Patch({{0.013f, inner}, {0.055f, 1.713f}, {0.053f, 1.721f}, {0.013f, inner + 0.01f}}, kFaceZ + 0.002f)
                .Paint(skin.Shaded(0.33f))};
}

Model Face(const Look& look) {
    const bool gapes = look.expression == Expression::Undead;
    return {
        Eye(look.expression, look.skin).Mirrored(),
        Plate({{0.f, 1.712f, kFaceZ}, {0.019f, 1.648f, kFaceZ}, {-0.019f, 1.648f, kFaceZ}}, {0.f, -0.011f, 0.026f}, 0.f)
            .Without(-kForward)
            .Paint(look.skin.Shaded(0.95f)),
        Patch({0.f, 1.622f}, {0.046f, gapes ? 0.026f : 0.008f}, kFaceZ + 0.001f)
            .Paint(look.skin * (gapes ? Color{0.45f, 0.1f, 0.12f} : Color{0.72f, 0.45f, 0.45f})),
        Plate({{0.085f, 1.712f, -0.02f}, {0.085f, 1.7f, 0.012f}, {0.083f, 1.65f, 0.f}}, {0.018f, 0.008f, -0.012f}, 0.f)
            .Paint(look.skin.Shaded(0.9f))
            .Mirrored()};
}

Model Head(const Look& look, Range range) {
    // From 1.608 to 1.745 the front of the rings stays at kFaceZ: the second has its middle 0.09
    // behind it and is 0.18 deep. Eyes and mouth are flat patches and need that plane.
    std::vector<Section> rings{{1.565f, {0.08f, 0.09f}, {0.f, 0.055f}},
                               {1.608f, {0.145f, 0.18f}, {0.f, kFaceZ - 0.09f}},
                               {1.675f, kSkullSize, {0.f, kSkullZ}},
                               {1.745f, kSkullSize, {0.f, kSkullZ}},
                               {1.79f, {0.11f, 0.135f}}};
    if (range == Range::Far) rings = {rings[0], rings[2], rings[4]};
    // Headwear joins before the scaling and turning below, so it keeps its fit on a big or a bowed
    // head.
    Model head{Loft(SkullOutline(), Axis::Y, rings).Paint(look.skin).Smooth(75.f), look.onHead};
    if (range == Range::Near && look.expression != Expression::Hidden) head.Add(Face(look));
    const float stoop = look.build.stoop;
    // Brings the head's joint to the origin, so that size and stoop act about it, and then puts it
    // back. A stoop of 1 also sets the head 4 cm lower and 5 cm forward.
    return head.At(-Joint(kHead))
        .Scaled(look.build.head)
        .Turned(4.f * stoop, 0.f, 20.f * stoop)
        .At(Joint(kHead) + Vec3{0.f, -0.04f, 0.05f} * stoop)
        .Bound(kHead);
}

}  // namespace

// Ends in straight edges at -0.5 and 0.5, which give a head lofted from it a flat front.
Outline SkullOutline() {
    return outline::Symmetric({{0.25f, -0.5f}, {0.5f, -0.2f}, {0.5f, 0.2f}, {0.33f, 0.5f}});
}

Model TrunkShell(float bottom, float top, float thickness) {
    // The chest is flat in front and behind, so that patches can lie on it.
    const Section profile[] = {{0.85f, {0.2f, 0.14f}},
                               {0.94f, {0.325f, 0.205f}},
                               {kBeltHeight, {0.325f, 2.f * kChestZ}},
                               {1.13f, {0.305f, 2.f * kChestZ}},
                               {1.33f, {0.35f, 2.f * kChestZ}},
                               {1.45f, {0.385f, 2.f * kChestZ}},
                               {1.53f, {0.15f, 0.13f}, {0.f, -0.01f}}};
    // Interpolates the profile at y: at 1.23, midway between 1.13 and 1.33, the width is 0.3275.
    // The search stops at the first section that isn't below y, so y must not pass 1.53. The
    // thickness counts twice because it lies on both sides.
    const auto cutAt = [&](float y) {
        const Section* above = &profile[1];
        while (above->at < y) ++above;
        const Section& below = *(above - 1);
        const float t = InverseLerp(below.at, above->at, y);
        return Section{y, Lerp(below.size, above->size, t) + 2.f * thickness, Lerp(below.center, above->center, t)};
    };
    std::vector<Section> rings{cutAt(bottom)};
    // Keeps the profile's own rings between the ends, so that a shell bends where the trunk does:
    // 1.06 to 1.5 gets rings at 1.13, 1.33 and 1.45 too. Strict comparisons prevent two rings at
    // one height.
    for (const Section& section : profile) {
        if (section.at > bottom && section.at < top) rings.push_back(cutAt(section.at));
    }
    rings.push_back(cutAt(top));
    return Loft(outline::Symmetric({{0.3f, -0.5f}, {0.5f, -0.2f}, {0.5f, 0.2f}, {0.3f, 0.5f}}), Axis::Y, rings)
        .Smooth()
        .Weighted(OnTrunk);
}

// Arms and legs are built on the right and paired here. What is worn on the limbs goes in as it
// is, neither paired nor fitted to the build. The shading comes last, to take in the clothes too.
Model Body(const Look& look, Range range) {
    Model body{Trunk(look, range), Neck(look, range), Head(look, range), Paired({Arm(look, range), Leg(look, range)}),
               look.onLimbs};
    if (range == Range::Far) body.Without(-kUp);
    return body.Occluded(0.9f, 0.16f);
}

}  // namespace content::people
