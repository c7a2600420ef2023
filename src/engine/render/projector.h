#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"

namespace engine {

/// Throws its material's texture and colour along its object's forward axis onto the opaque, rigid meshes there. Each
/// of them is drawn once more, so keep the range short.
class Projector final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    static std::span<Projector* const> Running();

    /// Blended by its alpha, or additive.
    Asset<Material> material;
    float fieldOfView = 30.f;  ///< degrees across its square
    float range = 20.f;
    /// What it shows on.
    LayerMask layers = LayerMask::All();

    /// From the world to -1..1 inside its beam.
    Mat4 ViewProjection() const;

private:
    friend class Registry<Projector>;

    void OnEnable() override;
    void OnDisable() override;

    int registryIndex = 0;
};

}  // namespace engine
