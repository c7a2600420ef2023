/*
 * Turns a `Prop` into its design, its mesh or a template of an object, and holds the shapes that
 * several designs share. The designs are all made together when the first one is asked for, and
 * kept in a table with the value of `Prop` as the index. Meshes and templates carry only the
 * `Prop` and look the design up again when they are built.
 */
#include "content/art/props/props.h"

#include "content/art/props/designs.h"
#include "content/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSignGlow = 0.45f;

std::vector<PropDesign> DesignAll() {
    using namespace props;
    // A prop that no family lists keeps an empty design, without even a name.
    std::vector<PropDesign> designs(static_cast<std::size_t>(Prop::Count));
    for (const auto& family : {StreetFurniture(), Nature(), RoofClutter(), Harbour(), Airfield(), Landmarks()}) {
        for (const Entry& entry : family) designs[static_cast<std::size_t>(entry.prop)] = entry.design();
    }
    return designs;
}

Model LitPanel(const Cutting& cutting, Vec2 size) {
    return Panel(size, cutting.uv).Showing(cutting.page).Glow(kSignGlow);
}

}  // namespace

const PropDesign& DesignOf(Prop prop) {
    // The table is never changed after this, so the returned reference stays good. A design
    // function must not call `DesignOf`, as that would enter this initialisation again while it
    // runs. `at` throws for `Prop::Count`.
    static const std::vector<PropDesign> designs = DesignAll();
    return designs.at(static_cast<std::size_t>(prop));
}

Asset<Mesh> MeshOf(Prop prop) {
    // The name is the key of the cache, so no two designs may share one.
    return Cached(DesignOf(prop).name, [prop] {
        return MakeMeshLater([prop] { return Model{DesignOf(prop).model, DesignOf(prop).crown.near}.Build(); });
    });
}

Template TemplateOf(Prop prop) {
    return {std::string{DesignOf(prop).name}, [prop](Object& root) {
                root.SetLayer(layer::kSimpleStaticObject);
                root.Add<MeshRenderer>(MeshOf(prop), AtlasMaterial()).shadow = Shadow::Near;
                AddColliders(root, DesignOf(prop).solids);
            }};
}

void AddColliders(Object& object, std::span<const Solid> solids) {
    for (const Solid& solid : solids) {
        if (!solid.IsBox()) {
            // `Shape` already includes the centre and the rotation, so this collider can sit on
            // the object itself even when the solid is tilted.
            object.Add<MeshCollider>(std::make_shared<const MeshData>(solid.Shape().Build()), true);
        } else if (solid.rotation == kNoRotation) {
            object.Add<BoxCollider>(solid.size, solid.center);
        } else {
            // A box collider is given only a size and a centre here, so the tilt has to come from
            // a child object.
            object.AddChild("Slope", solid.center, solid.rotation).Add<BoxCollider>(solid.size);
        }
    }
}

Model props::Block(Vec3 size) {
    return Box(size).Standing().Without(kDown);
}

Model props::Strut(Vec3 from, Vec3 to, float thickness) {
    // Both ends are left open, so they should be buried in something or out of sight.
    return Beam(from, to, Vec2{thickness}).Without(to - from).Without(from - to);
}

Model props::Turnery(const std::vector<Vec2>& profile, int sides) {
    return Lathe(profile, sides).Without(kDown);
}

Model props::Umbrella(Color stripe) {
    const auto everyOtherGore = [](Vec3 middle, Vec3) {
        // Splits the circle into eighths. A face at 0 degrees gives floor(8.5) = 8 and gets the
        // stripe; one at 45 gives 9 and doesn't. The 8 in 8.5 keeps the number positive, so that
        // `%` works for negative angles too.
        return FloorToInt(std::atan2(middle.x, middle.z) / (kPi / 4.f) + 8.5f) % 2 == 0;
    };
    return Model{Strut(kZero, {0.f, 2.5f, 0.f}, 0.05f),
                 Cone(1.4f, 0.55f, 8).Without(kDown).TwoSided().At(0.f, 2.2f, 0.f)}
        .Paint(palette::kChalk)
        .PaintWhere(stripe, everyOtherGore);
}

Model props::SignBoard(Sign sign, float width) {
    // The height is a quarter of the width, so a cutting of another shape would be stretched.
    return LitPanel(CuttingOf(sign), {width, width / 4.f});
}

Model props::Poster(int poster, float width) {
    return LitPanel(PosterCutting(poster), {width, width / 2.f});
}

}  // namespace content
