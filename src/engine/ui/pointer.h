#pragma once

#include <optional>
#include <vector>

#include "engine/scene/hook_calls.h"
#include "engine/scene/object.h"

// Pointer events come at the start of a frame, also in a pause. A component hears them by deriving from the handlers
// below, while it is running. An event starts at the front-most graphic that blocks the pointer or, without one, at the
// nearest collider in the world, and goes to the first object from there upwards that has a handler of its kind. Each
// finger stays with what took its press.
namespace engine::ui {

/// A finger, or the free mouse. Positions are pixels from the bottom left.
struct Pointer {
    /// The id of the mouse while it only hovers.
    static constexpr int kHovering = -1;

    /// The finger's id in the touch list.
    int id = 0;
    Vec2 position;
    /// The way that it came in this frame.
    Vec2 delta;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Wherever the finger lifts, or when another object takes it over for a drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, if the finger lifted over the object that it pressed.
    virtual void OnClick(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// A drag begins with the first move if the object also took the press, and otherwise after a short way.
class DragHandler {
public:
    virtual void OnDragBegin(const Pointer&) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const Pointer&) {}
    /// After the up.
    virtual void OnDragEnd(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// For graphics only. A finger that lifts also exits.
class HoverHandler {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// The finger with this id, while it is down.
std::optional<Pointer> FindPointer(int id);

/// The object of the front-most graphic that blocks the pointer at a pixel.
Ref<Object> HitTest(Vec2 pixel);
/// All of them, from front to back.
std::vector<Ref<Object>> HitTestAll(Vec2 pixel);

/// While one lives, `HitTest` goes through a list of what can be hit, made at the first test, instead of walking the
/// whole interface for each. Its owner changes nothing of the interface meanwhile but by `Send`, after which it calls
/// `Unsettle`. For the key bindings, which test several controls every frame.
class SteadyInterface {
public:
    SteadyInterface();
    ~SteadyInterface();
    SteadyInterface(const SteadyInterface&) = delete;
    SteadyInterface& operator=(const SteadyInterface&) = delete;

    /// What an event may have changed is looked at again at the next test.
    static void Unsettle();
};

/// Passes an event to the running handlers on one object: `Send(object, &PressHandler::OnPointerDown, pointer)`.
template <class Handler, class Parameter, class Argument>
void Send(Object& object, void (Handler::*event)(Parameter), const Argument& argument) {
    object.ForEach<Component>([&](Component& component) {
        Handler* handler = component.IsRunning() ? component.As<Handler>() : nullptr;
        if (handler) Guarded(component, [&] { (handler->*event)(argument); });
    });
}

/// The first object at or above `start` with a running handler of that kind.
template <class Handler>
Ref<Object> FindHandler(Ref<Object> start) {
    for (Ref<Object> object = start; object; object = object->Parent()) {
        bool handles = false;
        object->ForEach<Component>([&](Component& each) { handles |= each.IsRunning() && each.As<Handler>(); });
        if (handles) return object;
    }
    return {};
}

}  // namespace engine::ui
