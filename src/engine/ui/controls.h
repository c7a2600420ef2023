#pragma once

#include "engine/base/event.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// How a control, with everything below it, is drawn in one state. The objects and their colours stay as they are.
struct Look {
    /// Towards white above 0, towards black below; -1..1.
    float lightness = 0.f;
    float saturation = 1.f;
    float opacity = 1.f;
    /// About the middle of the box.
    float scale = 1.f;
};

struct Looks {
    Look hovered;
    Look pressed;
    Look disabled;
};

/// Something that takes presses, and shows when it is hovered, pressed or disabled. On its own it does only that, for
/// an object whose other components handle the events.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    /// Its own switch and those of the groups above it.
    bool IsInteractive() const;
    void SetInteractive(bool value) { interactive = value; }
    bool IsPressed() const { return presses > 0; }
    bool IsHovered() const { return hovers > 0; }
    /// Eases from state to state in real time.
    const Look& CurrentLook() const { return look; }

    Looks looks;
    /// Raised when the player works it, before anything else, and never from code: the place for a sound.
    Event<> Used;

protected:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Look WantedLook() const;

    bool interactive = true;
    int presses = 0;
    int hovers = 0;
    Look look;
};

/// Reports the press and the release apart: for a pedal. One that is switched off while it is held lets go.
class PressEvents final : public Component, public PressHandler {
public:
    Event<> Pressed;
    Event<> Released;

private:
    void OnPointerDown(const Pointer&) override {
        held = true;
        Pressed();
    }
    void OnPointerUp(const Pointer&) override { LetGo(); }
    void OnDisable() override { LetGo(); }

    void LetGo() {
        if (std::exchange(held, false)) Released();
    }

    bool held = false;
};

class Button final : public Control {
public:
    /// Its actions, which run in the order in which they were added.
    Event<> Clicked;

private:
    void OnClick(const Pointer&) override;
};

/// Whether a setter raises the change event. It never does if the value stays the same.
enum class Notify : bool { No, Yes };

class Toggle final : public Control {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value, Notify notify = Notify::Yes);

    Event<bool> Changed;
    /// Each is active in one of the two states. Either may be empty.
    Ref<Object> shownWhenOn;
    Ref<Object> shownWhenOff;

private:
    void OnEnable() override;
    void OnClick(const Pointer&) override;
    void ShowState();

    bool on = false;
};

/// A value that grows from left to right. Without interaction it serves as a bar.
class Slider final : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// It is clamped to the range.
    void SetValue(float newValue, Notify notify = Notify::Yes);
    float Max() const { return max; }
    /// Clamps the value, which may raise `Changed`.
    void SetRange(float newMin, float newMax);

    Event<float> Changed;
    /// The slider sets their horizontal anchors: the fill reaches up to the value, and the handle sits at it. The
    /// handle's parent is the track along which the pointer is measured. Either may be empty.
    Ref<Box> fill;
    Ref<Box> handle;

private:
    void OnEnable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void ShowValue();

    float min = 0.f;
    float max = 1.f;
    float value = 0.f;
};

}  // namespace engine::ui
