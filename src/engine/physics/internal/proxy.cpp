#include "engine/physics/internal/proxy.h"

#include "engine/physics/internal/body_state.h"
#include "engine/scene/object.h"

namespace engine::detail {
namespace {

/// Made of local poses only, so that it stays exactly the same while the body moves.
Pose PoseWithin(const Object& object, const Object& bodyObject) {
    if (&object == &bodyObject) return {.scale = object.Scale()};
    return PoseWithin(*object.Parent(), bodyObject) * object.LocalPose();
}

bool IsSame(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

bool Proxy::Refresh() {
    const Object& object = collider->Self();
    const Pose& worldPose = object.WorldPose();  // reading it asks for the next `OnMoved`
    const bool changed = std::exchange(isChanged, false);
    if (changed) {
        JoinBody(BodyState::Above(object));
        layer = object.Layer();
        meets = layers::MetBy(layer);
        isTrigger = collider->IsTrigger();
    }

    // The object may be showing an interpolated pose; the collider is where its body really is.
    const Pose newOffset = body ? PoseWithin(object, body->owner.Self()) : worldPose;
    const Pose newPose = body ? body->pose * newOffset : worldPose;
    if (changed || !IsSame(offset, newOffset)) {
        ++jumps;
        if (body && (changed || !isTrigger)) body->NoteNewShape();
    } else if (IsSame(pose, newPose) && !shape.geometry) {  // a mesh may have built its geometry anew
        return false;
    }
    ++moves;
    offset = newOffset;
    pose = newPose;
    shape = collider->ShapeAt(pose);
    bounds = shape.WorldBounds();
    return true;
}

void Proxy::JoinBody(BodyState* newBody) {
    if (newBody == body) return;
    if (body) {
        std::erase(body->proxies, this);
        body->NoteNewShape();
    }
    body = newBody;
    if (body) body->proxies.push_back(this);
}

bool Proxy::IsDynamic() const {
    return body && !body->isKinematic;
}

}  // namespace engine::detail
