/*
 * Pointer callbacks count presses and hovers, and each late frame eases the drawn look towards the
 * one that those counts and the interaction switches call for. Clicks and drags are ignored while
 * the control or a group above it is not interactive. Toggles and sliders send the player's input
 * through the same setters that code calls, after raising `Used`.
 */
#include "engine/ui/controls.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

bool Control::IsInteractive() const {
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        const Ref<Group> group = object->Get<Group>();
        if (group && group->IsEnabled() && !group->interactive) return false;
    }
    return interactive;
}

void Control::OnPointerDown(const Pointer&) {
    ++presses;
}

// It may have been switched off and on since the down or the enter, which forgets both.
void Control::OnPointerUp(const Pointer&) {
    presses = std::max(presses - 1, 0);
}

void Control::OnPointerEnter(const Pointer&) {
    ++hovers;
}

void Control::OnPointerExit(const Pointer&) {
    hovers = std::max(hovers - 1, 0);
}

void Control::OnEnable() {
    presses = hovers = 0;
    // Taken over at once, so that a control that is switched on does not ease out of an old look.
    look = WantedLook();
}

Look Control::WantedLook() const {
    if (!IsInteractive()) return looks.disabled;
    if (IsPressed()) return looks.pressed;
    return IsHovered() ? looks.hovered : Look{};
}

void Control::OnLateFrame() {
    constexpr float kEasingSeconds = 0.04f;
    constexpr float kCloseEnough = 0.002f;
    // Depends on the elapsed time and not on the number of frames: 0.04 s covers 1 - 1/e, about
    // 63% of the way.
    const float share = 1.f - std::exp(-time::RealDelta() / kEasingSeconds);
    const Look wanted = WantedLook();
    for (const auto member : {&Look::lightness, &Look::saturation, &Look::opacity, &Look::scale}) {
        // The lerp alone would only come ever nearer; the small fixed step at the end makes it
        // arrive.
        look.*member = MoveTowards(Lerp(look.*member, wanted.*member, share), wanted.*member, kCloseEnough);
    }
}

void Button::OnClick(const Pointer&) {
    if (!IsInteractive()) return;
    Used();
    Clicked();
}

void Toggle::SetOn(bool value, Notify notify) {
    if (std::exchange(on, value) == value) return;
    ShowState();
    if (notify == Notify::Yes) Changed(on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowState();
}

void Toggle::OnClick(const Pointer&) {
    if (!IsInteractive()) return;
    Used();
    SetOn(!on);
}

void Toggle::ShowState() {
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Slider::SetValue(float newValue, Notify notify) {
    const float former = std::exchange(value, Clamp(newValue, min, max));
    ShowValue();
    if (value != former && notify == Notify::Yes) Changed(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Moves the fill and the handle even if the value stays: 2 is a fifth of 0..10, but half of
    // 0..4.
    SetValue(value);
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (IsInteractive()) Used();
    // The value jumps to the pressed point without waiting for a movement.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractive()) return;
    Box& track = Box::Of(handle ? *handle->Self().Parent() : Self());
    const Rect rect = track.LocalRect();
    SetValue(Lerp(min, max, InverseLerp(rect.min.x, rect.max.x, track.FromScreen(pointer.position).x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(min, max, value);
    if (fill) fill->SetAnchors({0.f, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace engine::ui
