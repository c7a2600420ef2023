/*
 * Gives the vehicles their shared pieces and turns models into objects that can be drawn. A
 * `Shell` keeps faces apart by material, `Build` makes one mesh section for each part that isn't
 * empty and notes its coat, and `AddPart` lists materials in that same order. `AddDetail` builds
 * on `AddPart` for small pieces. The remaining functions make patches, wheels and a seat, or char
 * a finished model.
 */
#include "content/art/vehicles/parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace content::vehicles {

using namespace engine;

namespace {

// The paint matters for `Coat::Paint` alone. Trim and glass have one material each for all
// vehicles, so a change made to either at run time would show on all of them.
Asset<Material> MaterialOf(Coat coat, Color paint) {
    if (coat == Coat::Paint) return PaintMaterial(paint);
    if (coat == Coat::Trim) return Cached([] { return MakeMaterial({.name = "Trim"}); });
    return Cached([] {
        return MakeMaterial(
            {.name = "Glass", .blend = Blend::Alpha, .color = {0.2f, 0.33f, 0.42f, 0.42f}, .gloss = 1.f});
    });
}

}  // namespace

Shell& Shell::Add(const Shell& other) {
    paint.Add(other.paint);
    trim.Add(other.trim);
    glass.Add(other.glass);
    return *this;
}

Shell& Shell::Placed(const Pose& pose) {
    for (Model* model : {&paint, &trim, &glass}) model->Placed(pose);
    return *this;
}

Built Shell::Build() const {
    Built built;
    std::vector<MeshData> sections;
    const auto add = [&](Coat coat, const Model& model) {
        // An empty model is left out of both lists, which keeps `coats[i]` the coat of section i.
        // A shell with nothing but trim gets one section and one coat.
        if (model.IsEmpty()) return;
        built.coats.push_back(coat);
        sections.push_back(model.Build());
    };
    // Paint goes first, so it is material 0 wherever there is any; `CarParts` promises this to its
    // users.
    add(Coat::Paint, paint);
    add(Coat::Trim, trim);
    add(Coat::Glass, glass);
    built.mesh = MakeMesh(sections);
    return built;
}

Asset<Material> PaintMaterial(Color color) {
    return Cached(Symbol{fmt::format("Paint {} {} {}", color.r, color.g, color.b)},
                  [&] { return MakeMaterial({.name = "Body", .color = color}); });
}

Object& AddPart(Object& parent, std::string name, Vec3 position, const Built& built, Color paint) {
    Object& part = parent.AddChild(std::move(name), position);
    auto& renderer = part.Add<MeshRenderer>(built.mesh);
    // The list must start empty for material i to belong to section i.
    renderer.materials.clear();
    for (const Coat coat : built.coats) renderer.materials.push_back(MaterialOf(coat, paint));
    renderer.shadow = Shadow::Near;
    return part;
}

Object& AddDetail(Object& parent, std::string name, Vec3 position, const Built& built, Color paint) {
    Object& part = AddPart(parent, std::move(name), position, built, paint);
    const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>();
    renderer->shadow = Shadow::None;
    // With no mesh to take over, nothing is drawn beyond this distance.
    renderer->simpler = {{kDetailDistance, nullptr}};
    return part;
}

Model Facing(Vec3 direction, std::vector<Vec3> points) {
    Vec3 area = kZero;
    // Sums the cross products of a fan of triangles, which gives a vector along the face's normal.
    // The points (0, 0, 0), (0, 1, 0), (0, 1, 1) give (1, 0, 0): they look right already, and are
    // reversed if left is wanted. Summing the whole fan also copes with outlines that aren't
    // convex.
    for (std::size_t i = 2; i < points.size(); ++i) area += Cross(points[i - 1] - points[0], points[i] - points[0]);
    if (Dot(area, direction) < 0.f) std::ranges::reverse(points);
    return Polygon(points);
}

Model EndPatch(Vec2 a, Vec2 b, float z) {
    // The sign of `z` picks front or back, so it must not be zero.
    return Facing({0.f, 0.f, z}, {{a.x, a.y, z}, {a.x, b.y, z}, {b.x, b.y, z}, {b.x, a.y, z}});
}

