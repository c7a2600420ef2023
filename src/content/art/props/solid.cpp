/*
 * Makes, moves, slices and meshes the convex solids that props collide with. The sides lean evenly
 * from the full size at the bottom to `topInset` at the top, and `Between` and `Shape` both rely
 * on that.
 */
#include "content/art/props/solid.h"

#include "content/art/kit/shapes.h"

namespace content {

using namespace engine;

namespace {

/// Cut corners lean in as steeply as the sides, until they have closed.
float CutAfterInset(float cut, float inset) {
    // When all eight sides move in by `inset`, a cut shrinks by 0.586 of it: 0.2 with an inset of
    // 0.2 leaves 0.083. Under 1 cm it counts as closed.
    const float left = cut - inset * (2.f - std::numbers::sqrt2_v<float>);
    return left > 0.01f ? left : 0.f;
}

}  // namespace

Solid Solid::Standing(Vec3 size, Vec3 foot) {
    return {foot + kUp * size.y * 0.5f, size};
}

Solid Solid::Over(const Rect& plan, float bottom, float top) {
    return Standing({plan.Size().x, top - bottom, plan.Size().y}, {plan.Center().x, bottom, plan.Center().y});
}

Solid Solid::Ramp(Vec3 from, Vec3 to, float width, float thickness) {
    const Quat tilt = LookRotation(to - from);
    // The centre lies half a thickness below the line, along the slab's own down, so that the
    // upper face runs through both points.
    return {(from + to) * 0.5f + tilt * kDown * thickness * 0.5f, {width, thickness, Distance(from, to)}, tilt};
}

Solid Solid::Placed(const Pose& pose) const {
    const float scale = pose.scale.x;
    return {pose.Apply(center), size * scale, pose.rotation * rotation, topInset * scale, cornerCut * scale};
}

Solid Solid::Between(float low, float high) const {
    // For a solid 4 m high on the ground with a `topInset` of 0.4, the slice from 1 to 3 m has
    // insets of 0.1 and 0.3. Its base loses 0.2 in width and its own inset is 0.2.
    const auto insetAt = [&](float height) { return topInset * ((height - center.y) / size.y + 0.5f); };
    const float inset = insetAt(low);
    return {WithY(center, (low + high) * 0.5f),
            {size.x - 2.f * inset, high - low, size.z - 2.f * inset},
            rotation,
            insetAt(high) - inset,
            CutAfterInset(cornerCut, inset)};
}

Model Solid::Shape() const {
    const auto level = [&](float height, float inset) {
        const Vec2 outer = Vec2{size.x, size.z} * 0.5f - inset;
        const Vec2 inner = outer - CutAfterInset(cornerCut, inset);
        // Without a cut the points coincide in pairs, but both levels keep the same number for the
        // loft to join.
        const Outline half{{inner.x, -outer.y}, {outer.x, -inner.y}, {outer.x, inner.y}, {inner.x, outer.y}};
        return Section{.at = height, .outline = outline::Symmetric(half)};
    };
    return Loft({}, Axis::Y, {level(-size.y * 0.5f, 0.f), level(size.y * 0.5f, topInset)}).Placed({center, rotation});
}

}  // namespace content
