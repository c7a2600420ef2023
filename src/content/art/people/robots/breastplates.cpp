/*
 * Makes the raised figures that robots wear on the chest, from flat outlines that Relief bends to
 * the slope of the body. The outlines keep to x = 0 and above, and layers that overlap differ in
 * height so that the upper one shows.
 */
#include "content/art/people/robots/motifs.h"

namespace content::people::breastplates {

using namespace engine;

namespace {

/// A raised figure on the chest, which falls away to the side and below.
Model Relief(const Outline& shape, float height, float topScale = 0.85f) {
    // The base is sunk by 0.012 and the height makes up for it, so no gap opens underneath. A
    // point at {0.19, -0.03} lies at -0.0075 - 0.0513 - 0.012 = -0.0708; above y = 0 just the
    // sideways slope counts.
    std::vector<Vec3> base;
    for (const Vec2& point : shape) base.push_back({point, 0.25f * std::min(point.y, 0.f) - 0.27f * point.x - 0.012f});
    return Plate(base, kForward * (height + 0.012f), topScale);
}

}  // namespace

Model Chevron(const Finish& f) {
    return {f.Accent(Relief({{0.03f, 0.03f}, {0.23f, 0.12f}, {0.19f, 0.04f}, {0.04f, -0.03f}}, 0.03f)),
            f.Accent(Relief({{0.04f, -0.04f}, {0.185f, 0.025f}, {0.15f, -0.04f}, {0.025f, -0.09f}}, 0.02f)),
            f.Light(Relief({{0.f, 0.08f}, {0.04f, 0.f}, {0.f, -0.14f}}, 0.035f, 1.f))};
}

Model Grille(const Finish& f) {
    return {f.Accent(Relief({{0.075f, 0.09f}, {0.21f, 0.09f}, {0.19f, -0.03f}, {0.075f, -0.08f}}, 0.04f)),
            f.Frame(Relief({{0.f, 0.07f}, {0.075f, 0.07f}, {0.07f, -0.1f}, {0.f, -0.12f}}, 0.008f, 1.f)),
            f.Light(Relief({{0.f, 0.04f}, {0.06f, 0.05f}, {0.06f, 0.028f}, {0.f, 0.018f}}, 0.014f, 1.f))
                .Repeated(3, {0.f, -0.045f, -0.003f})};
}

Model Ribs(const Finish& f) {
    return {f.Accent(Relief({{0.f, 0.03f}, {0.2f, 0.09f}, {0.19f, 0.05f}, {0.f, -0.02f}}, 0.022f, 1.f)),
            f.Light(Relief({{0.f, -0.03f}, {0.18f, 0.04f}, {0.f, -0.06f}}, 0.014f, 1.f)),
            f.Accent(Relief({{0.f, -0.07f}, {0.17f, 0.005f}, {0.15f, -0.04f}, {0.f, -0.12f}}, 0.016f, 1.f))};
}

Model Reactor(const Finish& f) {
    // Heights of 0.016, 0.028 and 0.034 stack the plate, the hexagon's frame and its light, each
    // smaller one on top.
    return {f.Accent(Relief({{0.f, 0.09f}, {0.21f, 0.09f}, {0.2f, 0.03f}, {0.1f, 0.f}, {0.055f, -0.1f}, {0.f, -0.1f}},
                            0.016f, 1.f)),
            f.Frame(Relief({{0.f, 0.075f}, {0.068f, 0.038f}, {0.068f, -0.038f}, {0.f, -0.075f}}, 0.028f, 1.f)),
            f.Light(Relief({{0.f, 0.055f}, {0.05f, 0.028f}, {0.05f, -0.028f}, {0.f, -0.055f}}, 0.034f, 1.f))};
}

}  // namespace content::people::breastplates
