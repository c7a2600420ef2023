/*
 * Builds templates that put a `LineRenderer` on their root object, and materials for flat marks.
 * The beams share one builder and differ only in name, colour and widths, while the rope sets up
 * its own opaque cord. Pictures come from the texture functions of pictures.cpp; line colours are
 * baked into the beam texture, but the cord and marks are tinted through their material.
 */
#include "content/art/effects/effects.h"
#include "content/art/effects/pictures.h"
#include "content/art/kit/palette.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;

namespace {

// The inner function runs after `Beam` has returned, so it must capture the colour and widths by
// value.
Template Beam(std::string name, Color color, float startWidth, float endWidth) {
    return {std::move(name), [=](Object& root) {
                root.Add<LineRenderer>(
                    RibbonStyle{startWidth, endWidth},
                    MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = BeamTexture(color)}));
            }};
}

}  // namespace

Template EyeBeam() {
    return Beam("EyeBeam", palette::kDanger, 0.3f, 0.7f);
}

Template LaserLine() {
    return Beam("LaserLine", palette::kEnergy, 0.12f, 0.2f);
}

Template RailLine() {
    return Beam("RailLine", palette::kViolet, 0.2f, 0.35f);
}

Template RopeLine() {
    // `CordTexture` tiles along u, so this scale repeats its twist 150 times per unit of u.
    constexpr float kTwists = 150.f;
    return {"RopeLine", [](Object& root) {
                const auto cord = MakeMaterial({.shading = Shading::Unlit,
                                                .color = palette::kCabYellow,
                                                .texture = CordTexture(),
                                                .textureScale = {kTwists, 1.f}});
                root.Add<LineRenderer>(RibbonStyle{0.05f, 0.16f}, cord).inWorldSpace = false;
            }};
}

Asset<Material> SkidMarkMaterial() {
    return Cached([] {
        return MakeMaterial({.name = "SkidMarks",
                             .shading = Shading::Unlit,
                             .blend = Blend::Alpha,
                             .color = kWhite.WithAlpha(0.8f),
                             .texture = TreadTexture(),
                             .twoSided = true,
                             .decal = true,
                             .order = -1});  // under the smoke of the tyres that leave them
    });
}

// Unlike `SkidMarkMaterial`, this makes a new material at each call, so that colours can differ;
// only the texture goes through `Cached`.
Asset<Material> MarkerMaterial(Color color) {
    return MakeMaterial({.name = "Marker",
                         .shading = Shading::Unlit,
                         .blend = Blend::Alpha,
                         .color = color,
                         .texture = MarkerTexture()});
}

}  // namespace content::effects
