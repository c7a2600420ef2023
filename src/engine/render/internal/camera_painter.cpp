/*
 * Lists the scene's renderers once a frame, then draws them for one camera at a time. BeginFrame
 * must come first, as Paint reads its candidates and preset. Paint gathers items, fills the shadow
 * maps, completes the view's uniforms and builds batches, in that order, because each step needs
 * results of those before it. The item list, loose vertices, lights and batches are reused, so
 * they hold the state of one camera only.
 */
#include "engine/render/internal/camera_painter.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine::detail {
namespace {

/// Fog hides none of the sky while it ends beyond the first of these metres, and all of it within the second.
constexpr float kSkyClearFrom = 150.f;
constexpr float kSkyHiddenAt = 80.f;
/// A dimmer light is not worth a dearer shader.
constexpr float kFaintestLight = 0.02f;

/// Squaring stands in for the sRGB curve; the shaders undo it with a square root.
Vec4 LightOf(Color color, float intensity) {
    // Intensity scales the squared colour, so it acts on light itself: a channel of 0.5 at
    // intensity 2 gives 0.25 * 2 = 0.5.
    return {color.Rgb() * color.Rgb() * intensity, 0.f};
}

View ViewOf(const Camera& camera, const Preset& preset) {
    const Object& object = camera.Self();
    return {.frustum = camera.ViewFrustum(),
            .layers = camera.layers,
            .eye = object.Position(),
            .right = object.Right(),
            .up = object.Up(),
            .forward = object.Forward(),
            .orthographic = camera.orthographic,
            .detailReach = preset.detailReach};
}

Vec4 FogRamp(const Camera& camera, const Fog& fog) {
    if (!fog.enabled || !camera.showsFog) return {};
    // The first two values make a distance d into d * x + y. Fog from 20 to 100 m gives 0.0125 and
    // -0.25, so 60 m comes to 0.5; the third is then (100 - 150) / (80 - 150), about 0.71. The
    // tolerance keeps equal start and end from dividing by zero.
    const float perMetre = 1.f / std::max(fog.end - fog.start, kVectorTolerance);
    return {perMetre, -fog.start * perMetre, InverseLerp(kSkyClearFrom, kSkyHiddenAt, fog.end),
            1.f / std::max(fog.end, kVectorTolerance)};
}

ViewUniforms UniformsOf(const Camera& camera, const Atmosphere& atmosphere) {
    return {.viewProjection = camera.ViewProjection(),
            .eye = {camera.Self().Position(), time::Now()},
            .forward = {camera.Self().Forward(), 0.f},
            .toSun = {-Normalized(atmosphere.sun.direction), 0.f},
            .sunLight = LightOf(atmosphere.sun.color, atmosphere.sun.intensity),
            .fillAbove = LightOf(atmosphere.fill.fromAbove, atmosphere.fill.intensity),
            .fillBelow = LightOf(atmosphere.fill.fromBelow, atmosphere.fill.intensity),
            .horizon = atmosphere.fog.color.Rgba(),
            .skyLow = atmosphere.sky.low.Rgba(),
            .skyHigh = atmosphere.sky.high.Rgba(),
            .fogRamp = FogRamp(camera, atmosphere.fog)};
}

}  // namespace

void CameraPainter::BeginFrame(const Preset& quality) {
    preset = quality;
    candidates.clear();
    for (Renderer* renderer : Renderer::Running()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!bounds.IsEmpty()) candidates.push_back({renderer, bounds, renderer->Self().Layer()});
    }
}

void CameraPainter::Paint(const Camera& camera, GLuint framebuffer, Int2 size) {
    const Atmosphere& atmosphere = Atmosphere::CurrentOrNeutral();
    const View view = ViewOf(camera, preset);
    ViewUniforms uniforms = UniformsOf(camera, atmosphere);

    // The list and the shadows were both given this store, so it is emptied before either gathers
    // and uploaded once both have.
    loose.vertices.clear();
    ++loose.generation;
    list.Gather(view, candidates);
    const auto isLit = [](const DrawItem& item) { return item.material->shading == Shading::Lit; };
    // Only lit materials receive shadow features, so without a lit item in view the maps would be
    // painted for nothing.
    const bool shadowed = camera.showsShadows && atmosphere.sun.castsShadows && preset.nearShadowSize > 0 &&
                          std::ranges::any_of(list.Items(), isLit);
    if (shadowed) shadows.Gather(view, atmosphere.sun.direction, preset, candidates);
    painter.Load(loose);
    if (shadowed) {
        shadows.Paint();
        shadows.Describe(uniforms);
    }

    ChooseLights(view, uniforms);
    // Both the shadows and the chosen lights write into the uniforms, so they are passed on after
    // those steps.
    device.SetView(uniforms);
    // Comes after the shadow maps, since it makes the camera's framebuffer the target of the draws
    // that follow.
    Clear(camera, framebuffer, size);
    batches.Build(list.Items(), lights);
    painter.Load(batches);
    const std::uint32_t shadowFeatures = shadowed ? kShadowed | (preset.softerShadows ? kSofterShadows : 0u) : 0u;
    for (const Batch& batch : batches.Opaque()) painter.Paint(batch, shadowFeatures);
    // Projections test against the depth of the opaque surfaces, and the sky fills what those
    // leave open, so both wait until here.
    PaintProjections();
    if (camera.background == Background::Sky) PaintSky(camera, atmosphere);
    for (const Batch& batch : batches.SeeThrough()) {
        if (const DrawItem& item = *batch.item; item.overlay) {
            overlays.Paint(*item.overlay, uniforms.viewProjection * item.pose.Matrix(), RasterState::Depth::Test);
        } else {
            painter.Paint(batch, shadowFeatures);
        }
    }
}

