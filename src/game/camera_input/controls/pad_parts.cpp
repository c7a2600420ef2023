/*
 * Holds building blocks for pads: PadAxes feeds two virtual axes, FingerTracker turns pixel
 * positions into movement or direction, and FloatingStick places a knob and ring. A press starts a
 * tracker with Begin, and Track then expects one call a frame, since it measures from the position
 * of the call before.
 */
#include "game/camera_input/controls/pad_parts.h"

#include "engine/host/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/box.h"

namespace game {

using namespace engine;

void PadAxes::Register(AxisOption option, Symbol horizontalName, Symbol verticalName) {
    useX = option != AxisOption::OnlyVertical;
    useY = option != AxisOption::OnlyHorizontal;
    if (useX) horizontalVirtualAxis.Register(horizontalName);
    if (useY) verticalVirtualAxis.Register(verticalName);
}

void PadAxes::Unregister() {
    horizontalVirtualAxis.Unregister();
    verticalVirtualAxis.Unregister();
}

void PadAxes::Write(Vec2 value) {
    // Both axes are written here, with no check of useX and useY.
    horizontalVirtualAxis.SetValue(value.x);
    verticalVirtualAxis.SetValue(value.y);
}

Vec2 PadAxes::Confine(Vec2 point, Vec2 otherwise) const {
    // With only the horizontal axis in use, (300, 200) confined against (250, 180) gives (300,
    // 180).
    return {useX ? point.x : otherwise.x, useY ? point.y : otherwise.y};
}

void FingerTracker::Begin(Vec2 position, ControlStyle style) {
    if (style != ControlStyle::Absolute) SetOrigin(position);
}

Vec2 FingerTracker::Track(Vec2 position, ControlStyle style) {
    // The stored position is renewed before the style is looked at, so a change of style does not
    // meet an old one. In Look style 96 pixels on a 1920 pixel side give 0.05.
    const Vec2 moved = position - std::exchange(previousTouchPos, position);
    switch (style) {
        case ControlStyle::Look: return moved / maxScreenSide;
        case ControlStyle::Swipe: return Normalized(moved);
        default: return Normalized(position - onDownPosition);
    }
}

void FingerTracker::MeasureScreen() {
    maxScreenSide = static_cast<float>(std::max(screen::Width(), screen::Height()));
}

void FloatingStick::JumpTo(Vec2 pixel) {
    // Has to come first: on the first press it records the rest offsets, which would otherwise be
    // taken from under the finger.
    ReturnToRest();
    Thumb->SetPosition({pixel, 0.f});
    Base->SetPosition({pixel, 0.f});
}

void FloatingStick::ReturnToRest() {
    ui::Box& thumb = ui::Box::Of(*Thumb);
    ui::Box& base = ui::Box::Of(*Base);
    if (!std::exchange(knowsRest, true)) {
        thumbStartPosition = thumb.Offset();
        baseStartPosition = base.Offset();
    }
    thumb.SetOffset(thumbStartPosition);
    base.SetOffset(baseStartPosition);
}

Vec2 FloatingStick::DragThumbTo(Vec2 pixel) {
    Thumb->SetPosition({axes.Confine(pixel, Base->Position()), 0.f});
    return Thumb->LocalPosition() - Base->LocalPosition();
}

}  // namespace game
