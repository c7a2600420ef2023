/*
 * Builds the car that a hero turns into and hangs it under a model as a body, four wheels and
 * empty objects for muzzles and exhausts. Hull and flanks have one common shape, which is then
 * bent to the hero's coachwork; cabin and trimmings come after that and bring in the robot's own
 * crest, wings and pauldrons. Meshes are cached by the hero's name and built through
 * MakeMeshLater. Sizes are in the car's own space, with z ahead, x to the right and the ground at
 * y = 0.
 */
#include "content/art/people/robots/design.h"
#include "engine/scene/object.h"

namespace content::people {

using namespace engine;

namespace {

// The height equals the radius, so the tyres touch the ground. The other three wheels and the
// arches use the same numbers with the signs of x and z changed.
constexpr Vec3 kHub{0.88f, kHeroCarWheelRadius, 1.38f};  // of the front right wheel
constexpr float kTyreWidth = 0.34f;
constexpr float kFloor = 0.2f;
constexpr float kEnd = kHeroCarSize.z * 0.5f;
constexpr Vec3 kMuzzle{0.45f, 0.87f, 1.55f};
constexpr Vec3 kExhaust{0.3f, 0.58f, -kEnd - 0.05f};

/// A slice of the wing that runs along the side and arches over the wheels.
std::vector<Vec3> FlankRing(float z, float bottom, float top, float outer) {
    constexpr float kInner = 0.52f;
    // Keeps the shoulder above the lower edge where the wing is thin. Over the front wheel, with
    // bottom 0.85 and top 0.96, top - 0.14 would give 0.82, below the edge, so 0.89 is taken.
    const float shoulder = std::max(bottom + 0.04f, top - 0.14f);
    // Loft joins the rings point by point, so they need the same number of points in the same
    // order.
    return {{kInner, bottom, z},
            {outer - 0.03f, bottom, z},
            {outer, shoulder, z},
            {outer - 0.2f, top, z},
            {kInner, top - 0.1f, z}};
}

Model Flank(const Finish& f) {
    const float side = kHeroCarSize.x * 0.5f;
    std::vector<std::vector<Vec3>> rings{FlankRing(-kEnd + 0.05f, 0.6f, 0.92f, 0.92f)};
    // Six rings from 0.5 behind the hub to 0.5 ahead of it. The lower edge climbs from the skirt
    // to 0.85 over the wheel and comes down to the floor again, which cuts out the arch.
    const auto addArch = [&](float z, float skirt, float crown, float ahead) {
        rings.push_back(FlankRing(z - 0.5f, skirt, crown - 0.06f, side - 0.02f));
        rings.push_back(FlankRing(z - 0.43f, 0.62f, crown - 0.05f, side));
        rings.push_back(FlankRing(z - 0.2f, 0.85f, crown, side));
        rings.push_back(FlankRing(z + 0.2f, 0.85f, crown - 0.02f, side));
        rings.push_back(FlankRing(z + 0.43f, 0.62f, ahead + 0.04f, side));
        rings.push_back(FlankRing(z + 0.5f, kFloor, ahead, side - 0.02f));
    };
    // The rings go from tail to nose in rising z: the rear arch covers -1.88 to -0.88 and the
    // front one 0.88 to 1.88. The last ring stays in order only while kEnd is more than 1.96.
    addArch(-kHub.z, 0.48f, 1.04f, 0.9f);
    rings.push_back(FlankRing(0.1f, kFloor, 0.8f, 0.9f));
    addArch(kHub.z, kFloor, 0.96f, 0.76f);
    rings.push_back(FlankRing(kEnd - 0.08f, kFloor, 0.5f, 0.82f));
    return {f.Armour(Loft(rings).Smooth(28.f)),
            f.Frame(BoxBetween({0.8f, 0.16f, -0.86f}, {1.03f, 0.27f, 0.86f})),
            f.Light(BoxBetween({1.f, 0.27f, -0.8f}, {1.02f, 0.3f, 0.8f})),
            f.Feather({0.93f, 0.5f, 0.8f}, {1.05f, 0.7f, -0.85f}, 0.26f, kRight, f.livery.accent),
            f.Light(Blade({0.4f, 0.47f, kEnd - 0.02f}, {0.98f, 0.74f, 1.9f}, {0.17f, 0.12f}, {0.f, 1.f, 1.f}, 0.55f)),
            Beam({0.5f, 0.74f, -kEnd + 0.04f}, {0.9f, 0.79f, -kEnd + 0.04f}, {0.05f, 0.06f})
                .Paint(palette::kDanger)
                .Glow()};
}

Model Hull(const Finish& f) {
    const Outline shape = outline::Symmetric({{0.5f, 0.f}, {0.5f, 0.85f}, {0.22f, 1.f}});
    // The outline is one unit wide and high, and the section scales and lifts it. A top of 0.98
    // gives a height of 0.78 that starts at kFloor.
    const auto ring = [](float z, float width, float top) { return Section{z, {width, top - kFloor}, {0.f, kFloor}}; };
    const Model hull = Loft(shape, Axis::Z,
                            {ring(-kEnd + 0.1f, 1.2f, 0.88f), ring(-1.2f, 1.3f, 0.98f), ring(0.9f, 1.3f, 0.84f),
                             ring(1.8f, 1.2f, 0.68f), ring(kEnd - 0.05f, 1.05f, 0.48f)});
    return {
        f.Armour(hull),
        f.Accent(Blade({0.f, 0.94f, 0.7f}, {0.f, 0.54f, kEnd + 0.14f}, {0.8f, 0.22f}, kUp, 0.5f)),
        f.Frame(Extrude(outline::Symmetric({{1.f, 1.9f}, {0.9f, kEnd - 0.03f}, {0.f, kEnd + 0.08f}}), Axis::Y, 0.06f)
                    .At(0.f, 0.18f, 0.f)),
        f.Frame(Patch(outline::Symmetric({{0.62f, 0.24f}, {0.46f, 0.39f}}), kEnd - 0.04f)),
        f.Frame(Extrude(outline::Symmetric({{0.68f, 0.2f}, {0.66f, 0.5f}, {0.48f, 0.74f}}), Axis::Z, 0.3f)
                    .At(0.f, 0.f, 0.17f - kEnd)),
        f.Accent(Box({0.03f, 0.16f, 0.4f}).At(0.2f, 0.26f, 0.1f - kEnd).Repeated(2, kRight * 0.36f).Mirrored()),
        f.Nozzle(0.19f, 0.3f).At(kExhaust).Mirrored(),
        f.Nozzle(0.055f, 0.6f).Turned(0.f, 180.f, 0.f).At(kMuzzle).Mirrored()};
}

Model Cabin(const Design& design, const Finish& f) {
    const Outline shape = outline::Symmetric({{0.5f, 0.f}, {0.36f, 0.85f}, {0.16f, 1.f}});
    // The cabin starts at 0.78, sunk into the hull, so that no gap shows between them.
    const auto ring = [](float z, float width, float top) { return Section{z, {width, top - 0.78f}, {0.f, 0.78f}}; };
    const float roof = kHeroCarSize.y;
    return Model{
        Loft(shape, Axis::Z, {ring(-0.5f, 1.3f, roof), ring(0.15f, 1.3f, roof), ring(1.05f, 1.f, 0.84f)})
            .Paint(Color::Hex(0x141C28))
            .Gloss()
            .Smooth(40.f),
        f.Armour(Loft(shape, Axis::Z,
                      {ring(-1.75f, 0.7f, 0.96f), ring(-0.7f, 1.32f, roof + 0.01f), ring(-0.4f, 1.34f, roof + 0.02f)})),
        f.Light(Blade({0.f, roof + 0.02f, -0.65f}, {0.f, 0.98f, -1.7f}, {0.14f, 0.06f}, kUp)),
        design.crest(f).Scaled(1.8f).At(0.f, roof - 0.04f, -0.35f)}
        .At(0.f, 0.f, design.coachwork.cabin);
}

/// The robot's back becomes a spoiler, and its shoulders stand over the rear wheels.
Model Trimmings(const Design& design, const Finish& f) {
    // Laid out for the right side; Mirrored adds the left one at the end. The plate of the spoiler
    // starts at x = 0, so its halves meet in the middle.
    const Model spoiler{
        f.Frame(Beam({0.4f, 0.85f, -1.75f}, {0.4f, 1.2f, -2.f}, {0.05f, 0.2f})),
        f.Accent(Plate({{0.f, 1.18f, -1.72f}, {0.95f, 1.22f, -1.95f}, {1.02f, 1.27f, -2.28f}, {0.f, 1.22f, -2.12f}},
                       kUp * 0.04f, 1.f)),
        design.wing(f).Scaled(1.6f).Turned(88.f, 0.f, 0.f).Turned(0.f, 0.f, 28.f).At(0.3f, 1.02f, -1.7f)};
    return Model{spoiler, design.pauldron(f).Scaled({1.5f, 1.5f, 2.8f}).At(0.76f, 0.93f, -1.f)}.Mirrored();
}

/// Where a point of the usual body lies on this one. The wheel arches stay as they are.
Vec3 Restyled(const Coachwork& coachwork, Vec3 point) {
    // Scales the height above kFloor, so the underside stays level. With a nose of 1.4, a point at
    // y = 0.5 on the very front rises to 0.2 + 0.3 * 1.4 = 0.62.
    const float nose = Lerp(1.f, coachwork.nose, InverseLerp(1.6f, kEnd, point.z));
    const float tail = Lerp(1.f, coachwork.tail, InverseLerp(-1.6f, -kEnd, point.z));
    return {point.x, kFloor + (point.y - kFloor) * nose * tail, point.z};
}

Model CarBody(const Design& design) {
    const Finish f{design.livery};
    Model body =
        Model{Hull(f), Flank(f).Mirrored()}.Deformed([&](Vec3 point) { return Restyled(design.coachwork, point); });
    // Cabin and trimmings join after the bending, so the coachwork's nose and tail don't distort
    // them. Occlusion comes last because it has to take in the whole car.
    return body.Add(Cabin(design, f)).Add(Trimmings(design, f)).Occluded(0.4f);
}

/// The same from both sides.
Model CarWheel(const Design& design) {
    constexpr int kSides = 12;
    const Finish f{design.livery};
    const float radius = kHeroCarWheelRadius;
    const float face = kTyreWidth * 0.5f;
    const Model rim{
        f.Light(Lathe({{0.29f, face}, {0.255f, face + 0.008f}}, kSides, Axis::X).Without(kRight).Without(-kRight)),
        f.Accent(Blade({face, -0.03f, 0.f}, {face, 0.27f, 0.f}, {0.1f, 0.06f}, kRight).Around(5, Axis::X))};
    // The tyre's profile is even about x = 0 and the rim is mirrored, so one mesh serves on either
    // side without being turned.
    return {Lathe({{radius - 0.06f, -face}, {radius, -face + 0.05f}, {radius, face - 0.05f}, {radius - 0.06f, face}},
                  kSides, Axis::X)
                .Paint(palette::kRubber)
                .Smooth(35.f),
            Model(rim).Mirrored()};
}

Object& AddRigid(Object& model, const char* name, Vec3 position, Asset<Mesh> mesh) {
    Object& part = model.AddChild(name, position);
    part.Add<MeshRenderer>(std::move(mesh), CastMaterial()).shadow = Shadow::Near;
    return part;
}

}  // namespace

HeroCarParts AddHeroCar(Object& model, int hero) {
    const Design& design = DesignOf(hero);
    const Symbol key{design.name};
    // The inner callback takes a copy of the design, since it may run after this function has
    // returned. Body and tyre share a key, so Cached has to tell them apart by their callbacks.
    AddRigid(model, "Body", kZero,
             Cached(key, [&] { return MakeMeshLater([design] { return CarBody(design).Build(); }); }));

    const Asset<Mesh> tyre = Cached(key, [&] { return MakeMeshLater([design] { return CarWheel(design).Build(); }); });
    const auto wheel = [&](const char* name, float side, float end) {
        return &AddRigid(model, name, kHub * Vec3{side, 1.f, end}, tyre);
    };
    // The exhaust nozzles were bent along with the hull, so their objects must move the same way.
    // The muzzles lie short of z = 1.6, where the nose begins to change, and keep their place.
    const Vec3 exhaust = Restyled(design.coachwork, kExhaust);
    const Quat backwards = Euler(0.f, 180.f, 0.f);
    // The result points at children of the model and holds no longer than they do. Braces are
    // evaluated from left to right, so the children are added in the order written.
    return {{wheel("FrontLeftWheel", -1.f, 1.f), wheel("FrontRightWheel", 1.f, 1.f), wheel("RearLeftWheel", -1.f, -1.f),
             wheel("RearRightWheel", 1.f, -1.f)},
            {&model.AddChild("LeftMuzzle", kMuzzle * kToLeftSide), &model.AddChild("RightMuzzle", kMuzzle)},
            {&model.AddChild("LeftExhaust", exhaust * kToLeftSide, backwards),
             &model.AddChild("RightExhaust", exhaust, backwards)}};
}

}  // namespace content::people
