// The body that all the robots share.

#include "content/art/people/motion/posing.h"
#include "content/art/people/robots/design.h"
#include "engine/scene/object.h"

namespace content::people {

using namespace engine;

namespace {

// The head is modelled about the origin and moved here at the end.
constexpr Vec3 kHeadMiddle{0.f, 1.7f, 0.01f};
constexpr float kFaceRidgeZ = 0.125f;  // from the middle of the head
constexpr Vec3 kBreast{0.f, 1.38f, 0.162f};
constexpr Vec3 kPack{0.f, 1.38f, -0.17f};
// Holds for a `bulk` of 1; `AddRobot` widens the offset from the arm for other heroes.
constexpr Vec3 kMuzzle{kArmX + 0.085f, 0.86f, 0.f};
constexpr Vec3 kExhaust{0.075f, 1.2f, -0.22f};
// Tips the jet, which opens towards -z, so that it blows backwards and 35 degrees down.
constexpr float kExhaustPitch = -35.f;

/// Eight-sided, with a ridge down the front and the back.
Outline Keeled() {
    // One unit across, so the size of a section is its full width and depth in metres.
    return outline::Symmetric({{0.f, -0.5f}, {0.42f, -0.36f}, {0.5f, 0.f}, {0.42f, 0.34f}, {0.f, 0.5f}});
}

// For the boxier parts, with sections stacked along y.
Model Casing(const std::vector<Section>& sections) {
    return Loft(outline::Square(0.24f), Axis::Y, sections);
}

/// Lays a figure on the right half of the face, which slopes back from its ridge.
Model OnFace(const Outline& half, float lift) {
    // The factor 0.6 is the slope of the skull in `Head`, which falls back from 0.125 to 0.071
    // over a width of 0.09. A change to one needs the other. The shear comes before the mirroring,
    // because a negative x would be pushed forwards.
    return Patch(half, kFaceRidgeZ + lift)
        .Deformed([](Vec3 point) { return point - kForward * 0.6f * point.x; })
        .Mirrored();
}

// Models the head about its own middle, so that the scaling shrinks it in place, crest included,
// before it is moved up. The visor is lifted 0.003 further than the dark plate under it, which
// keeps the two surfaces apart.
Model Head(const Design& design, const Finish& f) {
    // Given in metres, unlike `Keeled`, so the sizes in the loft below are factors and not widths.
    const Outline skull = outline::Symmetric({{0.055f, -0.1f}, {0.095f, -0.04f}, {0.09f, 0.071f}, {0.f, kFaceRidgeZ}});
    const Model jaw =
        Plate({{0.f, -0.03f, 0.14f}, {0.078f, -0.022f, 0.085f}, {0.042f, -0.115f, 0.085f}, {0.f, -0.135f, 0.125f}},
              {0.f, 0.f, -0.05f}, 1.f);
    return Model{f.Armour(Loft(skull, Axis::Y,
                               {{-0.115f, {0.6f, 0.65f}, {0.f, 0.01f}}, {-0.04f}, {0.05f}, {0.11f, {0.6f, 0.7f}}})),
                 f.Frame(OnFace({{0.f, -0.04f}, {0.088f, -0.04f}, {0.088f, 0.045f}, {0.f, 0.045f}}, 0.002f)),
                 f.Light(OnFace(design.visor, 0.005f)),
                 Model(jaw).Mirrored().Paint(palette::kChrome).Gloss(Finish::kLacquer),
                 f.Light(Blade({0.f, 0.08f, -0.097f}, {0.f, -0.07f, -0.097f}, {0.045f, 0.03f}, kForward, 0.5f)),
                 design.crest(f)}
        .Scaled({0.92f, 0.95f, 0.98f})
        .At(kHeadMiddle)
        .Bound(kHead);
}

// Modelled at its final height, so only the breastplate, which has an origin of its own, needs
// moving.
Model Chest(const Design& design, const Finish& f) {
    const Model collar =
        Plate({{0.07f, 1.49f, 0.11f}, {0.15f, 1.48f, 0.06f}, {0.15f, 1.48f, -0.1f}, {0.07f, 1.49f, -0.13f}},
              {0.005f, 0.11f, -0.03f}, 0.55f);
    return Model{f.Armour(Loft(Keeled(), Axis::Y,
                               {{1.2f, {0.25f, 0.21f}},
                                {1.31f, {0.38f, 0.29f}, {0.f, 0.01f}},
                                {1.45f, {0.47f, 0.32f}, {0.f, 0.005f}},
                                {1.54f, {0.26f, 0.2f}, {0.f, -0.01f}}})),
                 Model{design.breastplate(f).At(kBreast), f.Lining(collar)}.Mirrored()}
        .Bound(kChest);
}

// The strip of light lies on the middle line and stays out of the mirrored group. The nozzle is
// turned before it is moved, so its mouth stays at `kExhaust`, where `AddRobot` puts the flame.
Model Pack(const Design& design, const Finish& f) {
    return Model{
        f.Frame(Casing({{-0.15f, {0.17f, 0.08f}}, {0.06f, {0.24f, 0.13f}}, {0.13f, {0.16f, 0.08f}, {0.f, 0.03f}}}))
            .At(kPack),
        f.Light(Blade({0.f, 0.1f, -0.055f}, {0.f, -0.14f, -0.045f}, {0.07f, 0.05f})).At(kPack),
        Model{design.wing(f).At(kPack), f.Nozzle(0.066f, 0.15f).Turned(kExhaustPitch, 0.f, 0.f).At(kExhaust)}
            .Mirrored()}
        .Bound(kChest);
}

// A soft dark tube bends with the trunk, while the rigid plates around it each follow a single
// bone and slide over it. The lit belt fills the step from 1.01 to 1.03 between the lining and the
// armour of the hips.
Model Waist(const Finish& f) {
    const Model buckle = Plate({{-0.045f, 1.07f, 0.1f},
                                {0.045f, 1.07f, 0.1f},
                                {0.075f, 1.f, 0.095f},
                                {0.f, 0.93f, 0.085f},
                                {-0.075f, 1.f, 0.095f}},
                               kForward * 0.04f, 0.6f);
    return {
        f.Frame(Open(Casing({{1.f, {0.22f, 0.15f}}, {1.12f, {0.19f, 0.13f}}, {1.26f, {0.25f, 0.15f}}})))
            .Weighted(OnTrunk),
        f.Lining(Loft(Keeled(), Axis::Y, {{1.11f, {0.21f, 0.19f}}, {1.18f, {0.26f, 0.22f}}})).Bound(kSpine),
        Model{f.Lining(Loft(Keeled(), Axis::Y, {{0.87f, {0.12f, 0.15f}}, {1.01f, {0.29f, 0.23f}}})),
              f.Light(Open(Loft(Keeled(), Axis::Y, {{1.01f, {0.28f, 0.225f}}, {1.03f, {0.28f, 0.225f}}}))),
              f.Armour(Loft(Keeled(), Axis::Y, {{1.03f, {0.3f, 0.24f}}, {1.075f, {0.26f, 0.21f}}})), f.Armour(buckle)}
            .Bound(kHips)};
}

// Models the right arm hanging down around x = 0, at its real height, so that `Robot` can thicken
// it about its own axis before moving it out to the shoulder. The dark core is weighted along the
// arm and closes the gaps when the rigid shells turn apart.
Model Arm(const Finish& f) {
    const Model gauntlet{
        f.Armour(Casing({{0.93f, {0.095f, 0.1f}},
                         {1.06f, {0.15f, 0.165f}, {0.008f, -0.005f}},
                         {1.13f, {0.1f, 0.11f}, {0.005f, -0.015f}}})),
        f.Light(Open(Casing({{0.915f, {0.088f, 0.092f}}, {0.93f, {0.088f, 0.092f}}}))),
        f.Accent(Blade({0.06f, 0.93f, -0.01f}, {0.085f, 1.27f, -0.09f}, {0.11f, 0.05f}, kRight, 0.35f)),
        f.Nozzle(0.024f, 0.15f).Turned(-90.f, 0.f, 0.f).At(kMuzzle - kRight * kArmX)};
    const Model fist{
        f.Frame(Loft(outline::Square(), Axis::Y,
                     {{0.765f, {0.06f, 0.085f}, {-0.01f, 0.f}}, {0.81f, {0.08f, 0.105f}}, {0.9f, {0.055f, 0.07f}}})),
        f.Frame(Blade({-0.01f, 0.9f, 0.02f}, {-0.025f, 0.79f, 0.08f}, {0.045f, 0.045f}, kRight, 0.6f)),
        f.Accent(
            Plate({{0.028f, 0.89f, -0.035f}, {0.028f, 0.89f, 0.035f}, {0.038f, 0.8f, 0.05f}, {0.038f, 0.8f, -0.05f}},
                  kRight * 0.016f))};
    return {f.Frame(Lathe({{0.036f, 0.88f}, {0.046f, 1.1f}, {0.048f, 1.2f}, {0.066f, 1.42f}, {0.04f, 1.48f}}, 6))
                .Smooth()
                .Weighted(OnArm),
            f.Lining(Casing({{1.21f, {0.1f, 0.11f}}, {1.35f, {0.125f, 0.14f}}})).Bound(kRightUpperArm),
            Model(gauntlet).Bound(kRightForearm), Model(fist).Bound(kRightHand)};
}

Model Foot(const Finish& f) {
    const Outline sole = outline::Symmetric({{0.5f, -0.5f}, {0.5f, -0.1f}, {0.25f, 0.5f}});
    // Raising each section by half its height keeps the sole flat on y = 0, however tall the
    // section is.
    const auto ring = [](float z, float width, float height) {
        return Section{z, {width, height}, {0.f, height * 0.5f}};
    };
    // Foot and toes part at the toe joint. The cap starts 0.015 behind it and is slightly larger
    // than the foot there, so the seam stays covered when the toes bend.
    const float ball = Joint(kRightToes).z;
    return {f.Armour(Loft(sole, Axis::Z,
                          {ring(kHeelZ - 0.01f, 0.1f, 0.08f), ring(0.03f, 0.125f, 0.14f), ring(ball, 0.13f, 0.075f)}))
                .Bound(kRightFoot),
            f.Accent(Loft(sole, Axis::Z, {ring(ball - 0.015f, 0.136f, 0.085f), ring(kToeTipZ + 0.02f, 0.06f, 0.025f)}))
                .Bound(kRightToes)};
}

// Built like the arm, around x = 0 with a weighted core under rigid shells. The blade on the shin
// reaches up to 0.62, past the shin's own armour at 0.47, and so covers the knee.
Model Leg(const Finish& f) {
    const Model thigh{
        f.Armour(Loft(Keeled(), Axis::Y,
                      {{0.62f, {0.09f, 0.17f}, {0.01f, 0.005f}},
                       {0.8f, {0.185f, 0.245f}, {0.02f, 0.005f}},
                       {0.93f, {0.11f, 0.19f}, {0.04f, 0.f}}})),
        f.Lining(Loft(Keeled(), Axis::Y, {{0.56f, {0.13f, 0.15f}}, {0.8f, {0.17f, 0.19f}, {0.005f, 0.f}}})),
        f.Feather({0.07f, 1.04f, 0.f}, {0.14f, 0.72f, 0.f}, 0.17f, kRight, f.livery.accent)};
    const Model shin{f.Armour(Loft(Keeled(), Axis::Y,
                                   {{0.12f, {0.15f, 0.17f}},
                                    {0.2f, {0.125f, 0.15f}},
                                    {0.37f, {0.185f, 0.235f}, {0.012f, -0.015f}},
                                    {0.47f, {0.125f, 0.14f}, {0.f, 0.01f}}})),
                     f.Accent(Blade({0.f, 0.27f, 0.07f}, {0.f, 0.62f, 0.1f}, {0.13f, 0.09f}, kForward, 0.58f)),
                     f.Light(Blade({0.f, 0.14f, 0.08f}, {0.f, 0.33f, 0.1f}, {0.03f, 0.025f})),
                     f.Light(Blade({0.012f, 0.4f, -0.132f}, {0.f, 0.17f, -0.075f}, {0.055f, 0.035f})),
                     Model{f.Frame(Cylinder(0.07f, 0.04f, 8, Axis::X)),
                           f.Light(Lathe({{0.036f, 0.02f}, {0.f, 0.035f}}, 6, Axis::X).Without(-kRight))}
                         .At(0.07f, 0.19f, -0.02f)};
    return {f.Frame(Open(Lathe({{0.045f, 0.07f}, {0.056f, 0.45f}, {0.06f, 0.57f}, {0.075f, 0.86f}, {0.07f, 1.f}}, 6)))
                .Smooth()
                .Weighted(OnLeg),
            Model(thigh).Bound(kRightThigh), Model(shin).Bound(kRightShin), Foot(f)};
}

Model Robot(const Design& design) {
    const Finish f{design.livery};
    // Leaves y alone, so that thicker limbs still fit the joints of the one skeleton.
    const Vec3 girth{design.bulk, 1.f, design.bulk};
    // The limbs are widened before they are moved, or `bulk` would shift them sideways too. The
    // pauldron sits at the arm's joint but follows the shoulder bone, so a swinging arm does not
    // spin it.
    const Model side{Arm(f).Scaled(girth).At(kArmX, 0.f, 0.f), Leg(f).Scaled(girth).At(kLegX, 0.f, 0.f),
                     design.pauldron(f).Scaled(1.12f).At(Joint(kRightUpperArm)).Bound(kRightShoulder)};
    // The neck blends from the chest to the head between the neck joint and its upper rim at 1.63,
    // so it bends when the head turns.
    const Model neck =
        f.Frame(Open(Lathe({{0.07f, 1.49f}, {0.05f, 1.63f}}, 6))).Bound(kChest, kHead, Joint(kNeck), kUp * 1.63f);
    return Model{Waist(f).Scaled(girth), Chest(design, f), Pack(design, f), neck, Head(design, f), Paired(side)}
        .Occluded(0.9f, 0.22f);
}

}  // namespace

// Puts the skeleton and skin under the model and returns the bones with the points for shots, jets
// and eyes. The design is looked up first, so an unknown hero throws before anything is added.
RobotParts AddRobot(Object& model, int hero) {
    const Design& design = DesignOf(hero);
    const std::vector<Object*> bones = AddSkeleton(model);
    AddSkin(model, bones,
            Cached(Symbol{design.name}, [&] { return MakeMeshLater([design] { return Robot(design).Build(); }); }));

    // Takes a place in the resting model and makes it an offset from the bone's joint, so the
    // point follows that bone.
    const auto point = [&](const char* name, Bone bone, Vec3 at, Quat rotation = kNoRotation) {
        return &bones[bone]->AddChild(name, at - Joint(bone), rotation);
    };

    // Matches the arm as `Robot` widens it: with a `bulk` of 1.2 the muzzle lies 0.102 from the
    // arm's axis in place of 0.085. Its z is 0, so it needs no scaling.
    const Vec3 muzzle{kArmX + (kMuzzle.x - kArmX) * design.bulk, kMuzzle.y, kMuzzle.z};
    const Quat down = Euler(90.f, 0.f, 0.f);
    // Turned round and pitched by the opposite angle, so that the point's +z runs the way the
    // nozzle opens.
    const Quat flame = Euler(-kExhaustPitch, 180.f, 0.f);
    return {
        bones,
        {point("LeftMuzzle", kLeftForearm, muzzle * kToLeftSide, down),
         point("RightMuzzle", kRightForearm, muzzle, down)},
        {point("LeftExhaust", kChest, kExhaust * kToLeftSide, flame), point("RightExhaust", kChest, kExhaust, flame)},
        point("Eyes", kHead, kHeadMiddle + kForward * kFaceRidgeZ)};
}

// Everything that moves here hangs on `phase`, while the feet have fixed places 0.5 m apart. The
// hips rest 0.055 low and rise and fall by 0.006 with the breath, in step with the torso and arms.
Clip RobotPoised() {
    return Cached([] {
        return Cycle("Poised", 3.6f, [](float phase) {
            const float breath = Wave(phase);
            return Stance{}
                .Hips(0.f, -0.055f + 0.006f * breath, 0.f)
                .Pelvis(2.f, 10.f)
                .Torso(-5.f - 1.5f * breath, -4.f)
                .Head(5.f, -4.f + 4.f * Crest(phase))
                .Both(Swing{-10.f, 38.f + 3.f * breath, 21.f + 1.5f * breath, 18.f})
                .Left(Plant{{-0.25f, 0.f, 0.07f}, -16.f})
                .Right(Plant{{0.25f, 0.f, -0.07f}, 28.f});
        });
    });
}

}  // namespace content::people
