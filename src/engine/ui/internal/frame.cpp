/*
 * Ends a frame of the interface: it settles the layout, then paints the canvases into overlays.
 * Paint picks a target for each canvas, either the screen's overlay or a renderer in front of its
 * camera, and walks its objects from parent to child. Clip and opacity come down that walk in one
 * value, the looks of controls in another. The debug GUI is painted last, after the canvases.
 */
#include "engine/ui/internal/frame.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/internal/walk.h"

namespace engine::ui {
namespace {

/// The looks of the controls at and above an object. Their scale moves a pixel p to p * scale + shift.
struct Styling {
    Look look;
    Vec2 shift;

    Styling At(Object& object) const {
        const Ref<Control> control = object.Get<Control>();
        if (!control || !control->IsEnabled()) return *this;
        // The shift keeps the control's middle in place while it scales: at 0.9 about x = 100, the
        // shift is 10, and 100 * 0.9 + 10 is 100 again. It is multiplied by the outer scale
        // because that is applied afterwards.
        const Look& own = control->CurrentLook();
        const Vec2 middle = Placement::Of(object).Apply(Box::Of(object).SettledRect().Center());
        return {{look.lightness + own.lightness, look.saturation * own.saturation, look.opacity * own.opacity,
                 look.scale * own.scale},
                shift + middle * (1.f - own.scale) * look.scale};
    }

    Placement Apply(const Placement& placement) const {
        return {placement.origin * look.scale + shift, placement.right * look.scale, placement.up * look.scale};
    }
};

void PaintTree(Painter& painter, Object& object, const Inherited& inherited, const Styling& styling) {
    if (inherited.opacity <= 0.f || inherited.clip.IsEmpty()) return;
    // The inherited opacity goes into a copy. Children get the unchanged styling together with
    // their own inherited value, so this object's share is not multiplied in here a second time.
    Look look = styling.look;
    look.opacity *= inherited.opacity;
    object.ForEach<Graphic>([&](Graphic& graphic) {
        if (!graphic.IsEnabled() || graphic.color.a <= 0.f) return;
        // Begin also drops any cut or slice that the graphic before has left in the painter.
        painter.Begin(styling.Apply(Placement::Of(object)), inherited.clip, look);
        graphic.Draw(painter, graphic.Box().SettledRect());
    });
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (child.IsActiveItself()) PaintTree(painter, child, inherited.At(child), styling.At(child));
    }
}

/// The overlay whose pixels stand in front of the canvas's camera, just where they would be on the screen.
Overlay& OverlayInCameraSpace(Canvas& canvas) {
    Object& object = canvas.Self();
    OverlayRenderer& renderer =
        object.Get<OverlayRenderer>() ? *object.Get<OverlayRenderer>() : object.Add<OverlayRenderer>();
    const Camera& camera = *canvas.SpaceCamera();
    const auto height = static_cast<float>(screen::Height());
    const Vec3 bottomLeft = camera.ScreenToWorld({0.f, 0.f, canvas.SpaceDistance()});
    const Vec3 topLeft = camera.ScreenToWorld({0.f, height, canvas.SpaceDistance()});
    // The scale is the size of one pixel in the world: if 1080 pixels span 2.16 units, it is
    // 0.002.
    const Pose inWorld{bottomLeft, camera.Self().Rotation(), Vec3{Distance(bottomLeft, topLeft) / height}};
    renderer.placement = inWorld.RelativeTo(object.WorldPose());
    return renderer.overlay;
}

}  // namespace

void FinishFrame() {
    SettledCanvases();
    gui::RunHooks();
}

void Paint() {
    Overlay& overlay = render::ScreenOverlay();
    overlay.Clear();
    for (Canvas* canvas : SettledCanvases()) {
        // This is done even without a camera, so that a canvas taken out of a camera's space does
        // not leave its old picture there.
        if (const Ref<OverlayRenderer> renderer = canvas->Self().Get<OverlayRenderer>()) renderer->overlay.Clear();
        Overlay& target = canvas->SpaceCamera() ? OverlayInCameraSpace(*canvas) : overlay;
        Painter painter{target, ScreenAtlas(), canvas->PixelsPerPoint()};
        PaintTree(painter, canvas->Self(), Inherited::Of(canvas->Self()), {});
    }
    gui::Paint(overlay);
}

}  // namespace engine::ui
