/*
 * Ties models to the skeleton and supplies the shapes that clothes and headwear are made of. The
 * weight functions turn a bind pose position into two bones and a blend, for the right side only;
 * Paired then mirrors a limb and swaps its bones for their opposites. AddSkin comes last and binds
 * the finished mesh to the bones.
 */
#include "content/art/people/bodies/skin.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace content::people {

using namespace engine;

namespace {

/// Where the skin passes from the bone above it to `below`.
struct Seam {
    Bone below;
    float top;
    float bottom;
};

SkinWeights Between(Bone first, Bone second, float blend) {
    return {{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)}, blend};
}

// Seams must run from top to bottom, as the first whose bottom lies under `y` wins. On the trunk,
// 1.25 is halfway from 1.34 to 1.16 and gets chest and spine in equal parts. Below the last seam
// the lowest bone takes all.
SkinWeights AtHeight(float y, Bone above, std::initializer_list<Seam> seamsDownwards) {
    for (const Seam& seam : seamsDownwards) {
        if (y > seam.bottom) return Between(above, seam.below, InverseLerp(seam.top, seam.bottom, y));
        above = seam.below;
    }
    return Between(above, above, 0.f);
}

}  // namespace

SkinWeights OnTrunk(Vec3 position) {
    return AtHeight(position.y, kChest, {{kSpine, 1.34f, 1.16f}, {kHips, 1.16f, 1.f}});
}

SkinWeights OnArm(Vec3 position) {
    return AtHeight(position.y, kRightShoulder,
                    {{kRightUpperArm, 1.54f, 1.42f}, {kRightForearm, 1.2f, 1.1f}, {kRightHand, 0.92f, 0.86f}});
}

SkinWeights OnLeg(Vec3 position) {
    return AtHeight(position.y, kHips,
                    {{kRightThigh, 1.02f, 0.84f}, {kRightShin, 0.57f, 0.45f}, {kRightFoot, 0.14f, 0.06f}});
}

SkinWeights OnFoot(Vec3 position) {
    const float ball = Joint(kRightToes).z;
    return Between(kRightFoot, kRightToes, InverseLerp(ball - 0.03f, ball + 0.03f, position.z));
}

SkinWeights OnSkirt(Vec3 position) {
    constexpr float kFollowing = 0.9f;
    // Holding back a tenth keeps the hem partly with the hips: at 0.865 the thigh has 0.45, at
    // 0.75 it has 0.9.
    return Between(kHips, position.x < 0.f ? kLeftThigh : kRightThigh,
                   kFollowing * InverseLerp(0.98f, 0.75f, position.y));
}

Model Paired(Model right) {
    return right.Mirrored([](int bone) { return Opposite(static_cast<Bone>(bone)); });
}

Model Open(Model loft) {
    return loft.Without(kUp).Without(-kUp);
}

Model Patch(const Outline& shape, float z) {
    std::vector<Vec3> points;
    for (const Vec2& point : shape) points.push_back({point, z});
    Vec3 normal = kZero;
    for (std::size_t i = 0; i < points.size(); ++i) normal += Cross(points[i], points[(i + 1) % points.size()]);
    // The summed cross products point to the side the figure faces. If that is towards z = 0, the
    // order is reversed.
    if (normal.z * z < 0.f) std::ranges::reverse(points);
    return Polygon(points);
}

Model Patch(Vec2 center, Vec2 size, float z) {
    const Vec2 low = center - size * 0.5f;
    const Vec2 high = center + size * 0.5f;
    return Patch({low, {high.x, low.y}, high, {low.x, high.y}}, z);
}

Model Blade(Vec3 root, Vec3 tip, Vec2 size, Vec3 facing, float widest) {
    // `facing` must not be parallel to the blade, or this product is zero and has no direction.
    const Vec3 across = Normalized(Cross(tip - root, facing));
    const Vec3 wide = across * size.x * 0.5f;
    const Vec3 thick = Normalized(Cross(across, tip - root)) * size.y * 0.5f;
    const Vec3 middle = Lerp(root, tip, widest);
    // Each end repeats its point four times to match the four corners in the middle.
    return Loft(
        {std::vector(4, root), {middle + wide, middle + thick, middle - wide, middle - thick}, std::vector(4, tip)});
}

Model Plate(const std::vector<Vec3>& base, Vec3 rise, float topScale) {
    Vec3 middle = kZero;
    for (const Vec3& point : base) middle += point / static_cast<float>(base.size());
    std::vector<Vec3> top;
    for (const Vec3& point : base) top.push_back(Lerp(middle, point, topScale) + rise);
    return Loft({base, top});
}

Asset<Material> CastMaterial() {
    return Cached([] { return MakeMaterial({.name = "Cast"}); });
}

SkinnedMeshRenderer& AddSkin(Object& model, const std::vector<Object*>& bones, Asset<Mesh> mesh) {
    auto& skin = model.AddChild("Body").Add<SkinnedMeshRenderer>(std::move(mesh), CastMaterial());
    // The weights hold Bone values as indices, so `bones` must be in that order.
    skin.Bind(std::vector<Ref<Object>>(bones.begin(), bones.end()));
    skin.shadow = Shadow::Near;
    return skin;
}

}  // namespace content::people
