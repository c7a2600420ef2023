#pragma once

#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Texture;

struct Sun {
    /// The way that its light travels.
    Vec3 direction{0.4f, -0.7f, 0.6f};
    Color color = kWhite;
    float intensity = 0.8f;
    bool castsShadows = true;
};

/// The light that reaches what the sun does not.
struct Fill {
    Color fromAbove{0.55f, 0.55f, 0.55f};
    Color fromBelow{0.4f, 0.4f, 0.4f};
    float intensity = 1.f;
};

/// Grows evenly with the depth in front of the camera. Fog that ends within some 100 m hides the sky too.
struct Fog {
    bool enabled = false;
    /// It is also the sky's colour at the horizon, with or without fog.
    Color color{0.8f, 0.85f, 0.9f};
    float start = 90.f;
    float end = 365.f;
};

struct Sky {
    /// A quarter of the way up, and straight up.
    Color low{0.6f, 0.75f, 0.9f};
    Color high{0.3f, 0.5f, 0.85f};
    /// A tiling layer: alpha is how thick the clouds are, and red how much of the sun they catch. May be null.
    Asset<Texture> clouds;
    Color cloudLight = kWhite;
    Color cloudShade{0.7f, 0.7f, 0.8f};
    /// A ring of painted scenery, around the camera and behind everything, shown when there is no fog to hide the far
    /// clip. Only the directions and colours of its vertices count. May be null.
    Asset<Mesh> skyline;
    /// Degrees by which the clouds are turned about the vertical.
    float rotation = 0.f;

    /// Parameters by name: "_Rotation". Others throw.
    void SetNumber(Symbol parameter, float value);
};

/// The daylight and the air of a scene. The one that was enabled last counts.
class Atmosphere final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// The scene's own; in a scene without one, a neutral one is added.
    static Atmosphere& Current();
    /// The same for reading: it adds nothing to the scene.
    static const Atmosphere& CurrentOrNeutral();

    Sun sun;
    Fill fill;
    Fog fog;
    Sky sky;

private:
    void OnEnable() override;
};

}  // namespace engine
