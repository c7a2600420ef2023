#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// A point of light, without shadows. A camera shows the few that matter most to it. The sun is in `Atmosphere`.
class Light final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    static std::span<Light* const> Running();

    Color color = kWhite;
    /// At 1 it is about as bright, close by, as the sun.
    float intensity = 1.f;
    /// Metres at which it has faded to nothing.
    float range = 10.f;

private:
    friend class Registry<Light>;

    void OnEnable() override;
    void OnDisable() override;

    int registryIndex = 0;
};

}  // namespace engine
