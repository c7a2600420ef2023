/*
 * Lists the projectors that are running, by way of their enable and disable hooks, and derives
 * each one's beam matrix.
 */
#include "engine/render/projector.h"

#include "engine/render/internal/projection.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kNearClip = 0.1f;

PerRun<Registry<Projector>> projectors;

}  // namespace

std::span<Projector* const> Projector::Running() {
    return projectors->Items();
}

Mat4 Projector::ViewProjection() const {
    // Applied from right to left: into the projector's view, then the perspective.
    return detail::Perspective(fieldOfView, 1.f, kNearClip, range) * detail::ViewFrom(Self().WorldPose());
}

void Projector::OnEnable() {
    projectors->Add(*this);
}

void Projector::OnDisable() {
    projectors->Remove(*this);
}

}  // namespace engine
