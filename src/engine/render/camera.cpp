/*
 * Keeps the list of running cameras and converts points between world, viewport and pixels. The
 * conversions rest on two helpers, the pixel rectangle and half the visible size at a depth, so a
 * change to either moves all of them together. The screen functions go through the viewport ones.
 */
#include "engine/render/camera.h"

#include "engine/host/screen.h"
#include "engine/render/internal/projection.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

PerRun<Registry<Camera>> cameras;

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // The comparison is strict, so among equal depths the first in the list stays; with no
        // camera on the screen the result is null.
        if (!camera->target && (!main || camera->depth < main->depth)) main = camera;
    }
    return main;
}

std::span<Camera* const> Camera::Running() {
    return cameras->Items();
}

void Camera::OnEnable() {
    cameras->Add(*this);
}

void Camera::OnDisable() {
    cameras->Remove(*this);
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? Vec2{target->Size()} : Vec2{screen::Size()};
    return {viewport.min * whole, viewport.max * whole};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle, as of a window without area, would divide by zero.
    return pixels.IsEmpty() ? 1.f : pixels.Size().x / pixels.Size().y;
}

Vec2 Camera::HalfSizeAt(float metres) const {
    // With a field of view of 60 degrees, at 10 m this is tan 30° * 10, about 5.8 m up and down.
    // An orthographic camera ignores the depth.
    return Vec2{Aspect(), 1.f} * (orthographic ? orthographicSize : std::tan(Radians(fieldOfView) / 2.f) * metres);
}

Vec3 Camera::WorldToViewport(Vec3 worldPoint) const {
    const Vec3 seen = Self().DirectionToLocal(worldPoint - Self().Position());
    const Vec2 half = HalfSizeAt(seen.z);
    // In perspective the half size is 0 at depth 0, where no projection exists, so x and y become
    // 0. Behind the camera it is negative, which mirrors the point.
    return {half.y == 0.f ? Vec2{} : Vec2{seen} / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Vec3 point = WorldToViewport(worldPoint);
    const Rect pixels = PixelRect();
    return {pixels.min + Vec2{point} * pixels.Size(), point.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
    // Undoes WorldToViewport: 0..1 becomes -1..1, so 0.75 lies half of the half size to the right.
    const Vec2 aside = (Vec2{viewportPoint} * 2.f - 1.f) * HalfSizeAt(viewportPoint.z);
    return Self().Position() + Self().DirectionToWorld({aside, viewportPoint.z});
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return ViewportToWorld({ScreenToViewport(screenPoint), screenPoint.z});
}

Vec2 Camera::ScreenToViewport(Vec2 screenPoint) const {
    const Rect pixels = PixelRect();
    return pixels.IsEmpty() ? Vec2{} : (screenPoint - pixels.min) / pixels.Size();
}

Ray Camera::RayThroughViewport(Vec2 viewportPoint) const {
    // Metres aside for each metre ahead; orthographic rays are parallel and have none.
    const Vec2 slope = orthographic ? Vec2{} : (viewportPoint * 2.f - 1.f) * HalfSizeAt(1.f);
    return {ViewportToWorld({viewportPoint, nearClip}), Self().DirectionToWorld(Normalized(Vec3{slope, 1.f}))};
}

Ray Camera::RayThroughScreen(Vec2 screenPoint) const {
    return RayThroughViewport(ScreenToViewport(screenPoint));
}

Mat4 Camera::ViewProjection() const {
    // The 0 is a placeholder, as the depth has no effect in this case.
    const Mat4 projection = orthographic ? detail::Orthographic(HalfSizeAt(0.f), nearClip, farClip)
                                         : detail::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    return projection * detail::ViewFrom(Self().WorldPose());
}

}  // namespace engine
