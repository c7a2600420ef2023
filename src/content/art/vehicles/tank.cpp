/*
 * Builds a tank whose objects are nested the way it moves: the barrel hangs on the turret and the
 * muzzle on the barrel, so aim carries through, while tracks and wheels belong to the hull. Meshes
 * are cached and shared between tanks, but the material of the tracks is made anew for each. The
 * wreck puts the same pieces in the same places, then chars them into a single mesh that has no
 * moving parts.
 */
#include "content/art/vehicles/tank.h"

#include "content/art/vehicles/parts.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace content::vehicles {

using namespace engine;

namespace {

constexpr Color kArmour = Color::Hex(0x75804F);
constexpr Color kDarkArmour = Color::Hex(0x4E5838);
constexpr Vec3 kTrunnion{0.f, 0.4f, 1.1f};  // in the turret's space
// From the trunnion to the mouth. The barrel's last piece ends here and the muzzle object sits
// here, so both follow a change.
constexpr float kBarrelLength = 3.3f;

constexpr float kTrackCenter = 1.3f;  // from the middle
constexpr float kTrackWidth = 0.62f;

/// Both tracks. Their u counts links, and grows the way that they run when the tank drives backwards.
Model Tracks() {
    constexpr float kInner = kTrackCenter - kTrackWidth / 2.f;
    constexpr float kOuter = kTrackCenter + kTrackWidth / 2.f;
    // Pairs of (z, y), from the front of the ground run up and over the top to the back. The last
    // point joins the first along the ground, and this order sets the direction in which u grows.
    const Outline belt{{2.f, 0.02f},    {2.72f, 0.5f}, {2.8f, 0.8f},   {2.55f, 1.05f},
                       {-2.55f, 1.05f}, {-2.8f, 0.8f}, {-2.7f, 0.48f}, {-2.1f, 0.02f}};
    const auto corner = [](float x, Vec2 point, float u) {
        return Model::Corner{{x, point.y, point.x}, kWhite, {u, 0.f}, {}};
    };
    // Keeps just the two flat sides of the belt. The faces round its edge are made again below,
    // because they need a u that follows the links.
    Model track = Extrude(belt, Axis::X, kTrackWidth)
                      .WithoutWhere([](Vec3, Vec3 normal) { return std::abs(normal.x) < 0.5f; })
                      .At(kTrackCenter, 0.f, 0.f)
                      .Paint(kUnderside);
    // Carries on from face to face so that links run unbroken round the bends. The first stretch
    // is about 0.865 long, so links of 0.2 would take u from 0 to about 4.33.
    float u = 0.f;
    for (std::size_t i = 0; i < belt.size(); ++i) {
        const Vec2 from = belt[i];
        const Vec2 to = belt[(i + 1) % belt.size()];
        const float next = u + Distance(from, to) / kTank.linkLength;
        // This order of corners makes the face look outwards: on the ground run, across and then
        // forward gives a normal that points down. The reverse would turn the belt inside out.
        track.AddFace(std::array{corner(kInner, from, u), corner(kOuter, from, u), corner(kOuter, to, next),
                                 corner(kInner, to, next)});
        u = next;
    }
    return track.Mirrored();
}

Asset<Texture> LinkTexture() {
    // The colours along one link. As u grows by 1 per link, each pixel covers an eighth of it, and
    // the texture has to repeat because u runs far past 1.
    constexpr Color kAlongALink[] = {palette::kRubber, kUnderside,     palette::kSteel, palette::kSlate,
                                     palette::kIron,   palette::kIron, palette::kIron,  palette::kRubber};
    Picture picture{{std::ssize(kAlongALink), 1}};
    for (int x = 0; x < picture.Size().x; ++x) picture.At(x, 0) = Pack(kAlongALink[x]);
    return MakeTexture(std::move(picture), {.repeats = true, .mipmaps = true});
}

/// With holes that show it turning.
Model RoadWheel() {
    // Lies 5 mm outside the wheel's face, which is at 0.05, so that the two don't share a plane.
    const Model hole = SidePatch({-0.05f, 0.14f}, {0.05f, 0.24f}, 0.055f).Paint(kUnderside);
    // Half a wheel, without the disc at x = 0. Its mirror image closes it there, and the disc
    // would be hidden between the two.
    return Model{Lathe({{kTank.roadWheelRadius, 0.f}, {0.3f, 0.05f}}, 8, Axis::X).Without(-kRight).Paint(kArmour),
                 Model(hole).Around(3, Axis::X)}
        .Mirrored();
}

std::vector<Pose> RoadWheelPoses() {
    constexpr Vec3 kIdlerScale{1.f, 0.75f, 0.75f};
    std::vector<Pose> poses;
    for (const float side : {-1.f, 1.f}) {
        // The outer edge of the track, 1.3 + 0.31 = 1.61, so half of the wheel's thickness shows.
        const float x = side * (kTrackCenter + kTrackWidth / 2.f);
        // Six wheels from z = -1.85 to -1.85 + 5 * 0.73 = 1.8. A smaller, higher one at either end
        // makes eight a side, left side first.
        for (int i = 0; i < 6; ++i) poses.push_back({{x, 0.39f, -1.85f + 0.73f * static_cast<float>(i)}});
        for (const float z : {-2.45f, 2.45f}) poses.push_back({{x, 0.72f, z}, kNoRotation, kIdlerScale});
    }
    return poses;
}

Model Skirts() {
    // Panels 1.08 long at steps of 1.12 leave gaps of 0.04, and the row from -1.68 to 1.68 is
    // centred on the hull.
    return Box({0.06f, 0.42f, 1.08f}).At(1.68f, 0.94f, -1.68f).Repeated(4, {0.f, 0.f, 1.12f}).Mirrored().Paint(kArmour);
}

Model Hull() {
    // The lower hull is 2 wide and fills the space between the tracks. The upper one is 3.34 wide
    // and covers them, and it starts at 1.08, just below the lower one's top at 1.1, so no gap
    // shows.
    return Model{Extrude({{2.3f, 0.42f}, {2.85f, 0.95f}, {2.85f, 1.1f}, {-2.8f, 1.1f}, {-2.5f, 0.42f}}, Axis::X, 2.f)
                     .Paint(kDarkArmour),
                 Extrude({{2.92f, 1.08f}, {1.6f, 1.52f}, {-2.6f, 1.58f}, {-2.88f, 1.08f}}, Axis::X, 3.34f)
                     .Tapered(Axis::Y, {0.86f, 1.f, 1.f})
                     .Paint(kArmour),
                 Skirts(),
                 Box({1.7f, 0.05f, 0.12f}).At(0.f, 1.59f, -2.45f).Repeated(4, {0.f, 0.f, 0.2f}).Paint(palette::kIron),
                 Box({0.26f, 0.14f, 0.2f})
                     .At(1.15f, 1.3f, 2.5f)
                     .Paint(kDarkArmour)
                     .PaintWhere(kHeadlamp, [](Vec3, Vec3 normal) { return normal.z > 0.9f; })
                     .Mirrored(),
                 Cylinder(0.24f, 0.85f, 8, Axis::X).At(0.62f, 1.36f, -2.92f).Mirrored().Paint(palette::kRust),
                 Cylinder(0.3f, 0.1f).Turned(18.f, 0.f, 0.f).At(-0.5f, 1.44f, 1.92f).Paint(kDarkArmour)}
        .Occluded(0.8f);
}

Model Turret() {
    const Outline plan = outline::Symmetric({{0.42f, 1.35f}, {1.15f, 0.55f}, {1.15f, -0.8f}, {0.8f, -1.6f}});
    // Leans with the turret's side. The shift of 0.025 further down holds it clear of the armour:
    // at the height of 0.26 it is at 1.16, the wall at about 1.14.
    const Model chevron =
        Facing(kRight, {{1.135f, 0.26f, 0.3f}, {1.03f, 0.6f, 0.f}, {1.03f, 0.6f, -0.2f}, {1.135f, 0.26f, 0.1f}});
    return {Cylinder(0.95f, 0.16f, 10).Paint(palette::kIron),
            Loft(plan, Axis::Y, {{0.06f, {0.9f, 0.92f}}, {0.24f, {1.f, 1.f}}, {0.78f, {0.8f, 0.8f}, {0.f, -0.1f}}})
                .Paint(kArmour),
            Model(chevron).At(0.025f, 0.f, 0.f).Repeated(2, {0.f, 0.f, -0.34f}).Mirrored().Paint(palette::kChalk),
            Lathe({{0.38f, 0.78f}, {0.36f, 0.95f}, {0.2f, 1.02f}}).At(0.38f, 0.f, -0.45f).Paint(kDarkArmour),
            Model{Box({0.1f, 0.12f, 0.4f}), Cylinder(0.025f, 0.6f, 5, Axis::Z).At(0.f, 0.f, 0.45f)}
                .At(0.38f, 1.12f, -0.15f)
                .Paint(palette::kRubber),
            Box({0.34f, 0.2f, 0.3f})
                .At(-0.45f, 0.86f, 0.25f)
                .Paint(kDarkArmour)
                .PaintWhere(palette::kEnergy, [](Vec3, Vec3 normal) { return normal.z > 0.9f; }),
            Box({1.3f, 0.36f, 0.4f}, 0.05f).At(0.f, 0.45f, -1.65f).Paint(palette::kSand).Shaded(0.7f),
            Cone(0.02f, 1.4f, 4, 0.008f).At(-0.55f, 0.78f, -1.1f).Paint(palette::kRubber)};
}

Model Barrel() {
    // The origin is the trunnion, so a pitch of the barrel's object raises or lowers the gun about
    // it.
    return {Box({0.7f, 0.5f, 0.6f}, 0.08f).At(0.f, 0.f, 0.1f).Paint(kDarkArmour),
            Lathe({{0.17f, 0.3f},
                   {0.15f, 1.f},
                   {0.105f, 1.05f},
                   {0.1f, 1.8f},
                   {0.145f, 1.85f},
                   {0.145f, 2.25f},
                   {0.09f, 2.3f},
                   {0.085f, kBarrelLength - 0.3f}},
                  8, Axis::Z)
                .Paint(kArmour)
                .Smooth(50.f),
            Cylinder(0.13f, 0.34f, 8, Axis::Z).At(0.f, 0.f, kBarrelLength - 0.17f).Paint(palette::kRubber)};
}

}  // namespace

