#pragma once

#include <span>

#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"

namespace engine {

class Texture;

/// What a camera shows where it sees nothing.
enum class Background : std::uint8_t {
    Sky,
    Color,
    /// What earlier cameras drew.
    None,
};

/// Looks along its object's forward axis, and draws what it sees while it is running. Its maths need no drawing.
///
/// A screen point is in pixels from the bottom left of the screen, or of the target. A viewport point runs from 0 to 1
/// across the camera's own picture. The z of both is the depth: metres in front of the camera. A point behind the
/// camera projects mirrored, with a negative depth.
class Camera final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// The running camera of the lowest depth among those that draw onto the screen.
    static Ref<Camera> Main();
    static std::span<Camera* const> Running();

    float fieldOfView = 60.f;  ///< degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5.f;  ///< half the height that it sees
    float nearClip = 0.3f;
    float farClip = 365.f;

    LayerMask layers = LayerMask::All();
    /// Cameras draw in rising order of depth, those with a target before all others.
    float depth = 0.f;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    /// The part of the screen, or of the target, that it fills, in 0..1.
    Rect viewport{{0.f, 0.f}, {1.f, 1.f}};
    /// If set, it draws into this texture, which the interface can show, and not onto the screen.
    Asset<Texture> target;
    /// A map has no use for either.
    bool showsShadows = true;
    bool showsFog = true;

    /// The viewport in pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 worldPoint) const;
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec2 ScreenToViewport(Vec2 screenPoint) const;
    /// Both start on the near plane, and have a direction of length 1.
    Ray RayThroughViewport(Vec2 viewportPoint) const;
    Ray RayThroughScreen(Vec2 screenPoint) const;

    /// From the world to -1..1 on all three axes.
    Mat4 ViewProjection() const;
    Frustum ViewFrustum() const { return Frustum::FromMatrix(ViewProjection()); }
    /// Whether any of the box is in the frustum, hidden or not.
    bool Sees(const Bounds& bounds) const { return ViewFrustum().Overlaps(bounds); }

private:
    friend class Registry<Camera>;

    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height that it sees at a depth.
    Vec2 HalfSizeAt(float metres) const;

    int registryIndex = 0;
};

}  // namespace engine
