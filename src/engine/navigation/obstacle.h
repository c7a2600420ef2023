#pragma once

#include <span>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class WalkableSurface;
}

/// A box that agents do not walk through. It stays upright, and follows its object.
class NavigationObstacle final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// In the object's own space.
    Vec3 center = kZero;
    Vec3 size = kOne;
    /// A carving obstacle is cut out of the mesh, so that paths lead round it. Any other only holds off the agents that
    /// move their own objects, as a person would.
    bool carves = true;

private:
    friend class NavigationAgent;
    template <class>
    friend class Registry;

    static std::span<NavigationObstacle* const> Running();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Carve();
    void Mend();

    Ref<detail::WalkableSurface> carved;
    int carvingNumber = 0;
    Pose carvedAt;
    float nextCarvingTime = 0.f;
    int registryIndex = 0;
};

}  // namespace engine
