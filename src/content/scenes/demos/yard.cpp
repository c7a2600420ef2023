/*
 * Builds the yard of the demos: a paved court in a meadow, a tower with a ramp, a gate, and
 * furnishings with a ring of trees. Masonry() and Furnishings() are the single source for what is
 * drawn, what collides and what the navigation is baked from. They are called anew for each use
 * and contain nothing random, so the results agree.
 */
#include "content/art/atlas/atlas.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/art/lighting.h"
#include "content/art/props/props.h"
#include "content/layers.h"
#include "content/scenes/demos/stage.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_source.h"
#include "engine/render/mesh_renderer.h"

namespace content::demos {
namespace {

using namespace engine;

// Half of the side of each square, in metres.
constexpr float kCourt = 24.f;
// Bounds the navigation only. It reaches 8 m beyond the court, while the nearest tree stands 39 m
// out.
constexpr float kWalkable = 32.f;
constexpr float kMeadow = 600.f;

// Four metres thick with its top at zero, level with the faces that GroundModel draws.
const Solid kGround = Solid::Over(Rect{}.Grown(kMeadow), -4.f, 0.f);

// The second coordinate of `place` is the world's z, and `yaw` is in degrees.
struct Furnishing {
    Prop prop;
    Vec2 place;
    float yaw = 0.f;
};

std::vector<Furnishing> Furnishings() {
    std::vector<Furnishing> all{
        {Prop::Container, {15.f, 12.f}, 20.f}, {Prop::Container, {-15.f, -12.f}, 90.f},
        {Prop::Crate, {6.f, 5.f}, 15.f},       {Prop::Crate, {7.3f, 5.6f}, 50.f},
        {Prop::Crate, {-7.f, 7.f}, 30.f},      {Prop::Barrel, {-8.2f, 6.2f}},
        {Prop::Barrel, {11.f, -7.f}},          {Prop::Crate, {12.f, -8.f}, 70.f},
        {Prop::Bench, {22.f, 0.f}, -90.f},     {Prop::Bench, {-22.f, -4.f}, 90.f},
        {Prop::Fountain, {4.f, 31.f}},
    };
    for (const float x : {-23.f, 23.f}) {
        for (const float z : {-23.f, 23.f}) all.push_back({Prop::ParkLamp, {x, z}});
    }
    constexpr Prop kTrees[] = {Prop::Tree, Prop::Pine, Prop::GoldenTree, Prop::Poplar, Prop::CherryTree};
    // A spiral: tree 0 stands 39 m from the middle and tree 59 at 68.5 m. The kinds take turns, so
    // trees 0, 5 and 10 are of the same kind, and the angle also serves as the yaw.
    for (int i = 0; i < 60; ++i) {
        const float angle = 137.5f * static_cast<float>(i);  // spreads them evenly, without rows
        const Vec3 place = AroundAxis(kUp, angle) * kForward * (39.f + 0.5f * static_cast<float>(i));
        all.push_back({kTrees[i % std::ssize(kTrees)], {place.x, place.z}, angle});
    }
    return all;
}

Pose PoseOf(const Furnishing& thing) {
    return {{thing.place.x, 0.f, thing.place.y}, AroundAxis(kUp, thing.yaw)};
}

/// The tower with its ramp, and a gate for the camera to duck under.
std::vector<Solid> Masonry() {
    // The ramp ends 3 m from the tower's middle, which is the face of the 6 m wide tower. The
    // gate's posts reach from 1.5 to 4.5 m on both sides, so the opening is 3 m wide, and the beam
    // lies on them at a height of 3 m.
    return {
        Solid::Standing({6.f, kTowerTop.y, 6.f}, Flat(kTowerTop)),
        Solid::Ramp(Flat(kTowerTop) + kBack * 19.f, kTowerTop + kBack * 3.f, 3.f, 0.4f),
        Solid::Standing({3.f, 3.f, 1.2f}, {-3.f, 0.f, 16.f}),
        Solid::Standing({3.f, 3.f, 1.2f}, {3.f, 0.f, 16.f}),
        Solid::Standing({9.6f, 0.8f, 1.8f}, {0.f, 3.f, 16.f}),
    };
}

Model Level(Vec2 min, Vec2 max) {
    return Polygon({{min.x, 0.f, min.y}, {min.x, 0.f, max.y}, {max.x, 0.f, max.y}, {max.x, 0.f, min.y}});
}

Model GroundModel() {
    // The strip runs from -600 to 24 in x and from 24 to 600 in z. Its four quarter turns close
    // around the court like a pinwheel, with neither a gap nor an overlap.
    return {Level(Vec2{-kCourt}, Vec2{kCourt}).Textured(Page::Flagstones, 6.f),
            Level({-kMeadow, kCourt}, {kCourt, kMeadow}).Around(4).Textured(Page::Grass, 12.f)};
}

Model MasonryModel() {
    Model model;
    for (const Solid& solid : Masonry()) model.Add(solid.Shape());
    return model.Paint(palette::kSand).Textured(Page::Masonry, 4.f).Occluded(3.f, 0.2f);
}

std::string BakeNavigation() {
    NavigationSource source{.limits = Bounds::Around(kZero, {2.f * kWalkable, 20.f, 2.f * kWalkable})};
    const auto add = [&](const Solid& solid, bool walkable) {
        source.boxes.push_back({solid.center, solid.size, solid.rotation, walkable});
    };
    add(kGround, true);
    // Masonry counts as walkable, so that the ramp and the tower's top can become part of the
    // mesh; furnishings are only obstacles.
    for (const Solid& solid : Masonry()) add(solid, true);
    for (const Furnishing& thing : Furnishings()) {
        // A design's solids are relative to the prop, so they take the same pose that AddYard
        // gives to the model.
        for (const Solid& solid : DesignOf(thing.prop).solids) add(solid.Placed(PoseOf(thing)), false);
    }
    return source.Bake();
}

}  // namespace

void AddYard() {
    AddLateAfternoon();
    Object& yard = CreateObject("Yard");
    yard.Add<NavigationMesh>(Cached([] { return BakeNavigation(); }));

    Object& ground = yard.AddChild("Ground").SetLayer(layer::kTerrain);
    AddColliders(ground, {&kGround, 1});
    ground.Add<MeshRenderer>(MakeMeshLater([] { return GroundModel().Build(); }), AtlasMaterial()).shadow =
        Shadow::None;

    Object& walls = yard.AddChild("Masonry").SetLayer(layer::kComplexStaticObject);
    AddColliders(walls, Masonry());
    walls.Add<MeshRenderer>(MakeMeshLater([] { return MasonryModel().Build(); }), AtlasMaterial()).shadow = Shadow::Far;

    for (const Furnishing& thing : Furnishings())
        Place(TemplateOf(thing.prop), yard).SetLocalPose(PoseOf(thing)).SetLayer(layer::kSimpleStaticObject);
}

}  // namespace content::demos