TankParts AddTank(Object& model) {
    Object& hull = AddPart(model, "Hull", kZero, Cached([] { return Shell{.trim = Hull()}.Build(); }));
    Object& turret =
        AddPart(model, "Turret", kTank.turretPivot, Cached([] { return Shell{.trim = Turret()}.Build(); }));
    Object& barrel = AddPart(turret, "Barrel", kTrunnion, Cached([] { return Shell{.trim = Barrel()}.Build(); }));
    TankParts parts{&hull, &turret, &barrel, &barrel.AddChild("Muzzle", kForward * kBarrelLength), {}, {}};

    // Not cached, so that a change to the material, such as moving its texture, affects this tank
    // alone. Both tracks are one mesh with this one material and therefore run together. The
    // texture itself is shared.
    parts.tracks = MakeMaterial({.name = "Tracks", .texture = Cached([] { return LinkTexture(); })});
    // Replaces the trim material from `AddPart`. The shell has no paint or glass, so the mesh has
    // a single section to cover.
    AddPart(hull, "Tracks", kZero, Cached([] { return Shell{.trim = Tracks()}.Build(); }))
        .Get<MeshRenderer>()
        ->SetMaterial(parts.tracks);
    const Built& wheel = Cached([] { return Shell{.trim = RoadWheel()}.Build(); });
    // The whole pose is set afterwards because `AddDetail` takes just a position, and the end
    // wheels are scaled as well.
    for (const Pose& pose : RoadWheelPoses())
        parts.wheels.push_back(&AddDetail(hull, "RoadWheel", kZero, wheel).SetLocalPose(pose));
    return parts;
}

Object& AddTankWreck(Object& model) {
    return AddPart(
        model, "Body", kZero, Cached([] {
            Model bottom{Hull(), Tracks()};
            // Placed by the same poses as the living tank's wheels, but merged into the mesh.
            for (const Pose& pose : RoadWheelPoses()) bottom.Add(RoadWheel().Placed(pose));
            // The gun droops by 14 degrees about its trunnion, which lowers the mouth by about 3.3
            // * sin 14 = 0.8. It must be turned before it is moved into the turret.
            Model top{Turret(), Barrel().Turned(14.f, 0.f, 0.f).At(kTrunnion)};
            // Gun and turret are twisted as one about the pivot, then set on the hull, so the gun
            // stays in its mount.
            return Shell{.trim = Charred({bottom, top.Turned(0.f, 40.f, 9.f).At(kTank.turretPivot)}, 0.015f)}.Build();
        }));
}

}  // namespace content::vehicles
