/*
 * Assembles small props from primitive shapes and hands each back as a new Model by value, so the
 * functions share no state and can be called in any order. Parts are painted, grouped, and often
 * given their glow as a group. Where a flat part lies on another it is made a few millimetres
 * deeper along z, so that its face stands in front instead of flickering in the same plane.
 */
#include "content/art/props/supplies.h"

#include "content/art/kit/kit.h"

namespace content::supplies {

using namespace engine;

Model Banknotes() {
    // The inner box is 0.064 deep against 0.06, so it shows 2 mm proud on both faces; the band
    // also passes the notes by 4 mm above and below.
    const Model bundle{
        Box({0.46f, 0.22f, 0.06f}, 0.008f).Paint(palette::kMoney),
        Box({0.4f, 0.16f, 0.064f}).Paint(palette::kMoney).Shaded(0.7f),
        Box({0.1f, 0.228f, 0.072f}).Paint(palette::kChalk),
    };
    return Model{Model{bundle}.Turned(0.f, 0.f, 14.f).At(0.f, 0.03f, 0.035f),
                 Model{bundle}.Turned(0.f, 0.f, -10.f).At(0.f, -0.03f, -0.035f)}
        .Glow(0.35f);
}

Model FirstAidKit() {
    // Both ends start at 0.16, under the case's top at 0.17, so the tube leaves no gap.
    const std::vector<Vec3> handle{
        {-0.09f, 0.16f, 0.f}, {-0.07f, 0.23f, 0.f}, {0.07f, 0.23f, 0.f}, {0.09f, 0.16f, 0.f}};
    return Model{
        Box({0.48f, 0.34f, 0.16f}, 0.035f).Paint(palette::kDanger),
        Model{Box({0.22f, 0.07f, 0.17f}), Box({0.07f, 0.22f, 0.172f})}.Paint(kWhite),
        Tube(handle, 0.016f).Paint(palette::kIron),
    }
        .Glow(0.3f);
}

Model Ammunition() {
    const Model round{Cylinder(0.032f, 0.16f).Paint(palette::kBrass),
                      Cone(0.03f, 0.09f, 8, 0.008f).At(0.f, 0.08f, 0.f).Paint(palette::kTerracotta)};
    // Five copies, 0.08 apart from x -0.16, end at 0.16, which centres the row.
    return Model{
        Box({0.46f, 0.2f, 0.16f}, 0.015f).At(0.f, -0.08f, 0.f).Paint(palette::kOlive),
        Box({0.3f, 0.07f, 0.166f}).At(0.f, -0.08f, 0.f).Paint(palette::kObjective),
        Model{round}.Smooth().Gloss(0.4f).At(-0.16f, 0.04f, 0.f).Repeated(5, kRight * 0.08f),
    }
        .Glow(0.25f);
}

Model Briefcase() {
    const std::vector<Vec3> handle{
        {-0.08f, 0.16f, 0.f}, {-0.07f, 0.22f, 0.f}, {0.07f, 0.22f, 0.f}, {0.08f, 0.16f, 0.f}};
    return Model{
        Box({0.5f, 0.34f, 0.12f}, 0.02f).Paint(palette::kRust),
        Box({0.05f, 0.06f, 0.13f}).At(0.15f, 0.12f, 0.f).Paint(palette::kBrass).Mirrored(),
        Tube(handle, 0.014f).Paint(palette::kIron),
    }
        .Glow(0.3f);
}

Model Hamster() {
    // Made for positive x only; Mirrored adds the twins on the other side.
    const Model eachSide{Sphere(0.04f, 6).At(0.08f, 0.25f, 0.04f).Paint(palette::kRose),
                         Sphere(0.018f, 6).At(0.05f, 0.17f, 0.16f).Paint(palette::kRubber),
                         Sphere(0.04f, 6).At(0.09f, -0.17f, 0.1f).Paint(palette::kRose)};
    return Model{
        Sphere(0.17f, 10).At(0.f, -0.03f, 0.f).Paint(palette::kOrange),
        Sphere(0.125f, 10).At(0.f, -0.04f, 0.06f).Paint(palette::kChalk),
        Sphere(0.12f, 10).At(0.f, 0.14f, 0.05f).Paint(palette::kOrange),
        Sphere(0.02f, 6).At(0.f, 0.13f, 0.175f).Paint(palette::kRose),
        Cylinder(0.06f, 0.05f).At(0.f, 0.27f, 0.05f).Paint(palette::kOlive),
        Model{eachSide}.Mirrored(),
    }
        .Smooth()
        .Glow(0.3f);
}

Model ExclamationMark() {
    return Model{Extrude({{-0.07f, 0.f}, {0.07f, 0.f}, {0.13f, 0.55f}, {-0.13f, 0.55f}}, Axis::Z, 0.12f, 0.02f),
                 Box({0.16f, 0.16f, 0.12f}, 0.02f).At(0.f, -0.17f, 0.f)}
        .Paint(palette::kChalk)
        .Glow();
}

Model GuidingArrow() {
    // It is round, so that no camera sees only an edge, and its nose is raised, so that one behind it sees its length.
    const Model head = Lathe({{0.f, 0.04f}, {0.2f, 0.04f}, {0.f, 0.46f}}, 8, Axis::Z);
    // The profile is left open at z 0.04, where the head's flat base begins and covers the hole.
    const Model shaft = Lathe({{0.f, -0.34f}, {0.075f, -0.34f}, {0.075f, 0.04f}}, 8, Axis::Z);
    return Model{Model{head}.Paint(palette::kObjective).Glow(0.35f), Model{shaft}.Paint(palette::kOrange).Glow(0.35f)}
        .Turned(-22.f, 0.f, 0.f);
}

}  // namespace content::supplies
