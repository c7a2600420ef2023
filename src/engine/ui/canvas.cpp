#include "engine/ui/canvas.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/internal/walk.h"

namespace engine::ui {
namespace {

PerRun<std::vector<Canvas*>> canvases;

}  // namespace

float Canvas::PixelsPerPoint() const {
    const Vec2 scales = Vec2{screen::Size()} / referenceSize;
    return std::min(scales.x, scales.y);
}

void Canvas::PlaceBefore(Ref<Camera> camera, float distance) {
    spaceCamera = camera;
    spaceDistance = distance;
}

void Canvas::Settle() {
    const Vec2 pixels{screen::Size()};
    const float scale = PixelsPerPoint();
    const Vec3 middle{pixels * 0.5f, 0.f};
    if (Self().LocalPosition() != middle || Self().LocalScale() != Vec3{scale}) {
        Self().SetLocalPose({middle, kNoRotation, Vec3{scale}});
    }
    Box::Of(Self()).Resize(pixels / scale);
}

void Canvas::OnEnable() {
    canvases->push_back(this);
    Settle();
}

void Canvas::OnDisable() {
    std::erase(*canvases, this);
    if (const Ref<OverlayRenderer> renderer = Self().Get<OverlayRenderer>()) renderer->overlay.Clear();
}

std::span<Canvas* const> SettledCanvases() {
    // An insertion sort: stable without allocating, and the list is nearly always in order already.
    const auto isBehind = [](const Canvas* a, const Canvas* b) { return a->depth < b->depth; };
    for (auto next = canvases->begin(); next != canvases->end(); ++next) {
        std::rotate(std::upper_bound(canvases->begin(), next, *next, isBehind), next, next + 1);
    }
    for (Canvas* canvas : *canvases) canvas->Settle();
    return *canvases;
}

Inherited Inherited::At(Object& object) const {
    Inherited inner = *this;
    object.ForEach<Component>([&](Component& component) {
        if (!component.IsEnabled()) return;
        if (const Group* group = component.As<Group>()) {
            inner.opacity *= Clamp01(group->opacity);
            inner.blocksPointer &= group->blocksPointer;
        } else if (component.As<Mask>()) {
            inner.clip = clip.Intersection(Box::Of(object).ScreenRect());
        }
    });
    return inner;
}

Inherited Inherited::Of(Object& object) {
    return (object.Parent() ? Of(*object.Parent()) : Inherited{{{}, screen::Size()}}).At(object);
}

void CameraView::OnEnable() {
    if (camera) camera->SetEnabled(true);
}

void CameraView::OnDisable() {
    if (camera) camera->SetEnabled(false);
}

void CameraView::OnLateFrame() {
    if (!camera) return;
    const Rect pixels = Box::Of(Self()).ScreenRect();
    const Vec2 screenSize{screen::Size()};
    camera->viewport = {glm::round(pixels.min) / screenSize, glm::round(pixels.max) / screenSize};
}

}  // namespace engine::ui
