/*
 * Builds a charred skeleton on the same joints as the living bodies, but without a Look, so it has
 * one build and one set of colours. Skull, ribs and limb bones are rigid pieces, most of them
 * bound to a single bone, while the spine is weighted along the trunk and bends with it. Embers
 * glow in the eyes and behind the ribs.
 */
#include "content/art/people/bodies/body.h"
#include "content/art/people/bodies/look.h"

namespace content::people {

using namespace engine;

namespace {

constexpr Color kSoot = Color::Hex(0x1B1716);
constexpr Color kCharred = Color::Hex(0x2E2826);
constexpr Color kAsh = Color::Hex(0x9C9184);
constexpr Color kEmber = Color::Hex(0xFF7A26);

/// From the joint of `bone` to the next, with a knob at each end.
Model LongBone(Bone bone, Bone next, float radius) {
    // Takes the place from the upper joint and just the height from the lower one, so the bone
    // hangs straight down. The knobs take 6 cm at each end, so the joints must be more than 12 cm
    // apart.
    const Vec3 top = Joint(bone);
    const float bottom = Joint(next).y;
    return Lathe({{radius * 1.7f, bottom}, {radius, bottom + 0.06f}, {radius, top.y - 0.06f}, {radius * 1.8f, top.y}},
                 4)
        .At(top.x, 0.f, 0.f)
        .Graded(kCharred, kAsh)
        .Bound(bone);
}

// The four lower rings all have their front at z = 0.1, for example 0.04 + 0.12 / 2 at 1.64. The
// dark patches lie 2 mm before it and the embers 2 mm before those.
Model Skull() {
    return Model{Loft(SkullOutline(), Axis::Y,
                      {{1.57f, {0.08f, 0.09f}, {0.f, 0.055f}},
                       {1.64f, {0.1f, 0.12f}, {0.f, 0.04f}},
                       {1.67f, {0.16f, 0.2f}},
                       {1.74f, {0.17f, 0.2f}},
                       {1.79f, {0.1f, 0.13f}}})
                     .Graded(kAsh, Lerp(kAsh, kCharred, 0.5f))
                     .Smooth(),
                 Model{Patch({0.032f, 1.697f}, {0.042f, 0.042f}, 0.102f).Paint(kSoot),
                       Patch({0.03f, 1.695f}, {0.012f, 0.012f}, 0.104f).Paint(kEmber).Glow()}
                     .Mirrored(),
                 Patch({{0.f, 1.675f}, {0.012f, 1.645f}, {-0.012f, 1.645f}}, 0.102f).Paint(kSoot),
                 Patch({0.f, 1.605f}, {0.055f, 0.012f}, 0.102f).Paint(kSoot)}
        .Bound(kHead);
}

Model RibCage() {
    Model cage = Blade({0.f, 1.2f, 0.f}, {0.f, 1.42f, 0.f}, {0.09f, 0.09f}, kForward, 0.5f).Paint(kEmber).Glow();
    float y = 1.2f;
    // Each width is a full one, as the cylinder's radius is 0.5. The hoops climb from 1.2 to 1.386
    // and grow lighter, with shades from 0.7 to 0.886; being open, they need their inner sides
    // drawn.
    for (const float width : {0.24f, 0.29f, 0.3f, 0.25f}) {
        cage.Add(Open(Cylinder(0.5f, 0.03f, 6))
                     .Scaled({width, 1.f, 0.22f})
                     .Turned(10.f, 0.f, 0.f)
                     .TwoSided()
                     .At(0.f, y, 0.02f)
                     .Paint(kAsh.Shaded(y - 0.5f)));
        y += 0.062f;
    }
    return cage.Add(Beam({-kArmX, 1.45f, 0.f}, {kArmX, 1.45f, 0.f}, {0.035f, 0.025f}).Paint(kAsh)).Bound(kChest);
}

Model Limbs() {
    return Paired({LongBone(kRightUpperArm, kRightForearm, 0.021f), LongBone(kRightForearm, kRightHand, 0.018f),
                   LongBone(kRightThigh, kRightShin, 0.028f), LongBone(kRightShin, kRightFoot, 0.023f),
                   Blade({kArmX, 0.9f, 0.f}, {kArmX - 0.01f, 0.74f, 0.f}, {0.08f, 0.03f}, kRight, 0.5f)
                       .Paint(kAsh)
                       .Bound(kRightHand),
                   Blade({kLegX, 0.08f, kHeelZ}, {kLegX, 0.f, kToeTipZ}, {0.09f, 0.06f}, kUp, 0.6f)
                       .Paint(kCharred)
                       .Bound(kRightFoot),
                   Blade({0.f, 0.87f, 0.f}, {0.16f, 1.06f, 0.f}, {0.15f, 0.08f}, kForward, 0.6f)
                       .Paint(kAsh.Shaded(0.75f))
                       .Bound(kHips)});
}

}  // namespace

Model BurntBones() {
    // Runs 4 cm behind the middle and up to 1.66, inside the skull, so no gap shows at the neck.
    const Model spine = Lathe({{0.03f, 0.94f}, {0.024f, 1.12f}, {0.024f, 1.34f}, {0.02f, 1.66f}}, 4)
                            .At(0.f, 0.f, -0.04f)
                            .Paint(kCharred)
                            .Weighted(OnTrunk);
    return {Skull(), RibCage(), spine, Limbs()};
}

}  // namespace content::people
