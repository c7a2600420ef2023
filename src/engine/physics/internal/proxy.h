#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/internal/shape.h"
#include "engine/scene/layers.h"

struct btDbvtNode;

namespace engine::detail {

class BodyState;

/// The simulation's picture of a running collider. It outlives the collider until no pair names it any more.
struct Proxy {
    Shape shape;
    Bounds bounds;
    int layer = 0;
    LayerMask meets;
    bool isTrigger = false;
    /// Null once it is switched off.
    Collider* collider = nullptr;
    BodyState* body = nullptr;
    /// Counts up as colliders are switched on. Every tie is broken by it, so that no result depends on an address.
    std::uint32_t serial = 0;

    /// The object's pose in the space of its body, or in the world without one.
    Pose offset;
    Pose pose;
    /// A pair compares these with what it last saw: how often it has moved at all, and how often other than with its
    /// body.
    std::uint32_t moves = 0;
    std::uint32_t jumps = 0;

    bool isStale = false;    // queued for `Refresh`
    bool isChanged = true;   // more than its pose is out of date
    bool isSeeking = false;  // queued to look for new neighbours
    bool isScenery = false;  // in the tree of what stands still
    btDbvtNode* leaf = nullptr;

    /// Catches up with the collider; false if nothing was different.
    bool Refresh();
    void JoinBody(BodyState* newBody);
    Shape ShapeInBody() const { return collider->ShapeAt(offset); }

    bool IsPlaced() const { return leaf != nullptr; }
    bool IsDynamic() const;
    bool Meets(const Proxy& other) const { return meets.Contains(other.layer); }
};

}  // namespace engine::detail