void CameraPainter::ChooseLights(const View& view, ViewUniforms& uniforms) {
    lights.clear();
    lightsInView.clear();
    for (const Light* light : Light::Running()) {
        const Bounds reach = Bounds::Around(light->Self().Position(), Vec3{light->range * 2.f});
        // The limits on intensity and range also keep the divisions below away from zero.
        if (light->intensity >= kFaintestLight && light->range > 0.f && view.frustum.Overlaps(reach))
            lightsInView.push_back(light);
    }
    std::ranges::sort(lightsInView, {}, [&](const Light* light) {
        // The lowest score wins, favouring near and strong lights. With a range of 10, intensity 1
        // at 20 m scores 30 / 10 = 3, and intensity 2 at 30 m scores 40 / 20 = 2, so the farther
        // one goes first.
        return (Distance(light->Self().Position(), view.eye) + light->range) / (light->range * light->intensity);
    });
    for (std::size_t i = 0; i < std::min(lightsInView.size(), kMostLights); ++i) {
        const Light& light = *lightsInView[i];
        // The same lights go to the batches and to the uniforms, so a batch is not marked for a
        // light that was left out.
        lights.push_back({light.Self().Position(), light.range});
        uniforms.lightPlaces[i] = {light.Self().Position(), 1.f / Square(light.range)};
        uniforms.lightColors[i] = LightOf(light.color, light.intensity);
    }
}

void CameraPainter::Clear(const Camera& camera, GLuint framebuffer, Int2 size) {
    const Int2 corner = glm::round(camera.viewport.min * Vec2{size});
    // Both corners are rounded and then subtracted, so neighbouring viewports share an edge. Split
    // at 0.3, a width of 101 gives 30 and 71 pixels, with no gap or overlap.
    const PixelArea area{corner, Int2{glm::round(camera.viewport.max * Vec2{size})} - corner};
    device.Target(framebuffer, area);
    // Clearing in OpenGL heeds the scissor but not the viewport; unclipped, a camera with part of
    // the screen would wipe the rest.
    if (area != PixelArea{{}, size}) device.Clip(area);
    const bool clearsColor = camera.background == Background::Color;
    device.Clear(clearsColor ? std::optional{camera.backgroundColor.Rgba()} : std::nullopt);
}

void CameraPainter::PaintProjections() {
    for (const Projector* projector : Projector::Running()) {
        if (!projector->material) continue;
        const Mat4 beam = projector->ViewProjection();
        const Frustum frustum = Frustum::FromMatrix(beam);
        receivers.clear();
        std::ranges::copy_if(list.Items(), std::back_inserter(receivers), [&](const DrawItem& item) {
            return item.kind == DrawItem::Kind::Mesh && projector->layers.Contains(item.layer) &&
                   frustum.Overlaps(item.bounds);
        });
        // No lights are passed, as they would split batches to no use. The batches point into the
        // receivers, which therefore stay unchanged until these are painted; see-through receivers
        // are left out below.
        receiverBatches.Build(receivers, {});
        painter.Load(receiverBatches);
        for (const Batch& batch : receiverBatches.Opaque()) painter.PaintProjection(batch, *projector->material, beam);
        // The receivers' placements took the place of the camera's own, which the see-through
        // batches still need.
        painter.Load(batches);
    }
}

void CameraPainter::PaintSky(const Camera& camera, const Atmosphere& atmosphere) {
    const Sky& sky = atmosphere.sky;
    const float halfHeight = std::tan(Radians(camera.fieldOfView) / 2.f);
    const float cosine = std::cos(Radians(sky.rotation));
    const float sine = std::sin(Radians(sky.rotation));

    device.Set({.depth = RasterState::Depth::Test});
    Program& program = device.Use(Shader::Sky, sky.clouds ? kTextured : Feature{});
    // Turns a point (x, y, 1) of the screen into a direction in the world. At 60 degrees
    // halfHeight is about 0.577, so with an aspect of 2 the corner (1, 1) becomes (1.155, 0.577,
    // 1) before rotation. The position is zero because the sky stays equally far wherever the
    // camera goes.
    program.SetTransform(
        Pose{kZero, camera.Self().Rotation(), {halfHeight * camera.Aspect(), halfHeight, 1.f}}.Matrix());
    program.SetValues({sky.cloudLight.Rgba(), sky.cloudShade.Rgba(), Vec4{cosine, sine, -sine, cosine}});
    if (sky.clouds) device.Store().Bind(*sky.clouds);
    device.DrawOneTriangle();

    // Any enabled fog drops the skyline, even for a camera that does not show fog.
    if (!sky.skyline || atmosphere.fog.enabled || camera.orthographic) return;
    device.Use(Shader::Skyline);
    device.Store().Bind(*sky.skyline);
    device.DrawTriangles(0, static_cast<std::uint32_t>(sky.skyline->Data().indices.size()));
}

}  // namespace engine::detail
