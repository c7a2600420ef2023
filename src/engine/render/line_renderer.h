#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// How a ribbon that always faces the camera looks from its first point to its last. Its texture's u runs from 0 to 1
/// along it, and v across.
struct RibbonStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
};

/// A ribbon through points: a rope, a beam.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(RibbonStyle ribbon = {}, Asset<Material> material = nullptr);

    RibbonStyle style;
    /// Fewer than two show nothing.
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool inWorldSpace = true;

    Bounds WorldBounds() const override;

private:
    void Submit(detail::DrawList& list) override;
};

/// A ribbon from its object back along the way that it came. It starts afresh each time that it is switched on.
class TrailRenderer final : public Renderer {
public:
    static constexpr Order kOrder = Order::Late;  // after whatever moves it

    explicit TrailRenderer(RibbonStyle ribbon = {}, Asset<Material> material = nullptr);

    RibbonStyle style;
    /// How far back it reaches, in game time.
    float seconds = 0.5f;

    void Clear();
    Bounds WorldBounds() const override;

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(detail::DrawList& list) override;

    std::vector<Vec3> points;  // the newest first
    std::vector<float> times;
};

}  // namespace engine
