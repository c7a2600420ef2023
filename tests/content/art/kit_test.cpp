/*
 * Checks the modelling kit by building small models and measuring the meshes that come out of
 * them. The first test compares the volume that each shape encloses with the one that geometry
 * gives. The others look at single vertices, to see where smooth shading shares them and which
 * bones they follow after mirroring.
 */
#include "content/art/kit/kit.h"

#include "support/mesh_checks.h"

using namespace content;
using namespace engine;

namespace {

// Adds up the signed tetrahedra between the origin and each triangle, whose triple product is six
// times their volume. A face turned inside out counts as negative, and only for a closed mesh does
// the sum not depend on where the origin lies.
float EnclosedVolume(const MeshData& mesh) {
    float sum = 0.f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        sum += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return sum / 6.f;
}

TEST(ModellingKit, SolidsAreClosedAndRightSideOut) {
    // Its area is 2 + 1 = 3, so an extrusion by 1 encloses 3.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        Model model;
        float volume;
    } solids[] = {
        {"box", Box({1, 2, 3}), 6.f},
        {"bevelled box", Box({1, 1, 1}, 0.1f), 0.945f},
        {"pyramid", Box({1, 3, 1}).Tapered(Axis::Y, kZero), 1.f},
        {"upright beam", Beam(kZero, {0, 2, 0}, {1, 1}), 2.f},
        {"cylinder", Cylinder(1, 1, 64, Axis::X), kPi},
        {"cone", Cone(1, 3, 64), kPi},
        {"sphere", Sphere(1, 64).Smooth(), 4.f / 3.f * kPi},
        {"ring", Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 64), 3.f * kPi},
        {"pipe", Tube({kZero, kUp, 2.f * kUp}, 1, 64), 2.f * kPi},
        {"concave", Extrude(ell, Axis::X, 1), 3.f},
        {"concave, drawn backwards", Extrude({ell.rbegin(), ell.rend()}, Axis::Y, 1, 0.02f), 3.f},
        {"mirrored", Box(kOne).At(2, 0, 0).Mirrored(), 2.f},
        {"repeated", Box(kOne).At(3, 0, 0).Around(4).Repeated(2, 2.f * kUp), 8.f},
    };
    for (const auto& solid : solids) {
        const MeshData mesh = Model(solid.model).At(1, 2, 3).Build();  // off the origin, a hole changes the volume
        EXPECT_TRUE(IsSound(mesh)) << solid.name;
        // One percent leaves room for flat-sided rounds: a circle of 64 sides has about 0.16% less
        // area than a true one.
        EXPECT_NEAR(EnclosedVolume(mesh), solid.volume, solid.volume * 0.01f) << solid.name;
    }
}

TEST(ModellingKit, SmoothShadingSharesVerticesAndKeepsCreases) {
    const MeshData mesh = Cylinder(1, 1, 12).Smooth().Build();
    // The side shares 12 vertices at each end, and each cap needs 12 of its own because its
    // normals differ: 48 in all.
    EXPECT_EQ(mesh.vertices.size(), 4u * 12u);
    for (const Vertex& vertex : mesh.vertices) {
        const bool onCap = std::abs(vertex.normal.y) > 0.999f;
        // With a radius of 1 about the upright axis, a side vertex's flattened position is itself
        // the outward unit normal.
        EXPECT_TRUE(onCap || Distance(vertex.normal, Flat(vertex.position)) < 1e-3f);
    }
}

TEST(ModellingKit, AMirroredJointBendsWithTheBonesOfItsOwnSide) {
    const MeshData arms = Limb({1, 0, 0}, {2, 0, 0}, 0.1f, 0.1f)
                              .Bound(1, 2, {1, 0, 0}, {2, 0, 0})
                              .Mirrored([](int bone) { return bone + 10; })
                              .Build();
    ASSERT_TRUE(IsSound(arms));
    for (std::size_t i = 0; i < arms.vertices.size(); ++i) {
        const float x = arms.vertices[i].position.x;
        EXPECT_EQ(arms.skin[i].bones[0], x > 0.f ? 1 : 11);
        // The blend is the share of the second bone, so the half beyond the middle of the limb, at
        // 1.5, must belong wholly to that one.
        EXPECT_NEAR(arms.skin[i].blend, std::abs(x) > 1.5f ? 1.f : 0.f, 1e-3f);
    }
}

}  // namespace
