#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/mesh_data.h"

namespace content {

enum class Axis { X, Y, Z };

/// A page of the texture atlas; see atlas/atlas.h.
enum class Page : std::uint8_t;

/// Faces that are being modelled. The shapes of shapes.h are models, and so is any list of models. Each change acts on
/// all that the model holds so far and returns it, so a description reads from left to right, and a group that is
/// placed as a whole is a local frame:
///
///     Model lamp{
///         Cylinder(0.06f, 4.f).Standing().Paint(palette::kIron),
///         Model{Box({0.9f, 0.1f, 0.2f}, 0.03f).Paint(palette::kIron),
///               Sphere(0.15f).At(0.f, -0.1f, 0.f).Paint(palette::kLamplight).Glow()}
///             .At(0.5f, 4.f, 0.f).Mirrored(),
///     };
///     MeshData mesh = lamp.Occluded(1.f).Build();
///
/// Normals are worked out last, so any stretch or bend is safe. Keep a result as a `Model`, never as a reference.
class Model {
public:
    struct Corner {
        engine::Vec3 position;
        engine::Color color;
        engine::Vec2 uv;
        engine::SkinWeights skin;
    };

    /// Chooses faces by their middle and the way they look.
    using FaceTest = std::function<bool(engine::Vec3 middle, engine::Vec3 normal)>;

    Model() = default;
    Model(std::initializer_list<Model> parts);

    Model& Add(const Model& part);
    /// One face, convex or not, whose corners run clockwise as seen from its front.
    Model& AddFace(std::span<const Corner> faceCorners);

    // Placing

    Model& At(engine::Vec3 offset) { return Placed({offset}); }
    Model& At(float x, float y, float z) { return At({x, y, z}); }
    /// About the origin, so turn first and move afterwards.
    Model& Turned(float pitch, float yaw, float roll) { return Turned(engine::Euler(pitch, yaw, roll)); }
    Model& Turned(engine::Quat rotation) { return Placed({engine::kZero, rotation}); }
    /// A negative factor flips the model, and it stays right side out.
    Model& Scaled(engine::Vec3 factors) { return Placed({engine::kZero, engine::kNoRotation, factors}); }
    Model& Scaled(float factor) { return Scaled(engine::Vec3{factor}); }
    Model& Placed(const engine::Pose& pose);
    /// Lifts or lowers it until its lowest point is at height 0.
    Model& Standing() { return At(0.f, -Bounds().min.y, 0.f); }

    // Repeating

    /// Adds its mirror image across the plane where `axis` is 0.
    Model& Mirrored(Axis axis = Axis::X);
    /// The same across x for a skinned model: the image is bound to `otherSide(bone)`.
    Model& Mirrored(const std::function<int(int bone)>& otherSide);
    /// `count` in all, each `step` further than the last.
    Model& Repeated(int count, engine::Vec3 step);
    /// `count` in all, spread evenly round an axis through the origin.
    Model& Around(int count, Axis axis = Axis::Y);

    // Shaping

    /// Narrows it along `axis`: its far end is scaled by `endScale` about its middle, and moved by `endShift`.
    Model& Tapered(Axis axis, engine::Vec3 endScale, engine::Vec3 endShift = engine::kZero);
    Model& Deformed(const std::function<engine::Vec3(engine::Vec3 position)>& move);
    /// Moves each point by up to `metres` without opening seams: for rocks, foliage and wrecks.
    Model& Roughened(float metres, int seed = 0);
    /// Drops the faces that look in `direction`: those that nobody sees cost as much as the others.
    Model& Without(engine::Vec3 direction);
    Model& WithoutWhere(const FaceTest& test);
    /// Adds a back to each face.
    Model& TwoSided();

    // Surface

    Model& Paint(engine::Color color);
    Model& PaintWhere(engine::Color color, const FaceTest& test);
    /// Blends from one colour at its lowest point to another at its highest.
    Model& Graded(engine::Color bottom, engine::Color top);
    /// Darker below 1 and brighter above.
    Model& Shaded(float factor);
    /// Darkens its lowest `height` metres, and faces that look down, as the nearby ground would.
    Model& Occluded(float height, float strength = 0.35f);
    Model& Glow(float amount = 1.f);
    /// Lets it mirror the sky and the sun: glass, car paint, polished metal.
    Model& Gloss(float amount = 1.f);
    /// Shades across every edge that bends less than `creaseDegrees`. Faces are flat until this is called.
    Model& Smooth(float creaseDegrees = 65.f);
    /// Shows a page with the texture coordinates that the faces have, as those of `Panel`. The paint tints it.
    Model& Showing(Page page);
    /// Covers it with a page that repeats every `metres`, upright on walls and seen from above on level ground.
    Model& Textured(Page page, float metres);
    Model& Textured(Page page, const std::function<engine::Vec2(engine::Vec3 position, engine::Vec3 normal)>& uvAt);

    // Skinning. A model with any bound face builds a skinned mesh, in which the other faces follow bone 0.

    Model& Bound(int bone);
    /// For a joint: it follows `bone` up to `from` and `nextBone` from `to` on, and both in between.
    Model& Bound(int bone, int nextBone, engine::Vec3 from, engine::Vec3 to);
    /// For what spans several joints.
    Model& Weighted(const std::function<engine::SkinWeights(engine::Vec3 position)>& weightsAt);

    // Results

    bool IsEmpty() const { return faces.empty(); }
    engine::Bounds Bounds() const;
    /// What its faces enclose, if they are closed; negative when they are inside out.
    float Volume() const;
    /// Triangles without an area are left out.
    engine::MeshData Build() const;

private:
    friend class MeshAssembler;

    struct Face {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        /// Faces of one group shade into each other; 0 is flat.
        int smoothGroup = 0;
        float creaseCosine = 1.f;
        float glow = 0.f;
        float gloss = 0.f;
        Page page{};
    };

    std::span<Corner> CornersOf(const Face& face) { return {corners.data() + face.first, face.count}; }
    std::span<const Corner> CornersOf(const Face& face) const { return {corners.data() + face.first, face.count}; }
    /// The normal times twice the area.
    engine::Vec3 AreaVector(const Face& face) const;
    engine::Vec3 Normal(const Face& face) const;
    bool Passes(const Face& face, const FaceTest& test) const;
    Model& Reversed();

    std::vector<Corner> corners;
    std::vector<Face> faces;
    int smoothGroups = 0;
    bool skinned = false;
};

/// The direction in which an axis grows.
constexpr engine::Vec3 Along(Axis axis) {
    return axis == Axis::X ? engine::kRight : (axis == Axis::Y ? engine::kUp : engine::kForward);
}

}  // namespace content
