#pragma once

namespace engine::detail {

/// What is done about the stair steps along edges.
enum class Edges {
    Plain,
    /// Blurred along their length afterwards: three look-ups for each pixel.
    Filtered,
    /// The best, and nearly free on a graphics card, but it takes a software renderer five times as long.
    Multisampled,
};

/// What a quality level buys.
struct Preset {
    /// Texels along a side of each shadow map; 0 for no shadows.
    int nearShadowSize = 0;
    int farShadowSize = 0;
    /// Half the width, in metres, of what the near map covers.
    float nearShadowReach = 0.f;
    /// Four look-ups for each pixel instead of one.
    bool softerShadows = false;
    Edges edges = Edges::Plain;
    /// Scales the distances at which meshes get simpler and small things vanish.
    float detailReach = 1.f;
    /// Of the screen's pixels along each side, in which the world is drawn before it is enlarged to fill the screen.
    /// The interface is always drawn at the screen's own size.
    float renderScale = 1.f;
};

/// Of the current quality. What is nearly free on a graphics card comes at a higher level on a software renderer.
Preset CurrentPreset(bool softwareRenderer);

}  // namespace engine::detail
