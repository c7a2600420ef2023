/*
 * Builds a hero's eagle, from its skeleton and skin to three wing clips. The parts are modelled
 * about the origin, bound to bones, mirrored and only then raised to the height where the joints
 * lie, so skin and skeleton both take the shoulder and wrist from the same constants. `AddEagle`
 * sets the bones under the model and hangs the skin on them; the clips turn those same bones
 * through `InFlight`. Bone numbers serve as indices into the bone list and the rotations, so
 * `EagleBone` and the list in `EagleSkeleton` must keep one order.
 */
#include "content/art/people/motion/posing.h"
#include "content/art/people/robots/design.h"
#include "engine/scene/object.h"

namespace content::people {

using namespace engine;

namespace {

/// The eagle is modelled about the middle of its body, with its wings spread level.
enum EagleBone : int { kBreast, kSkull, kTail, kLegs, kLeftWing, kLeftPinion, kRightWing, kRightPinion };

constexpr Vec3 kMiddle = kUp * kEagleHeight;
// Joints and muzzle are given for the right side from the middle of the body; `kToLeftSide` gives
// the left ones.
constexpr Vec3 kShoulder{0.2f, 0.08f, 0.18f};
constexpr Vec3 kWrist{0.85f, 0.08f, 0.36f};
constexpr Vec3 kMuzzle{0.3f, -0.07f, 0.6f};

Asset<const Skeleton> EagleSkeleton() {
    return Cached([] {
        return std::make_shared<const Skeleton>(std::vector<Skeleton::Bone>{
            {"breast", -1, kMiddle},
            {"skull", kBreast, kMiddle + Vec3{0.f, 0.08f, 0.45f}},
            {"tail", kBreast, kMiddle + Vec3{0.f, 0.f, -0.5f}},
            {"legs", kBreast, kMiddle + Vec3{0.f, -0.12f, -0.15f}},
            {"leftWing", kBreast, kMiddle + kShoulder * kToLeftSide},
            {"leftPinion", kLeftWing, kMiddle + kWrist * kToLeftSide},
            {"rightWing", kBreast, kMiddle + kShoulder},
            {"rightPinion", kRightWing, kMiddle + kWrist},
        });
    });
}

// Swaps a right wing bone for its left twin when a part is mirrored: 7 becomes 5 and 6 becomes 4.
// Bones on the middle line, such as `kLegs`, stay as they are.
int OtherSide(int bone) {
    return bone >= kRightWing ? bone - (kRightWing - kLeftWing) : bone;
}

// The outline is one unit wide and high, so the size of a loft's section is its full width and
// height in metres.
Outline Keeled() {
    return outline::Symmetric({{0.f, -0.5f}, {0.4f, -0.22f}, {0.5f, 0.15f}, {0.28f, 0.44f}, {0.f, 0.5f}});
}

Model Trunk(const Design& design, const Finish& f) {
    // The second nozzle is turned right round because nozzles open towards -z, and this one has to
    // fire forwards from `kMuzzle`.
    const Model side{design.pauldron(f).Scaled(1.25f).At(0.2f, 0.06f, 0.2f),
                     f.Nozzle(0.075f, 0.3f).At(0.15f, 0.1f, -0.42f),
                     f.Nozzle(0.04f, 0.45f).Turned(0.f, 180.f, 0.f).At(kMuzzle)};
    return Model{f.Armour(Loft(Keeled(), Axis::Z,
                               {{-0.58f, {0.2f, 0.13f}},
                                {-0.2f, {0.38f, 0.34f}},
                                {0.22f, {0.5f, 0.48f}, {0.f, -0.02f}},
                                {0.48f, {0.28f, 0.3f}, {0.f, 0.06f}}})),
                 f.Light(Blade({0.f, 0.21f, 0.3f}, {0.f, 0.1f, -0.45f}, {0.1f, 0.08f}, kUp)),
                 f.Light(Blade({0.f, -0.06f, 0.48f}, {0.f, -0.28f, 0.18f}, {0.14f, 0.08f}, kForward, 0.4f)),
                 Model(side).Mirrored()}
        .Bound(kBreast);
}

Model Head(const Design& design, const Finish& f) {
    // The blades are set around the z axis first and lifted afterwards, so that the ring centres
    // on the neck, which starts 0.07 above the axis.
    const Model ruff =
        f.Accent(Blade({0.f, 0.1f, 0.62f}, {0.f, 0.22f, 0.25f}, {0.17f, 0.05f}, kUp, 0.5f).Around(7, Axis::Z))
            .At(0.f, 0.07f, 0.f);
    return Model{
        f.Accent(Loft(Keeled(), Axis::Z,
                      {{0.4f, {0.27f, 0.29f}, {0.f, 0.07f}},
                       {0.68f, {0.25f, 0.25f}, {0.f, 0.13f}},
                       {0.84f, {0.17f, 0.17f}, {0.f, 0.13f}}})),
        Loft(outline::Circle(5), Axis::Z,
             {{0.82f, {0.15f, 0.16f}, {0.f, 0.12f}},
              {0.98f, {0.085f, 0.11f}, {0.f, 0.11f}},
              {1.05f, {0.f, 0.f}, {0.f, -0.02f}}})
            .Paint(palette::kObjective)
            .Gloss(Finish::kLacquer),
        f.Light(Blade({0.08f, 0.145f, 0.85f}, {0.128f, 0.19f, 0.66f}, {0.05f, 0.04f}, kRight, 0.5f)).Mirrored(), ruff,
        design.crest(f).Scaled(1.15f).At(0.f, 0.17f, 0.68f)}
        .Bound(kSkull);
}

// Models the right wing in two pieces that meet at `kWrist`, so that the outer one can whip about
// that joint.
Model Wing(const Finish& f) {
    Model inner{
        f.Armour(Plate({{0.15f, 0.06f, 0.36f}, {0.9f, 0.06f, 0.46f}, {0.9f, 0.06f, 0.1f}, {0.15f, 0.06f, -0.12f}},
                       kUp * 0.07f, 0.8f)),
        f.Frame(Beam(kShoulder + kForward * 0.12f, kWrist + kForward * 0.06f, {0.08f, 0.08f}))};
    for (const float x : {0.28f, 0.45f, 0.62f, 0.79f}) {
        inner.Add(f.Feather({x, 0.05f, 0.3f}, {x * 1.15f, 0.05f, -0.52f}, 0.21f, kUp, f.livery.accent));
    }
    Model outer{
        f.Armour(Blade(kWrist + Vec3{-0.15f, 0.02f, -0.02f}, kWrist + Vec3{0.85f, 0.02f, 0.05f}, {0.34f, 0.11f}, kUp)),
        f.Light(Lathe({{0.07f, 0.f}, {0.04f, 0.085f}}, 6).At(kWrist))};
    // `out` runs from 0 to 1 over the six feathers, turning them from almost straight back (165
    // degrees) to almost straight out (92) in steps of 14.6 degrees.
    for (int feather = 0; feather < 6; ++feather) {
        const float out = static_cast<float>(feather) / 5.f;
        // Each root lies 0.004 higher than the one before, which keeps overlapping feathers out of
        // one plane.
        const Vec3 root = kWrist + Vec3{0.25f * out, -0.03f + 0.02f * out, 0.f};
        const Vec3 along = Euler(0.f, Lerp(165.f, 92.f, out), 0.f) * kForward;
        outer.Add(f.Feather(root, root + along * Lerp(0.92f, 1.1f, out), 0.2f, kUp,
                            feather % 2 == 0 ? f.livery.armour : f.livery.accent));
    }
    return {inner.Bound(kRightWing), outer.Bound(kRightPinion)};
}

// The middle feather stays outside the mirrored group, or it would be doubled; the two others
// become four.
Model Tail(const Finish& f) {
    const auto feather = [&](Vec3 tip, Color color) { return f.Feather({0.f, 0.01f, -0.4f}, tip, 0.19f, kUp, color); };
    return Model{feather({0.f, 0.04f, -1.35f}, f.livery.accent),
                 Model{feather({0.2f, 0.02f, -1.28f}, f.livery.armour), feather({0.38f, 0.f, -1.13f}, f.livery.accent)}
                     .Mirrored()}
        .Bound(kTail);
}

Model Leg(const Finish& f) {
    const Model talons = Blade(kZero, {0.f, -0.13f, 0.13f}, {0.05f, 0.05f}, kUp).Around(3).Paint(palette::kObjective);
    return Model{f.Armour(Blade({0.f, 0.02f, -0.1f}, {0.f, -0.42f, -0.2f}, {0.17f, 0.22f}, kForward, 0.45f)),
                 f.Frame(Beam({0.f, -0.3f, -0.18f}, {0.f, -0.52f, -0.12f}, {0.05f, 0.05f})),
                 Model(talons).At(0.f, -0.49f, -0.12f)}
        .At(0.12f, 0.f, 0.f)
        .Bound(kLegs);
}

// Trunk, head and tail mirror their own sides. Wing and leg are mirrored here, where `OtherSide`
// hands the left wing its own bones. The lift to `kMiddle` comes last, as the parts are modelled
// about the origin.
Model Eagle(const Design& design) {
    const Finish f{design.livery};
    return Model{Trunk(design, f), Head(design, f), Tail(f), Model{Wing(f), Leg(f)}.Mirrored(OtherSide)}.At(kMiddle);
}

/// One beat of the wings. Angles are degrees.
struct Wingbeat {
    float seconds;
    /// How far the breast is raised.
    float rearing;
    /// The wings swing this far each way about `dihedral` above level.
    float stroke;
    float dihedral;
    /// How far the pinions are swept back.
    float sweep;
    /// How far the legs are drawn back.
    float tuck;
};

// Poses the skeleton at one moment of the beat. Rotations are relative to the parent bone, so
// turning the breast carries everything else along.
Posture InFlight(const Wingbeat& beat, float phase) {
    constexpr float kPinionLag = 0.16f;  // of a beat: the tips whip after the arms
    constexpr float kLiftPerDegree = 0.002f;
    const float rising = std::max(0.f, -Wave(phase));
    Posture posture = EagleSkeleton()->Rest();
    // The body sinks as the wings go up: a stroke of 34 lowers it by 0.068 m where `Crest` is 1.
    posture.rootPosition.y -= kLiftPerDegree * beat.stroke * Crest(phase);
    posture.rotations[kBreast] = Euler(-beat.rearing, 0.f, 0.f);
    // Adding `rearing` back undoes the breast's pitch, so the head stays level but for a small
    // nod.
    posture.rotations[kSkull] = Euler(beat.rearing - 0.1f * beat.stroke * Crest(phase), 0.f, 0.f);
    posture.rotations[kTail] = Euler(0.2f * beat.stroke * Wave(phase) - 0.2f * beat.rearing, 0.f, 0.f);
    posture.rotations[kLegs] = Euler(beat.tuck, 0.f, 0.f);

    const float twist = 0.25f * beat.stroke * Wave(phase) - 0.15f * beat.rearing;
    const float lift = beat.dihedral + beat.stroke * Crest(phase);
    // The pinions fold further only on the upstroke, by up to 20.4 degrees for a stroke of 34.
    const float fold = beat.sweep + 0.6f * beat.stroke * rising;
    // Taking `dihedral` off again lets the outer wing swing about level, though the inner one
    // swings about its raised angle.
    const float whip = 0.7f * beat.stroke * Crest(phase - kPinionLag) - beat.dihedral;
    // Mirroring turns round the y and z angles but not the x angle, so `side` is left out of
    // `twist`.
    for (const auto& [wing, side] : {std::pair{kLeftWing, -1.f}, std::pair{kRightWing, 1.f}}) {
        posture.rotations[wing] = Euler(twist, 0.f, side * lift);
        // Relies on each pinion coming straight after its wing in `EagleBone`.
        posture.rotations[wing + 1] = Euler(0.f, side * fold, side * whip);
    }
    return posture;
}

Clip Beating(Symbol name, const Wingbeat& beat) {
    return Cached(name, [&] {
        return Clip::Sampled(name, EagleSkeleton(), beat.seconds, [&](float phase) { return InFlight(beat, phase); })
            .Looping();
    });
}

}  // namespace

EagleParts AddEagle(Object& model, int hero) {
    // Looked up first, so that a hero that does not exist throws before the model is touched.
    const Design& design = DesignOf(hero);
    const std::vector<Object*> bones = EagleSkeleton()->BuildUnder(model.AddChild("rig"));
    // The inner lambda copies the design, because the mesh is built later.
    AddSkin(model, bones,
            Cached(Symbol{design.name}, [&] { return MakeMeshLater([design] { return Eagle(design).Build(); }); }));
    // The breast's joint is the point the eagle is modelled about, so `kMuzzle` serves unchanged
    // as an offset from the bone.
    return {{&bones[kBreast]->AddChild("LeftMuzzle", kMuzzle * kToLeftSide),
             &bones[kBreast]->AddChild("RightMuzzle", kMuzzle)}};
}

// The inner wings swing between 42 degrees above level and 26 below.
Clip EagleFlap() {
    return Beating("Flap",
                   {.seconds = 0.8f, .rearing = 4.f, .stroke = 34.f, .dihedral = 8.f, .sweep = 4.f, .tuck = 70.f});
}

Clip EagleGlide() {
    return Beating("Glide",
                   {.seconds = 2.4f, .rearing = 0.f, .stroke = 3.f, .dihedral = 12.f, .sweep = 12.f, .tuck = 75.f});
}

// The legs hang from the breast, so 15 degrees back less 38 of rearing leaves them reaching 23
// degrees forward.
Clip EagleHover() {
    return Beating("Hover",
                   {.seconds = 0.62f, .rearing = 38.f, .stroke = 36.f, .dihedral = 12.f, .sweep = 0.f, .tuck = 15.f});
}

}  // namespace content::people
