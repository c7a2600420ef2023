/*
 * Builds the helicopter's meshes once and adds them to a model as separate objects for body,
 * rotors and door, with two empty ones at the launchers' mouths. The fuselage is a single loft
 * that `Skin` cuts by predicates on its faces, once for the door and once for the rest, so the two
 * fit together edge to edge. Most pieces are modelled where they sit on the aircraft. Rotors are
 * built round their own hubs and the door is moved to its hinge, because those objects turn.
 */
#include "content/art/vehicles/helicopter.h"

#include "content/art/vehicles/parts.h"
#include "engine/scene/object.h"

namespace content::vehicles {

using namespace engine;

namespace {

constexpr Color kHullColor = Color::Hex(0x7391A8);
constexpr Vec3 kMast{0.f, 3.05f, 0.f};
constexpr Vec3 kTailHub{-0.2f, 2.55f, -5.75f};
constexpr Vec3 kLauncher{1.55f, 0.98f, 0.45f};  // the right one's mouth
constexpr Vec3 kHinge{-0.45f, 2.2f, 1.1f};
// The door's ends are also sections of the loft in `Fuselage`, so faces end exactly there and the
// door can be cut out as whole faces.
constexpr float kDoorBack = 0.6f;
constexpr float kDoorFront = 1.65f;
constexpr float kSillHeight = 1.15f;  // faces whose middle is above it are windows

Model Fuselage() {
    const Outline shape = outline::Symmetric({{0.3f, 0.f}, {0.48f, 0.14f}, {0.5f, 0.42f}, {0.43f, 0.8f}, {0.24f, 1.f}});
    // The outline is one unit wide and high, and a ring stretches it. In the ring at `kDoorBack`
    // the point (0.5, 0.42) lands at x = 0.5 * 1.8 = 0.9 and y = 0.55 + 0.42 * 1.7 = 1.264.
    const auto ring = [](float z, float width, float bottom, float top) {
        return Section{z, {width, top - bottom}, {0.f, bottom}};
    };
    return Loft(shape, Axis::Z,
                {ring(-5.8f, 0.18f, 1.85f, 2.1f), ring(-2.1f, 0.6f, 1.45f, 2.15f), ring(-1.1f, 1.6f, 0.65f, 2.25f),
                 ring(kDoorBack, 1.8f, 0.55f, 2.25f), ring(kDoorFront, 1.7f, 0.55f, 2.15f),
                 ring(2.45f, 1.2f, 0.62f, 1.55f), ring(2.9f, 0.45f, 0.8f, 1.12f)})
        .Smooth(40.f);
}

bool IsCockpit(Vec3 middle) {
    return middle.z > kDoorBack && middle.z < 2.45f;
}

bool IsWindow(Vec3 middle, Vec3 normal) {
    // Behind `kDoorFront` the flat top stays metal. Ahead of it nothing counts as roof, so the
    // sloping windscreen remains glass.
    const bool isRoof = middle.z < kDoorFront && normal.y > 0.9f;
    return IsCockpit(middle) && middle.y > kSillHeight && !isRoof;
}

bool IsDoor(Vec3 middle, Vec3 normal) {
    // The height limit leaves the lowest strip of the side, whose middle is near 0.67, on the body
    // as a sill. The normal keeps out the roof and the right side.
    return middle.z > kDoorBack && middle.z < kDoorFront && normal.x < -0.3f && middle.y > 0.8f;
}

/// The skin of the door, or of all the rest.
Shell Skin(bool ofDoor) {
    // A face stays if its answer from `IsDoor` equals `ofDoor`, so each one ends up in exactly one
    // of the two skins.
    const Model skin =
        Fuselage().WithoutWhere([=](Vec3 middle, Vec3 normal) { return IsDoor(middle, normal) != ofDoor; });
    const Model metal = Model(skin).WithoutWhere(IsWindow).Paint(kHullColor).Gloss(0.3f);
    // The inside of the cockpit's walls, which would otherwise be invisible through the glass and
    // the open door. The metal is doubled, and the copies that look away from a point in the
    // middle of the cabin are dropped again.
    const Model lining = Model(metal)
                             .WithoutWhere([](Vec3 middle, Vec3) { return middle.z < kDoorBack; })
                             .TwoSided()
                             .WithoutWhere([](Vec3 middle, Vec3 normal) {
                                 return Dot(middle - Vec3{0.f, 1.2f, 1.5f}, normal) > 0.f;
                             })
                             .Paint(palette::kRubber)
                             .Gloss(0.f);
    // Hull colours go into the trim, so no paint tints them. The belly is coloured on a copy,
    // which leaves `metal` itself unchanged.
    return {.trim = {Model(metal).PaintWhere(palette::kPowderBlue, [](Vec3, Vec3 normal) { return normal.y < -0.5f; }),
                     lining},
            .glass = Model(skin).WithoutWhere([](Vec3 middle, Vec3 normal) { return !IsWindow(middle, normal); })};
}

Model Cockpit() {
    // Follows the upper points of the outline in `Fuselage`. The sizes passed in must match the
    // ring at `kDoorFront`, or the frame leaves the skin.
    const auto frame = [](float z, float width, float bottom, float top) {
        const auto at = [&](float x, float y) { return Vec3{x * width, Lerp(bottom, top, y), z}; };
        return Tube({at(0.5f, 0.42f), at(0.43f, 0.8f), at(0.24f, 1.f), at(0.f, 1.f)}, 0.04f, 4).Mirrored();
    };
    return {
        Model{frame(kDoorFront, 1.7f, 0.55f, 2.15f),
              Beam({0.f, 2.15f, kDoorFront}, {0.f, 1.55f, 2.45f}, {0.06f, 0.05f})}
            .Paint(kHullColor),
        Seat().At(kHelicopter.seat).Mirrored(),
        Model{BoxBetween({-0.6f, 0.6f, kDoorBack}, {0.6f, 0.75f, 2.1f}),
              BoxBetween({-0.5f, 0.8f, 1.9f}, {0.5f, 1.42f, 2.2f}),
              Extrude(outline::Symmetric({{0.5f, 0.6f}, {0.88f, 1.25f}, {0.75f, 1.9f}, {0.42f, 2.22f}}), Axis::Z, 0.04f)
                  .At(0.f, 0.f, kDoorBack)}
            .Paint(palette::kRubber)};
}

Model Engines() {
    return {Loft(outline::Square(0.25f), Axis::Z,
                 {{-1.9f, {0.4f, 0.2f}, {0.f, 2.2f}},
                  {-0.8f, {0.9f, 0.6f}, {0.f, 2.4f}},
                  {0.3f, {0.8f, 0.6f}, {0.f, 2.4f}},
                  {0.9f, {0.5f, 0.1f}, {0.f, 2.25f}}})
                .Paint(kHullColor),
            Lathe({{0.16f, -1.4f}, {0.26f, -0.9f}, {0.26f, 0.f}, {0.2f, 0.15f}}, 8, Axis::Z)
                .Paint(palette::kIron)
                .PaintWhere(kUnderside, [](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.95f; })
                .At(0.58f, 2.32f, 0.f)
                .Mirrored(),
            Cylinder(0.09f, 0.4f, 6).At(kMast - kUp * 0.2f).Paint(palette::kSteel)};
}

Model Tail() {
    return {Extrude({{-5.1f, 2.f}, {-5.75f, 3.15f}, {-6.15f, 3.15f}, {-5.85f, 2.f}, {-6.f, 1.35f}, {-5.75f, 1.35f}},
                    Axis::X, 0.1f)
                .Paint(palette::kOrange),
            Extrude(outline::Symmetric({{0.1f, -4.1f}, {1.f, -4.4f}, {1.f, -4.75f}, {0.1f, -4.7f}}), Axis::Y, 0.06f)
                .At(0.f, 1.95f, 0.f)
                .Paint(kHullColor),
            Box(Vec3{0.1f}).At(0.f, 3.2f, -6.f).Paint(palette::kDanger).Glow()};
}

/// The right skid, stub wing and launcher.
Model Outrigger() {
    // The cone points up, so it is laid forward first and then moved off the axis, ready to be
    // repeated in a circle round the launcher's middle.
    const Model rocket = Cone(0.06f, 0.14f, 4).Turned(90.f, 0.f, 0.f).At(0.f, 0.13f, 0.f).Paint(palette::kDanger);
    return {
        Model{Tube({{1.f, 0.05f, -1.3f}, {1.f, 0.05f, 1.8f}, {1.f, 0.28f, 2.2f}}, 0.05f, 5),
              Tube({{1.f, 0.05f, -0.7f}, {0.9f, 0.45f, -0.7f}, {0.55f, 0.7f, -0.7f}}, 0.045f, 4)
                  .Repeated(2, {0.f, 0.f, 2.f})}
            .Paint(palette::kIron),
        Beam({0.8f, 1.4f, -0.25f}, {1.8f, 1.26f, -0.25f}, {0.7f, 0.09f}).Paint(kHullColor),
        Model{Lathe({{0.16f, -1.35f}, {0.26f, -1.1f}, {0.26f, -0.1f}, {0.22f, 0.f}}, 8, Axis::Z).Paint(palette::kOlive),
              Model(rocket).Around(5, Axis::Z)}
            .At(kLauncher)};
}

/// Blades that lie flat and turn about y.
Built Rotor(float radius, float chord, int blades, Quat rotation) {
    // The outer 12 percent of a blade is yellow: for a radius of 4.6 it starts at 4.048.
    const float tip = radius * 0.88f;
    Model rotor{
        Model{BoxBetween({-chord * 0.5f, -0.015f, 0.1f}, {chord * 0.5f, 0.015f, tip}).Paint(palette::kRubber),
              BoxBetween({-chord * 0.5f, -0.015f, tip}, {chord * 0.5f, 0.015f, radius}).Paint(palette::kCabYellow)}
            .Around(blades),
        Cylinder(chord * 0.8f, 0.16f, 6).Paint(palette::kSteel)};
    // The rotation is baked into the mesh, so the tail rotor's object starts unrotated and still
    // spins about its own x.
    return Shell{.trim = rotor.Turned(rotation)}.Build();
}

}  // namespace

HelicopterParts AddHelicopter(Object& model) {
    // The quarter turn lays the hinge object's x axis along the fuselage, so that a pitch of the
    // door swings it up sideways.
    const Quat hingeRotation = Euler(0.f, 90.f, 0.f);
    const Built& body = Cached([] {
        return Skin(false).Add({.trim = {Cockpit(), Engines(), Tail(), Outrigger().Mirrored()}}).Build();
    });
    const Built& door = Cached([&] {
        // The hinge has to reach the origin before the turn, which would otherwise swing the door
        // round the model's origin. The inverse rotation cancels that of the parent, so the door
        // is shut while it has no rotation of its own.
        return Skin(true).Placed({-kHinge}).Placed({kZero, Inverse(hingeRotation)}).Build();
    });
    return {&AddPart(model, "Body", kZero, body),
            &AddPart(model, "MainRotor", kMast,
                     Cached([] { return Rotor(kHelicopter.rotorRadius, 0.3f, 4, kNoRotation); })),
            &AddPart(model, "TailRotor", kTailHub, Cached([] { return Rotor(0.8f, 0.14f, 3, Euler(0.f, 0.f, 90.f)); })),
            &AddPart(model.AddChild("Hinge", kHinge, hingeRotation), "Door", kZero, door),
            {&model.AddChild("LeftLauncher", Across(kLauncher)), &model.AddChild("RightLauncher", kLauncher)}};
}

}  // namespace content::vehicles
