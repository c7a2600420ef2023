#pragma once

#include <vector>

#include "content/art/kit/model.h"

// What models are made of. Shapes are white and flat-shaded, and centred on the origin unless their points are given.
// Solids come out right side out whichever way their points run.
namespace content {

/// A closed flat figure. Across the axis Y its points mean (x, z); across Z, (x, y); across X, (z, y), which is the
/// side view of something that faces forward.
using Outline = std::vector<engine::Vec2>;

namespace outline {

/// One unit wide and high, with its corners cut by `chamfer` (up to 0.5). It always has eight points.
Outline Square(float chamfer = 0.f);
/// One unit across. It has a flat side at the bottom.
Outline Circle(int sides = 8);
/// The points of one half, followed by their mirror images across x = 0.
Outline Symmetric(Outline half);

}  // namespace outline

/// A cross-section of a loft.
struct Section {
    /// Its place along the axis.
    float at = 0.f;
    /// Scales the outline; zero makes a tip.
    engine::Vec2 size{1.f, 1.f};
    engine::Vec2 center{0.f, 0.f};
    /// Used here in place of the loft's outline, and with as many points.
    Outline outline;
};

/// 12 triangles, or 44 with a bevel.
Model Box(engine::Vec3 size, float bevel = 0.f);
/// The box between two opposite corners.
Model BoxBetween(engine::Vec3 corner, engine::Vec3 opposite, float bevel = 0.f);
/// A box from one point to another; `size` is its width and height as seen along it.
Model Beam(engine::Vec3 from, engine::Vec3 to, engine::Vec2 size, float bevel = 0.f);

Model Cylinder(float radius, float length, int sides = 8, Axis axis = Axis::Y);
/// Upright, from height 0; a `topRadius` cuts off its tip.
Model Cone(float radius, float height, int sides = 8, float topRadius = 0.f);
Model Sphere(float radius, int sides = 8);
/// A capsule between the centres of its two rounded ends.
Model Limb(engine::Vec3 from, engine::Vec3 to, float fromRadius, float toRadius, int sides = 6);
/// A pipe along a path.
Model Tube(const std::vector<engine::Vec3>& path, float radius, int sides = 6);

/// The outline, which may be concave, made `depth` thick along `axis`.
Model Extrude(const Outline& shape, Axis axis, float depth, float bevel = 0.f);
/// Spins points of (radius, place along the axis). The ends are closed, unless the profile ends where it began: a ring.
Model Lathe(const std::vector<engine::Vec2>& profile, int sides = 8, Axis axis = Axis::Y);
/// A solid through cross-sections: a torso along Y, a car's body along Z.
///
///     Loft(outline::Square(0.2f), Axis::Y, {{0.f, {0.3f, 0.2f}}, {0.4f, {0.42f, 0.26f}}, {0.5f, {0.2f, 0.15f}}})
Model Loft(const Outline& shape, Axis axis, const std::vector<Section>& sections);
/// A solid through any rings of equally many points.
Model Loft(const std::vector<std::vector<engine::Vec3>>& rings);

/// One face, whose points run clockwise as seen from its front.
Model Polygon(const std::vector<engine::Vec3>& points);
/// An upright rectangle that faces +z. It shows the part `uv` of a page the right way round; see `Model::Showing`.
Model Panel(engine::Vec2 size, engine::Rect uv = {{0.f, 0.f}, {1.f, 1.f}});

}  // namespace content
