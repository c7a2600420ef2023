#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

namespace detail {
class DrawList;
}

/// How far from the camera something still casts a shadow of the sun.
enum class Shadow : std::uint8_t {
    None,
    /// Within some tens of metres.
    Near,
    /// Across the whole scene. Only for large things that never move: distant shadows are drawn once, and again only
    /// when such a renderer comes or goes.
    Far,
};

/// Something that cameras draw while it is running and its object is on one of their layers.
class Renderer : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    static std::span<Renderer* const> Running();

    /// One for each section of a mesh; other renderers use the first. Without one, a plain white stands in.
    std::vector<Asset<Material>> materials;
    Shadow shadow = Shadow::None;
    /// It is left out when all of it is farther from the camera than this.
    float drawDistance = kInfinity;

    /// The material in the first slot, or null.
    Asset<Material> FirstMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(Asset<Material> material);
    /// The first material, copied first if anything else uses it, so that changes show on this renderer alone.
    Material& OwnMaterial();

    /// A box around all that it draws; empty when that is nothing.
    virtual Bounds WorldBounds() const = 0;

protected:
    Renderer() = default;

    const Material& MaterialOfSlot(std::size_t slot) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Registry<Renderer>;
    friend class detail::DrawList;

    /// Adds its triangles to the list of a view that it is in.
    virtual void Submit(detail::DrawList& list) = 0;

    int registryIndex = 0;
};

}  // namespace engine