Model SidePatch(Vec2 a, Vec2 b, float x) {
    return Facing(kRight, {{x, a.y, a.x}, {x, b.y, a.x}, {x, b.y, b.x}, {x, a.y, b.x}});
}

Model CarWheel(float radius, float width, Color rim) {
    constexpr int kSides = 12;
    const float face = width * 0.5f;
    const float inner = radius * 0.64f;
    // Lifts the slots 6 mm off the wheel's face, as faces in the same plane would flicker.
    const float proud = face + 0.006f;
    const Model slot = Facing(
        kRight,
        {{proud, inner * 0.3f, 0.f}, {proud, inner * 0.85f, inner * 0.3f}, {proud, inner * 0.85f, -inner * 0.3f}});
    // The discs that close the ends have their middles on the axle, while those of the tyre's
    // faces lie beyond `inner`.
    const auto isRim = [&](Vec3 middle, Vec3) { return std::hypot(middle.y, middle.z) < inner * 0.5f; };
    return {Lathe({{inner, -face}, {radius, -face + 0.025f}, {radius, face - 0.025f}, {inner, face}}, kSides, Axis::X)
                .Paint(palette::kRubber)
                .PaintWhere(rim, isRim)
                .Smooth(40.f),
            Model(slot).Paint(kUnderside).Around(5, Axis::X).Mirrored()};
}

Model SpokedWheel(float radius, float thickness, int spokes, float spokeWidth, Color rim) {
    constexpr int kSides = 14;
    const float half = thickness * 0.5f;
    const float inner = radius - thickness;
    const Vec2 shoulder{radius - thickness * 0.4f, half};
    const Vec2 bead{inner + thickness * 0.2f, half * 0.7f};
    const Vec2 flip{1.f, -1.f};
    // Picks the faces that look back at the axle. The tyre's sides look mostly along it and stay
    // rubber.
    const auto isRim = [](Vec3 middle, Vec3 normal) { return Dot(Normalized(middle), normal) < -0.7f; };
    return {Lathe({{radius, 0.f}, shoulder, bead, {inner, 0.f}, bead * flip, shoulder * flip, {radius, 0.f}}, kSides,
                  Axis::X)
                .Paint(palette::kRubber)
                .PaintWhere(rim, isRim)
                .Smooth(50.f),
            SidePatch({-spokeWidth * 0.5f, 0.f}, {spokeWidth * 0.5f, inner}, 0.f)
                .TwoSided()
                .Around(spokes, Axis::X)
                .Paint(rim),
            Cylinder(thickness * 0.6f, thickness + 0.03f, 6, Axis::X).Paint(palette::kSteel)};
}

Model Seat() {
    return Model{
        BoxBetween({-0.24f, 0.f, -0.15f}, {0.24f, 0.13f, 0.32f}).Without(-kUp),
        Extrude(outline::Symmetric({{0.24f, 0.f}, {0.22f, 0.56f}, {0.11f, 0.62f}, {0.1f, 0.8f}}), Axis::Z, 0.1f)
            .Without(-kUp)
            .Turned(-14.f, 0.f, 0.f)
            .At(0.f, 0.1f, -0.2f)}
        .Paint(kUpholstery);
}

Model Charred(Model model, float dents) {
    // The patches depend on position alone, so a model rusts the same way each time: a face at the
    // origin gives 0 and stays black, one at z = 0.5 gives nearly 1 and rusts.
    const auto isRusty = [](Vec3 middle, Vec3) {
        return std::sin(middle.z * 3.1f + middle.x * 2.3f + middle.y * 5.f) > 0.55f;
    };
    // Rust comes after the grading, which would cover it. Lamps lose their glow here too.
    return model.Graded(Color::Hex(0x17161A), Color::Hex(0x45413F))
        .PaintWhere(Color::Hex(0x4F3628), isRusty)
        .Glow(0.f)
        .Gloss(0.f)
        .Roughened(dents);
}

}  // namespace content::vehicles
