#include "engine/navigation/obstacle.h"

#include "engine/base/per_run.h"
#include "engine/navigation/internal/walkable_surface.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"

namespace engine {

using detail::WalkableSurface;

namespace {

// Carving rebuilds a tile, so a moving obstacle is carved anew only now and then.
constexpr float kCarvingPause = 0.25f;    // seconds
constexpr float kNoticeableMove = 0.25f;  // metres
constexpr float kNoticeableTurn = 5.f;    // degrees

PerRun<Registry<NavigationObstacle>> obstacles;

}  // namespace

std::span<NavigationObstacle* const> NavigationObstacle::Running() {
    return obstacles->Items();
}

void NavigationObstacle::OnEnable() {
    obstacles->Add(*this);
}

void NavigationObstacle::OnDisable() {
    obstacles->Remove(*this);
    Mend();
}

void NavigationObstacle::OnFrame() {
    if (!carves || carved != WalkableSurface::current) Mend();
    if (!carves || !WalkableSurface::current) return;

    const bool moved = Distance(Self().Position(), carvedAt.position) > kNoticeableMove ||
                       AngleBetween(Self().Rotation(), carvedAt.rotation) > kNoticeableTurn;
    if (!carved || (moved && time::Now() >= nextCarvingTime)) Carve();
}

void NavigationObstacle::Carve() {
    if (!carved) {
        carved = WalkableSurface::current;
        carvingNumber = carved->NewCarvingNumber();
    }
    carvedAt = Self().WorldPose();
    nextCarvingTime = time::Now() + kCarvingPause;

    // The mesh holds the places where a walker's feet can be: its radius away from the box, and also below a box that
    // hangs lower than its head.
    const Vec3 margin{detail::kWalkerRadius, detail::kWalkerHeight * 0.5f, detail::kWalkerRadius};
    carved->SetCarving(carvingNumber, {.center = carvedAt.Apply(center) + kDown * margin.y,
                                       .halfSize = glm::abs(size * carvedAt.scale) * 0.5f + margin,
                                       .yaw = EulerAngles(carvedAt.rotation).y});
}

void NavigationObstacle::Mend() {
    if (carved) carved->RemoveCarving(carvingNumber);
    carved = nullptr;
}

}  // namespace engine
