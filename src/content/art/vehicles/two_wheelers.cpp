/*
 * Builds a motorbike and a bicycle as trees of moving objects, and a burnt motorbike in one piece.
 * The two make functions draw a body, a fork and a wheel; a shell's paint takes the caller's
 * colour and its trim keeps its own. Assemble builds those meshes under a key and hangs them on
 * frame, fork and axles, moving the fork from the model's space to its steering axis. The wreck
 * skips Assemble and joins the same pieces where they were drawn.
 */
#include "content/art/vehicles/two_wheelers.h"

#include "content/art/vehicles/parts.h"
#include "engine/scene/object.h"

namespace content::vehicles {

using namespace engine;

namespace {

constexpr Vec3 kMotorbikeHead{0.f, 1.f, 0.46f};  // the top of the steering axis
constexpr Vec3 kBicycleHead{0.f, 0.95f, 0.4f};

/// All three in the model's space, but for the wheel.
struct Pieces {
    Shell body;
    Shell fork;
    Model wheel;
};

Model Rod(Vec3 from, Vec3 to, float radius) {
    return Tube({from, to}, radius, 5);
}

// Drawn for the right hand and mirrored for the left, so `hand` needs a positive x. The grip
// reaches 0.07 m to each side of `hand`, and its outer end lies 0.02 m further back than the inner
// one.
Model Handlebar(Vec3 head, Vec3 hand) {
    const Vec3 inner = hand - Vec3{0.07f, 0.f, -0.01f};
    return Model{Tube({head, {0.12f, hand.y, head.z - 0.03f}, inner}, 0.016f, 4).Paint(palette::kSteel),
                 Rod(inner, hand + Vec3{0.07f, 0.f, -0.01f}, 0.024f).Paint(palette::kRubber)}
        .Mirrored();
}

Shell MotorbikeBody() {
    const Outline round = outline::Square(0.3f);
    const Model tank = Loft(round, Axis::Z,
                            {{-0.14f, {0.22f, 0.14f}, {0.f, 0.8f}},
                             {0.08f, {0.38f, 0.3f}, {0.f, 0.85f}},
                             {0.32f, {0.36f, 0.28f}, {0.f, 0.85f}},
                             {0.46f, {0.16f, 0.16f}, {0.f, 0.86f}}});
    const Model tail = Loft(round, Axis::Z,
                            {{-1.02f, {0.12f, 0.06f}, {0.f, 0.96f}},
                             {-0.62f, {0.3f, 0.2f}, {0.f, 0.85f}},
                             {-0.5f, {0.3f, 0.14f}, {0.f, 0.74f}},
                             {-0.1f, {0.24f, 0.14f}, {0.f, 0.7f}}});
    const Model shroud = Extrude({{0.5f, 0.8f}, {0.12f, 0.72f}, {0.2f, 0.5f}, {0.38f, 0.44f}}, Axis::X, 0.42f, 0.03f);
    const Model belly = Extrude({{0.36f, 0.36f}, {-0.25f, 0.28f}, {-0.2f, 0.19f}, {0.3f, 0.19f}}, Axis::X, 0.32f);
    const Vec3 foot = kMotorbike.seat + kMotorbikeSeating.foot;
    // Only the two lofts are smoothed; shroud and belly keep their hard edges. The silencer ends
    // on `kMotorbikeExhaust`, so the mesh follows that point.
    return {.paint = Model{Model{tank, tail}.Smooth(50.f), shroud, belly}.Gloss(0.5f),
            .trim = {Box({0.29f, 0.07f, 0.46f}, 0.025f).At(0.f, 0.81f, -0.33f).Paint(palette::kRubber),
                     BoxBetween({-0.15f, 0.28f, -0.26f}, {0.15f, 0.7f, 0.3f}).Paint(palette::kIron),
                     Cylinder(0.12f, 0.37f, 8, Axis::X).At(0.f, 0.42f, -0.04f).Paint(palette::kSteel),
                     Beam({0.11f, 0.4f, -0.2f}, kMotorbike.rearHub + kRight * 0.11f, {0.04f, 0.08f})
                         .Mirrored()
                         .Paint(palette::kSteel),
                     Model{Rod({0.15f, 0.28f, -0.1f}, {0.19f, 0.38f, -0.55f}, 0.028f),
                           Tube({{0.19f, 0.38f, -0.55f}, kMotorbikeExhaust}, 0.058f)}
                         .Mirrored()
                         .Paint(palette::kChrome)
                         .Gloss(0.6f),
                     Box({0.62f, 0.03f, 0.05f}).At(0.f, foot.y - 0.02f, foot.z + 0.05f).Paint(palette::kRubber),
                     Box({0.14f, 0.05f, 0.05f}).At(0.f, 0.94f, -1.02f).Paint(palette::kDanger).Glow(0.6f)}};
}

Shell MotorbikeFork() {
    const Vec3 leg = kRight * 0.1f;
    // Its rear is at z 0.5, just ahead of the tank's end at 0.46, because it turns with the fork
    // and the tank does not.
    const Model cowl = Loft(outline::Square(0.3f), Axis::Z,
                            {{0.5f, {0.34f, 0.3f}, {0.f, 0.97f}},
                             {0.62f, {0.3f, 0.24f}, {0.f, 0.93f}},
                             {0.76f, {0.16f, 0.1f}, {0.f, 0.86f}}});
    // An arch over the front wheel. The tyre's top is at 0.33 + 0.33 = 0.66 and the arch's
    // underside at 0.68, which leaves 0.02 m.
    const Model mudguard =
        Extrude({{0.52f, 0.6f}, {0.66f, 0.72f}, {0.88f, 0.72f}, {1.02f, 0.63f}, {0.87f, 0.68f}, {0.68f, 0.68f}},
                Axis::X, 0.16f);
    return {
        .paint = Model{cowl, mudguard}.Gloss(0.5f),
        .trim = {Rod(kMotorbikeHead + leg, kMotorbike.frontHub + leg, 0.028f).Mirrored().Paint(palette::kBrass),
                 Handlebar(kMotorbikeHead, kMotorbike.seat + kMotorbikeSeating.hand),
                 Box({0.15f, 0.08f, 0.05f}).At(0.f, 0.86f, 0.76f).Paint(kHeadlamp).Glow(),
                 Facing(kForward,
                        {{-0.13f, 1.07f, 0.6f}, {0.13f, 1.07f, 0.6f}, {0.09f, 1.25f, 0.47f}, {-0.09f, 1.25f, 0.47f}})
                     .TwoSided()
                     .Paint(palette::kDarkGlass)
                     .Gloss()}};
}

Pieces MotorbikePieces() {
    return {MotorbikeBody(), MotorbikeFork(), SpokedWheel(kMotorbike.wheelRadius, 0.13f, 5, 0.045f, palette::kSteel)};
}

constexpr Vec3 kCrankAxle = (kBicycle.seat + kBicycleSeating.foot) * Vec3{0.f, 1.f, 1.f};

Pieces BicyclePieces() {
    constexpr float kTube = 0.022f;
    const Vec3 cluster{0.f, 0.8f, -0.26f};
    const Vec3 saddle{0.f, 0.92f, -0.3f};
    // 30% of the way from the head to the front hub, about (0, 0.77, 0.454). All three points lie
    // on the steering axis, so the fork's top stays at the frame's end while it turns.
    const Vec3 neck = Lerp(kBicycleHead, kBicycle.frontHub, 0.3f);
    const Vec3 dropout = kBicycle.rearHub + kRight * 0.055f;
    const Shell body{
        .paint = {Rod(kCrankAxle, cluster, kTube), Rod(cluster, Lerp(kBicycleHead, neck, 0.3f), kTube),
                  Rod(kCrankAxle, neck, kTube * 1.2f), Rod(kBicycleHead, neck, kTube * 1.3f),
                  Model{Rod(cluster, dropout, 0.013f), Rod(kCrankAxle, dropout, 0.013f)}.Mirrored()},
        .trim = {Rod(cluster, saddle, 0.014f).Paint(palette::kChrome),
                 Box({0.17f, 0.05f, 0.27f}).Tapered(Axis::Z, {0.3f, 0.7f, 1.f}).At(saddle).Paint(palette::kBark)}};
    const Shell fork{
        .paint =
            Tube({neck, neck + Vec3{0.05f, -0.05f, 0.015f}, kBicycle.frontHub + kRight * 0.05f}, 0.015f, 4).Mirrored(),
        .trim = Handlebar(kBicycleHead, kBicycle.seat + kBicycleSeating.hand)};
    return {body, fork, SpokedWheel(kBicycle.wheelRadius, 0.05f, 10, 0.008f, palette::kChrome)};
}

// Built round its axle at the origin, so that a turn about x swings both pedals. The half turn
// about y gives a left arm that points back; a mirror image would point forward like the right
// one.
Built Crank() {
    const Model arm{BoxBetween({0.06f, -0.015f, 0.f}, {0.08f, 0.015f, kCrankLength}).Paint(palette::kChrome),
                    Cylinder(0.025f, 0.11f, 5, Axis::X).At(0.135f, 0.f, kCrankLength).Paint(palette::kRubber)};
    return Shell{.trim = {arm, Model(arm).Turned(0.f, 180.f, 0.f),
                          Cylinder(0.09f, 0.01f, 10, Axis::X).At(0.05f, 0.f, 0.f).Paint(palette::kSteel)}}
        .Build();
}

TwoWheelerParts Assemble(Object& model, Symbol key, Pieces (*make)(), const TwoWheelerMeasures& measures, Vec3 head,
                         int paint) {
    struct Meshes {
        Built body, fork, wheel;
    };
    // The steering axis, from hub to head. On the motorbike it is (0, 0.67, -0.3): a rake of about
    // -24 degrees and a length of 0.73.
    const Vec3 leg = head - measures.frontHub;
    const Quat rake = Euler(std::atan2(leg.z, leg.y) * 180.f / kPi, 0.f, 0.f);
    // Both bikes run this same lambda, so their keys must differ. The fork is first moved to put
    // the head at the origin and then turned upright; the other order would swing the head away
    // from the origin. The rake on the fork object undoes this turn.
    const Meshes& meshes = Cached(key, [&] {
        Pieces pieces = make();
        return Meshes{pieces.body.Build(), pieces.fork.Placed({-head}).Placed({kZero, Inverse(rake)}).Build(),
                      Shell{.trim = pieces.wheel}.Build()};
    });
    // 5 gives the second of the four paints. The cast turns a negative index into a huge unsigned
    // one, so -1 gives the last.
    const Color color = kTwoWheelerPaints[static_cast<std::size_t>(paint) % std::size(kTwoWheelerPaints)];
    // On the ground under the rear hub. It is subtracted from the places below, so that the parts
    // stay where the model's space has them.
    const Vec3 pivot{0.f, 0.f, measures.rearHub.z};

    Object& frame = model.AddChild("Frame", pivot);
    Object& body = AddPart(frame, "Body", -pivot, meshes.body, color);
    Object& fork = AddPart(frame, "Fork", head - pivot, meshes.fork, color).SetLocalRotation(rake);
    // In the raked fork's space the hub is straight below the head, so a wheel that springs along
    // y slides along the fork.
    Object& frontAxle = fork.AddChild("FrontAxle", -kUp * Length(leg));
    Object& rearAxle = frame.AddChild("RearAxle", measures.rearHub - pivot);
    return {&frame,
            &body,
            &fork,
            &frontAxle,
            &rearAxle,
            &AddPart(frontAxle, "FrontWheel", kZero, meshes.wheel),
            &AddPart(rearAxle, "RearWheel", kZero, meshes.wheel),
            &frame.AddChild("Seat", measures.seat - pivot)};
}

}  // namespace

TwoWheelerParts AddMotorbike(Object& model, int paint) {
    return Assemble(model, "Motorbike", MotorbikePieces, kMotorbike, kMotorbikeHead, paint);
}

TwoWheelerParts AddBicycle(Object& model, int paint) {
    TwoWheelerParts parts = Assemble(model, "Bicycle", BicyclePieces, kBicycle, kBicycleHead, paint);
    // The body sits at minus the pivot inside the frame, so its space matches the model's and
    // `kCrankAxle` fits unchanged.
    parts.crank = &AddDetail(*parts.body, "Crank", kCrankAxle, Cached([] { return Crank(); }));
    return parts;
}

Object& AddMotorbikeWreck(Object& model) {
    return AddPart(model, "Body", kZero, Cached([] {
                       const Pieces p = MotorbikePieces();
                       // The fork's paint, its cowl and mudguard, is left out. The front wheel is
                       // turned before it is moved, so it twists about its own hub.
                       const Model whole{p.body.paint, p.body.trim, p.fork.trim, Model(p.wheel).At(kMotorbike.rearHub),
                                         Model(p.wheel).Turned(0.f, 25.f, 12.f).At(kMotorbike.frontHub)};
                       return Shell{.trim = Charred(whole, 0.008f)}.Build();
                   }));
}

}  // namespace content::vehicles
