#include "content/city/city.h"

#include "content/baked.h"
#include "content/city/ground_model.h"
#include "content/city/scenery.h"
#include "content/layers.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/camera_input/collision/markers.h"

namespace content::city {

using namespace engine;

namespace {

// Metres from the camera, at High quality
constexpr float kNearGroundRange = 85.f;
constexpr float kNearStructureRange = 55.f;
constexpr float kTrimRange = 95.f;
constexpr float kSmallPropRange = 70.f;
constexpr float kPostRange = 130.f;

/// A prop that is taller than this is missed sooner when it is not drawn.
constexpr float kPostHeight = 3.5f;
/// A large prop that is wider than this, as a crane's leg is and a trunk is not, counts as a building.
constexpr float kClimbableWidth = 1.f;
constexpr float kShellThickness = 25.f;

/// One of these stands in for the tint of each tree's leaves: few, so that crowns alike share a draw call.
constexpr Color kCrownTints[] = {{0.9f, 0.95f, 0.89f}, {0.98f, 0.995f, 0.97f}};
/// The camera begins to see through a crown a little inside its outline.
constexpr float kCrownShapeShare = 0.9f;

struct ChunkMeshes {
    Chunk::Kind kind;
    Asset<Mesh> near;
    Asset<Mesh> distant;
};

const std::vector<ChunkMeshes>& SceneryMeshes() {
    return Cached([] {
        std::vector<ChunkMeshes> meshes;
        for (Chunk& chunk : MergeScenery(TheLayout())) {
            meshes.push_back({chunk.kind, MakeMesh(std::move(chunk.near)), MakeMesh(std::move(chunk.distant))});
        }
        return meshes;
    });
}

struct SeeThroughMeshes {
    Asset<Mesh> near;
    Asset<Mesh> distant;
    Bounds bounds;
};

MeshData Tinted(MeshData mesh, Color tint) {
    for (Vertex& vertex : mesh.vertices) vertex.color = Pack(Unpack(vertex.color) * tint);
    return mesh;
}

const SeeThroughMeshes& CrownMeshes(Prop prop, int tint) {
    return Cached(Symbol{fmt::format("{} {}", DesignOf(prop).name, tint)}, [prop, tint] {
        const PropDesign::Crown& crown = DesignOf(prop).crown;
        const Color color = kCrownTints[tint];
        return SeeThroughMeshes{MakeMeshLater([&crown, color] { return Tinted(crown.near.Build(), color); }),
                                MakeMeshLater([&crown, color] { return Tinted(crown.distant.Build(), color); }),
                                crown.near.Bounds()};
    });
}

/// For each fixture that the camera sees through, in order.
const std::vector<SeeThroughMeshes>& FixtureMeshes() {
    return Cached([] {
        std::vector<SeeThroughMeshes> meshes;
        for (const Fixture& fixture : TheLayout().fixtures) {
            if (!fixture.isSeeThrough) continue;
            const Asset<Mesh> whole = MakeMeshLater([&fixture] {
                return Model{fixture.model, fixture.detail}.Build();
            });
            meshes.push_back(
                {whole, fixture.detail.IsEmpty() ? whole : MakeMeshLater([&fixture] { return fixture.model.Build(); }),
                 fixture.model.Bounds()});
        }
        return meshes;
    });
}

/// The camera looks on through it and fades its material while it stands in the way. Each kind has a material of its
/// own, so that what fades with it is the rest of its kind, not the whole city.
MeshRenderer& AddSeeThrough(Object& object, const SeeThroughMeshes& meshes) {
    using namespace KavoGame::Character::CollisionSystem;
    object.Add<TransparentCollision>();
    const Asset<Material>& material = Cached(Symbol{object.Name()}, [] { return MakeMaterial(*AtlasMaterial()); });
    MeshRenderer& renderer = object.Add<MeshRenderer>(meshes.near, material);
    if (meshes.distant != meshes.near) renderer.simpler = {{kNearStructureRange, meshes.distant}};
    return renderer;
}

int NearestCrownTint(Color tint) {
    const auto away = [&](Color each) { return Length(Vec3{each.r - tint.r, each.g - tint.g, each.b - tint.b}); };
    return static_cast<int>(std::ranges::min_element(kCrownTints, {}, away) - std::begin(kCrownTints));
}

/// The leaves of a tree, which the camera's rays alone meet.
void AddCrown(Object& tree, const PlacedProp& placed) {
    if (DesignOf(placed.prop).crown.near.IsEmpty()) return;
    const SeeThroughMeshes& meshes = CrownMeshes(placed.prop, NearestCrownTint(placed.tint));
    Object& crown = tree.AddChild("Crown").SetLayer(layer::kCameraOnly);
    crown.Add<BoxCollider>(meshes.bounds.Size() * kCrownShapeShare, meshes.bounds.Center());
    AddSeeThrough(crown, meshes).shadow = Shadow::Far;
}

/// Drawn after the walls, which hide most of it.
Asset<Material> GroundMaterial() {
    return Cached([] { return MakeMaterial({.name = "Ground", .texture = AtlasMaterial()->texture, .order = 1}); });
}

void AddScenery(Object& parent) {
    for (const ChunkMeshes& chunk : SceneryMeshes()) {
        MeshRenderer& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(chunk.near, AtlasMaterial());
        switch (chunk.kind) {
            case Chunk::Kind::Ground:
                renderer.SetMaterial(GroundMaterial());
                renderer.simpler = {{kNearGroundRange, chunk.distant}};
                renderer.shadow = Shadow::None;
                break;
            case Chunk::Kind::Structures:
                renderer.simpler = {{kNearStructureRange, chunk.distant}};
                renderer.shadow = Shadow::Far;
                break;
            case Chunk::Kind::Trim:
                renderer.simpler = {{kTrimRange, nullptr}};
                renderer.shadow = Shadow::Near;
                break;
        }
    }
}

void AddProp(Object& parent, const PlacedProp& placed) {
    const PropDesign& design = DesignOf(placed.prop);
    Object& object = parent.AddChild(std::string{design.name}).SetLocalPose(placed.pose);
    AddColliders(object, design.solids);
    const Vec3 size = design.solids.empty() ? kZero : design.solids.front().size;
    if (design.distant.IsEmpty()) {
        MeshRenderer& renderer = object.Add<MeshRenderer>(MeshOf(placed.prop), AtlasMaterial());
        renderer.shadow = Shadow::Near;
        renderer.drawDistance = size.y > kPostHeight ? kPostRange : kSmallPropRange;
    } else if (size.x > kClimbableWidth) {
        object.VisitTree(Search::InactiveToo, [](Object& part) { part.SetLayer(layer::kComplexStaticObject); });
    }
    AddCrown(object, placed);
}

void AddSolids(Object& city, const Layout& layout) {
    Object& ground = city.AddChild("Ground").SetLayer(layer::kTerrain);
    AddColliders(ground, layout.Ground());

    Object& buildings = city.AddChild("Buildings").SetLayer(layer::kComplexStaticObject);
    for (const Building& building : layout.buildings) {
        const Vec3 foot = AtHeight(building.tiers.front().plan.Center());
        std::vector<Solid> solids = building.Solids();
        for (Solid& solid : solids) solid.center -= foot;
        AddColliders(buildings.AddChild(building.name, foot), solids);
    }

    Object& props = city.AddChild("Props").SetLayer(layer::kSimpleStaticObject);
    auto seeThrough = FixtureMeshes().begin();
    for (const Fixture& fixture : layout.fixtures) {
        if (fixture.solids.empty() && !fixture.isSeeThrough) continue;
        Object& object = (fixture.isTerrain ? ground : props).AddChild(fixture.name);
        AddColliders(object, fixture.solids);
        if (!fixture.isSeeThrough) continue;
        MeshRenderer& renderer = AddSeeThrough(object, *seeThrough++);
        renderer.shadow = Shadow::Near;
        renderer.drawDistance = kTrimRange;  // farther off, the scenery's distant meshes have it
    }
    for (const PlacedProp& placed : layout.props) AddProp(props, placed);
}

void AddSea(Object& city, const Layout& layout) {
    Object& sea = city.AddChild("Sea").SetLayer(layer::kWater);
    sea.Add<MeshRenderer>(MakeMeshLater([] { return WaterOf(TheLayout()).Build(); }),
                          MakeMaterial({.name = "Sea", .shading = Shading::Water, .twoSided = true, .order = 2}))
        .shadow = Shadow::None;
    // It goes round the town, so that nothing under the streets is ever in it.
    for (const Rect& plan : Subtract(Rect{}.Grown(kBoundary), layout.Town())) {
        const Solid volume = Solid::Over(plan, kSeabedLevel, kSeaLevel);
        sea.Add<BoxCollider>(volume.size, volume.center).SetTrigger(true);
    }

    Object& seabed = city.AddChild("Seabed").SetLayer(layer::kTerrain);
    seabed
        .Add<MeshRenderer>(MakeMeshLater([] { return Seabed().Build(); }),
                           MakeMaterial({.name = "Seabed", .texture = AtlasMaterial()->texture, .order = 3}))
        .drawDistance = kSeaLevel - kSeabedLevel;  // so it shows only from under the surface
    AddColliders(seabed,
                 std::array{Solid::Over(Rect{}.Grown(kBoundary), kSeabedLevel - kShellThickness, kSeabedLevel)});
}

/// Walls and a lid, which also end whatever is shot at the sky.
void AddShell(Object& city) {
    const Rect inside = Rect{}.Grown(kBoundary);
    const Rect outside = inside.Grown(kShellThickness);
    std::vector<Solid> solids{Solid::Over(outside, kCeilingLevel, kCeilingLevel + kShellThickness)};
    for (const Rect& wall : Subtract(outside, inside))
        solids.push_back(Solid::Over(wall, kSeabedLevel - kShellThickness, kCeilingLevel));
    AddColliders(city.AddChild("Boundary").SetLayer(layer::kBoundary), solids);
}

}  // namespace

Object& AddCity() {
    const Layout& layout = TheLayout();
    Object& city = CreateObject("City");
    AddScenery(city.AddChild("Scenery"));
    AddSolids(city, layout);
    AddSea(city, layout);
    AddShell(city);
    try {
        ParseBaked("city/navigation.bin", [&](const std::string& mesh) { city.Add<NavigationMesh>(mesh); });
    } catch (const std::runtime_error& error) {
        log::Error("{}", error.what());  // without a way to find, the people stand still, and the rest plays
    }
    return city;
}

std::vector<std::function<void()>> Preparations() {
    return {TheLayout, AtlasMaterial, SceneryMeshes, FixtureMeshes};
}

Asset<Texture> MapTexture() {
    return Cached([] { return MakeTexture(ReadBakedPicture("city/map.png"), {.mipmaps = true}); });
}

}  // namespace content::city
