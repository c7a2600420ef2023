/*
 * Builds a ring of ribbons and a camera of its own that looks at nothing else. The camera clears
 * no background, so the lines lie over the picture already drawn. The ribbons hang below the
 * effect, which keeps a reference to every one of them.
 */
#include "content/layers.h"
#include "content/templates/hero/parts.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/mission/hero/camera_effects.h"

namespace content::hero {

using namespace engine;

namespace {

constexpr int kLineCount = 36;
/// Where no other camera sees them.
constexpr Vec3 kBackstage{0.f, -3000.f, 0.f};
/// Half the picture at the lines' depth at full speed, in metres.
constexpr Vec2 kHalfPicture{6.2f, 3.5f};
constexpr float kLineDepth = 10.f;

}  // namespace

game::SpeedEffect& AddSpeedLines() {
    Object& holder = CreateObject("SpeedCamera", kBackstage).SetLayer(layer::kSpeedLines);
    Camera& camera = holder.Add<Camera>();
    camera.layers = LayerMask::Of({layer::kSpeedLines});
    camera.depth = 2.f;
    camera.background = Background::None;
    camera.showsShadows = camera.showsFog = false;

    auto& effect = holder.AddChild("SpeedLines").Add<game::SpeedEffect>();
    effect.velocityForEnableEffect = 5.f;
    effect.velocityForMaxEffect = 13.f;
    effect.deltaZ = 1.2f;
    effect.deltaRot = 3.f;

    const auto material = MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .fogged = false});
    const RibbonStyle ribbon{0.01f, 0.14f, kWhite.WithAlpha(0.1f), kWhite.WithAlpha(0.9f)};
    // The fixed seed gives the same ring in every run.
    RandomStream scatter{7};
    for (int i = 0; i < kLineCount; ++i) {
        const float angle = 2.f * kPi * (static_cast<float>(i) + scatter.Value()) / kLineCount;
        const Vec3 edge{Vec2{std::cos(angle), std::sin(angle)} * kHalfPicture, 0.f};
        auto& line = effect.Self().AddChild("Line", kForward * kLineDepth).Add<LineRenderer>(ribbon, material);
        line.inWorldSpace = false;
        // The points are local. To the right a line starts 4.03 to 5.89 m from the centre and ends
        // at 9.3 m, well outside the half width of 6.2 m.
        line.points = {edge * scatter.Range(0.65f, 0.95f), edge * 1.5f};
        effect.lines.emplace_back(line.Self());
    }
    return effect;
}

}  // namespace content::hero
