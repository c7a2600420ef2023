/*
 * Holds the chosen quality for the current run and turns it into a preset of renderer settings,
 * with cheaper choices for software rendering.
 */
#include "engine/render/quality.h"

#include "engine/base/per_run.h"
#include "engine/math/scalar.h"
#include "engine/render/internal/preset.h"

namespace engine {
namespace {

using render::Quality;

PerRun<Quality> current{[] { return Quality::High; }};

}  // namespace

Quality render::CurrentQuality() {
    return *current;
}

// Clamping keeps the stored value among the four presets: 3 becomes Low and 12 becomes Ultra.
void render::SetQuality(Quality quality) {
    *current = Clamp(quality, Quality::Low, Quality::Ultra);
}

detail::Preset detail::CurrentPreset(bool softwareRenderer) {
    const bool card = !softwareRenderer;
    // With a card both choices are multisampled. In software, edges are filtered at Ultra and
    // plain at the lower levels.
    const Edges smooth = card ? Edges::Multisampled : Edges::Filtered;
    const Edges smoothIfCheap = card ? smooth : Edges::Plain;
    // Enlarging a smaller picture costs the software renderer more than the pixels that it saves.
    const auto reduced = [card](float scale) { return card ? scale : 1.f; };
    switch (*current) {
        // Members that are not named here keep the defaults that Preset declares.
        case Quality::Low: return {.edges = smoothIfCheap, .detailReach = 0.7f, .renderScale = reduced(0.75f)};
        case Quality::Mid:
            return {.nearShadowSize = 768,
                    .farShadowSize = 1024,
                    .nearShadowReach = 16.f,
                    .edges = smoothIfCheap,
                    .detailReach = 0.85f,
                    .renderScale = reduced(0.875f)};
        case Quality::High:
            return {.nearShadowSize = card ? 2048 : 1024,
                    .farShadowSize = 2048,
                    .nearShadowReach = card ? 32.f : 20.f,
                    .softerShadows = card,
                    .edges = smoothIfCheap};
        // Leaves the switch for the return below, which also gives the function a result on every
        // path. Its shadow settings are the same for both kinds of renderer.
        case Quality::Ultra: break;
    }
    return {.nearShadowSize = 2048,
            .farShadowSize = 2048,
            .nearShadowReach = 36.f,
            .softerShadows = true,
            .edges = smooth,
            .detailReach = 1.4f};
}

}  // namespace engine
