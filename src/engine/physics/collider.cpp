/*
 * Turns each collider's measures and its object's pose into a world-space Shape, and keeps the
 * simulation's space told of changes. While a collider runs it has a proxy there; edits flag that
 * proxy as changed, and moves just mark it stale. ShapeAt depends on no proxy, so bounds can be
 * had at any time.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/checks.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using detail::Accepts;
using detail::Shape;
using detail::Simulation;

namespace {

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

Collider& Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) NoteChange();
    return *this;
}

Collider& Collider::SetSurface(engine::Surface value) {
    if (!Accepts(*this, "a friction", detail::IsZeroOrMore(value.friction))) return *this;
    // A body asleep on a slope would otherwise stay there after its friction is lowered.
    if (std::exchange(surface, value) != value && proxy && proxy->body) proxy->body->Wake();
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    // BodyState::Above finds running bodies only, so an inactive object searches its parents
    // instead.
    if (!Self().IsActive()) return Self().GetInParents<Body>();
    const detail::BodyState* body = detail::BodyState::Above(Self());
    return body ? &body->owner : nullptr;
}

Bounds Collider::WorldBounds() const {
    return ShapeAt(Self().WorldPose()).WorldBounds();
}

void Collider::Resize(float& measure, float value) {
    if (Accepts(*this, "a size", std::isfinite(value)) && std::exchange(measure, value) != value) NoteChange();
}

void Collider::Resize(Vec3& measure, Vec3 value) {
    if (Accepts(*this, "a size", IsFinite(value)) && std::exchange(measure, value) != value) NoteChange();
}

// Without a proxy there is nothing to update, since OnEnable adds the collider afresh.
void Collider::NoteChange() {
    if (!proxy) return;
    proxy->isChanged = true;
    OnMoved();
}

void Collider::OnEnable() {
    proxy = &Simulation::Get().space.Add(*this);
}

void Collider::OnDisable() {
    // The pointer is cleared before the removal, so that a later NoteChange or OnMoved finds no
    // proxy.
    Simulation::Get().space.Remove(*std::exchange(proxy, nullptr));
}

void Collider::OnMoved() {
    if (proxy) Simulation::Get().space.NoteStale(*proxy);
}

// The absolute value lets negative sizes and mirrored scales through: a size of 2 at a scale of -3
// gives a half extent of 3.
Shape BoxCollider::ShapeAt(const Pose& pose) const {
    return {.kind = Shape::Kind::Box,
            .center = pose.Apply(center),
            .rotation = pose.rotation,
            .half = glm::abs(size * pose.scale) * 0.5f};
}

Shape SphereCollider::ShapeAt(const Pose& pose) const {
    return Shape::Sphere(pose.Apply(center), std::abs(radius) * Largest(pose.scale));
}

Shape CapsuleCollider::ShapeAt(const Pose& pose) const {
    const float scaledRadius = std::abs(radius) * Largest(pose.scale * (kOne - glm::abs(axis)));
    const float halfSegment = std::max(height * Length(pose.scale * axis) * 0.5f - scaledRadius, 0.f);
    return {.center = pose.Apply(center), .half = pose.rotation * axis * halfSegment, .radius = scaledRadius};
}

MeshCollider::MeshCollider(Asset<const MeshData> meshData, bool isConvex)
    : mesh(std::move(meshData)), convex(isConvex) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool value) {
    if (std::exchange(convex, value) == value) return;
    // The geometry was built for the other setting, so ShapeAt must make it again.
    geometry.reset();
    NoteChange();
}

Shape MeshCollider::ShapeAt(const Pose& pose) const {
    // The scale is built into the geometry, while position and rotation are not, so moving costs
    // no rebuild. The Shape borrows its pointers from this cache, and a rebuild or SetConvex ends
    // their life.
    if (!geometry || !Near(geometry->scale, pose.scale)) {
        geometry = std::make_unique<detail::MeshGeometry>(*mesh, pose.scale, convex);
    }
    return {.kind = convex ? Shape::Kind::Hull : Shape::Kind::Triangles,
            .center = pose.position,
            .rotation = pose.rotation,
            .hull = geometry->hull.get(),
            .geometry = geometry.get()};
}

}  // namespace engine
