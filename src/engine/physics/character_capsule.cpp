#include "engine/physics/character_capsule.h"

#include "engine/physics/internal/checks.h"
#include "engine/physics/internal/simulation.h"

namespace engine {
namespace {

using detail::Gap;
using detail::Impact;
using detail::Proxy;
using detail::Shape;

constexpr float kSkin = 0.01f;  // m that the capsule keeps from everything
constexpr int kMostSlides = 3;

/// A capsule on its way through the solid colliders around it.
class Walk {
public:
    Walk(const detail::Space& colliders, const Proxy& capsule) : space(colliders), own(capsule), shape(capsule.shape) {}

    Vec3 Offset() const { return shape.center - own.shape.center; }
    float FeetHeight() const { return -shape.Reach(kDown); }
    void Jump(Vec3 offset) { shape.center += offset; }

    void LeaveOverlaps() {
        space.VisitRegion(shape.WorldBounds(), [&](const Proxy& other) {
            if (!IsInTheWay(other)) return;
            const Gap gap = detail::SmallestGap(shape, other.shape);
            if (gap.distance < 0.f) Jump(gap.normal * (kSkin - gap.distance));
        });
    }

    /// Goes straight, and tells what stopped it.
    std::optional<Gap> Go(Vec3 offset) {
        const Vec3 direction = Normalized(offset);
        if (direction == kZero) return std::nullopt;
        float length = Length(offset);
        std::optional<Gap> obstacle;
        const Vec3 extent = shape.WorldBounds().Size() * 0.5f + kSkin;
        space.VisitPath(shape.center, direction, extent, length, [&](const Proxy& other) {
            if (!IsInTheWay(other)) return;
            if (const std::optional<Impact> impact = detail::Sweep(shape, direction, length, other.shape, kSkin)) {
                length = impact->distance;
                obstacle = impact->gap;
            }
        });
        Jump(direction * length);
        return obstacle;
    }

    /// Goes on along what it meets, taking the normal as `normalOf(gap)` gives it. Zero stops it, and returns true.
    template <class NormalOf>
    bool Slide(Vec3 offset, NormalOf normalOf) {
        for (int i = 0; i < kMostSlides; ++i) {
            const Vec3 start = shape.center;
            const std::optional<Gap> obstacle = Go(offset);
            if (!obstacle) break;
            const Vec3 normal = normalOf(*obstacle);
            if (normal == kZero) return true;
            offset = ProjectOnPlane(offset - (shape.center - start), normal);
        }
        return false;
    }

    /// The normal of the ground just beyond a point of contact: level for the edge of a step, but not for a steep
    /// slope.
    Vec3 SurfaceBehind(const Gap& gap) const {
        constexpr float kProbe = 0.05f;  // m
        const Vec3 origin = gap.point - Normalized(Flat(gap.normal)) * kSkin + kUp * kProbe;
        const float length = 2.f * kProbe;
        Vec3 normal;
        space.VisitPath(origin, kDown, kZero, length, [&](const Proxy& other) {
            if (!IsInTheWay(other)) return;
            if (const auto impact = detail::Pierce(origin, kDown, length, other.shape)) normal = impact->gap.normal;
        });
        return normal;
    }

private:
    bool IsInTheWay(const Proxy& other) const {
        return !other.isTrigger && own.Meets(other) && !other.collider->Self().IsInside(own.collider->Self());
    }

    const detail::Space& space;
    const Proxy& own;
    Shape shape;
};

}  // namespace

// Up by a step's height, along, and down again: whatever is lower than a step is walked over.
void CharacterCapsule::Move(Vec3 offset) {
    if (!detail::Accepts(*this, "a move", IsFinite(offset)) || !proxy) return;
    Walk walk{detail::Simulation::Get().Synchronize(), *proxy};
    walk.LeaveOverlaps();

    const float highestFoothold = walk.FeetHeight() + stepHeight;
    const float startHeight = walk.Offset().y;
    const float lift = Near(Flat(offset), kZero) ? 0.f : stepHeight;
    walk.Go(kUp * (lift + std::max(offset.y, 0.f)));
    const float lifted = Clamp(walk.Offset().y - startHeight - std::max(offset.y, 0.f), 0.f, lift);

    const float levelEnough = std::cos(Radians(slopeLimit));
    walk.Slide(Flat(offset),
               [&](const Gap& gap) { return gap.normal.y >= levelEnough ? gap.normal : Flat(gap.normal); });

    const float fall = lifted + std::max(-offset.y, 0.f) + (offset.y <= 0.f ? kSkin : 0.f);
    grounded = walk.Slide(kDown * fall, [&](const Gap& gap) {
        const bool isFoothold = gap.point.y <= highestFoothold && walk.SurfaceBehind(gap).y >= levelEnough;
        return gap.normal.y >= levelEnough || isFoothold ? kZero : gap.normal;
    });
    if (!grounded && offset.y <= 0.f) walk.Jump(kUp * kSkin);  // it only felt for the ground
    Self().Move(walk.Offset());
}

}  // namespace engine
