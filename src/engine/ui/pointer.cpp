/*
 * Turns touches and the free mouse into calls of the handlers on objects. Each `DispatchPointers`
 * first moves or releases the fingers it already holds, then takes new presses, and last sees to
 * the mouse. A finger remembers the objects that its press found, and later press and drag events
 * go to those; only hovering and the check for a click look at what lies under it now. `HitTest`
 * answers from a list while a `SteadyInterface` lives, and from a fresh walk of the canvases
 * otherwise.
 */
#include "engine/ui/pointer.h"

#include "engine/host/screen.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/frame.h"
#include "engine/ui/internal/walk.h"

namespace engine::ui {
namespace {

/// How far a press on one object must move to become a drag of another, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;

// What one pointer holds on to between frames. Each of the three objects may be empty, and
// `pressed` and `dragged` may differ, as with a button inside a list that scrolls.
struct Finger {
    Pointer pointer;
    Ref<Object> pressed;
    // Found at the press, but it hears nothing until `isDragging` is set.
    Ref<Object> dragged;
    Ref<Object> hovered;
    bool isDragging = false;
};

// Holds a bare pointer, so an entry is good only as long as the tree stays as it was when listed.
struct Hittable {
    Object* object;
    Inherited inherited;
};

struct State {
    std::vector<Finger> fingers;
    Finger mouse{{Pointer::kHovering}};
    bool mouseIsInUse = false;  // false after a real finger, which leaves no pointer behind
    // Of the steady interface
    int steadyScopes = 0;
    // While this is false, `hittable` may hold entries from an earlier scope and must not be read.
    bool isListed = false;
    std::vector<Hittable> hittable;  // from front to back; kept for its capacity
};

PerRun<State> state;

bool IsHit(Object& object, const Inherited& inherited, Vec2 pixel) {
    if (!inherited.blocksPointer || !inherited.clip.Contains(pixel)) return false;
    bool isHit = false;
    object.ForEach<Graphic>([&](Graphic& graphic) {
        if (!graphic.blocksPointer || !graphic.IsEnabled()) return;
        const Rect rect = graphic.Box().SettledRect();
        const Vec2 point = object.PointToLocal({pixel, 0.f});
        // The rectangle is upright only in the object's own space, so the pixel is taken there
        // first. A scale of 0 on either axis rules out a hit, whatever point came back.
        isHit |= rect.Contains(point) && graphic.IsSolidAt(point, rect) && object.Scale().x * object.Scale().y != 0.f;
    });
    return isHit;
}

/// Whether `IsHit` can be true anywhere.
bool MayBeHit(Object& object, const Inherited& inherited) {
    if (!inherited.blocksPointer) return false;
    bool blocks = false;
    object.ForEach<Graphic>([&](Graphic& graphic) { blocks |= graphic.blocksPointer && graphic.IsEnabled(); });
    return blocks;
}

// The list serves tests at different pixels, so it keeps the clip of each object for `IsHit` and
// leaves out only what no pixel can hit. The visitor returns false to go through the whole
// interface.
void ListHittable() {
    state->hittable.clear();
    WalkFrontToBack([](Object& object, const Inherited& inherited) {
        if (MayBeHit(object, inherited)) state->hittable.push_back({&object, inherited});
        return false;
    });
    state->isListed = true;
}

/// Like `WalkFrontToBack`, but it skips an object that lets the pointer through, or is cut away at the pixel, with all
/// below it: nothing there can be hit, because a child inherits both. Several controls are hit-tested every frame.
template <class Visit>
bool WalkHittable(Object& object, const Inherited& inherited, Vec2 pixel, Visit& visit) {
    if (!inherited.blocksPointer || !inherited.clip.Contains(pixel)) return false;
    // Later siblings lie in front of earlier ones, and children in front of their parent, so the
    // object itself comes last.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        if (child.IsActiveItself() && WalkHittable(child, inherited.At(child), pixel, visit)) return true;
    }
    return visit(object, inherited);
}

template <class Visit>
void WalkHittable(Vec2 pixel, Visit visit) {
    const auto canvases = SettledCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (WalkHittable((*canvas)->Self(), Inherited::Of((*canvas)->Self()), pixel, visit)) return;
    }
}

/// The nearest collider that the front-most camera shows at a pixel.
Ref<Object> HitInWorld(Vec2 pixel) {
    const Camera* front = nullptr;
    for (const Camera* camera : Camera::Running()) {
        const bool isThere = !camera->target && camera->PixelRect().Contains(pixel);
        // At equal depth, the later camera in the list wins.
        if (isThere && (!front || camera->depth >= front->depth)) front = camera;
    }
    if (!front) return {};
    // The ray reaches no farther than the camera sees and skips the layers that the camera leaves
    // out.
    const auto hit =
        physics::CastRay(front->RayThroughScreen(pixel), front->farClip, front->layers & physics::kCastLayers);
    return hit ? hit->object : nullptr;
}

// A graphic that blocks the pointer hides the world behind it, even if nothing at or above it
// handles the event.
Ref<Object> HitAnything(Vec2 pixel) {
    const Ref<Object> graphic = HitTest(pixel);
    return graphic ? graphic : HitInWorld(pixel);
}

template <class Handler>
void Tell(Ref<Object> object, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    if (object) Send(*object, event, pointer);
}

// Compares handlers, not hits: moving between two children of one hover handler sends nothing. The
// old object hears the exit before the new one hears the enter.
void Hover(Finger& finger, Ref<Object> hit) {
    const Ref<Object> target = FindHandler<HoverHandler>(hit);
    if (target == finger.hovered) return;
    Tell(std::exchange(finger.hovered, target), &HoverHandler::OnPointerExit, finger.pointer);
    Tell(target, &HoverHandler::OnPointerEnter, finger.pointer);
}

void Press(const Touch& touch) {
    const Ref<Object> hit = HitAnything(touch.position);
    // `finger` refers into the vector, so no other finger may be added before this function is
    // done with it.
    Finger& finger = state->fingers.emplace_back(Finger{{touch.finger, touch.position, {}, touch.position},
                                                        FindHandler<PressHandler>(hit),
                                                        FindHandler<DragHandler>(hit)});
    // Hovering is for graphics only, so this leaves out the world that `hit` may have come from.
    // The enter comes before the down.
    Hover(finger, HitTest(touch.position));
    Tell(finger.pressed, &PressHandler::OnPointerDown, finger.pointer);
}

void Drag(Finger& finger) {
    const Pointer& pointer = finger.pointer;
    if (!finger.isDragging) {
        // Only a press held by another object makes the drag wait, for 14 pixels on a screen 1000
        // high. If the same object took both, or no object took the press, the first move starts
        // it.
        if (finger.pressed && finger.pressed != finger.dragged) {
            const float threshold = kDragThreshold * static_cast<float>(screen::Height());
            if (Distance(pointer.position, pointer.pressPosition) < threshold) return;
            // Emptying `pressed` keeps `Release` from sending a second up, or a click, to an
            // object that has lost the finger.
            Tell(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp, pointer);
        }
        finger.isDragging = true;
        Tell(finger.dragged, &DragHandler::OnDragBegin, pointer);
    }
    Tell(finger.dragged, &DragHandler::OnDrag, pointer);
}

void Release(const Finger& finger, bool mayClick) {
    const Pointer& pointer = finger.pointer;
    // Decided before the up is sent, because its handler may move or remove what lies under the
    // finger.
    const bool clicks =
        mayClick && finger.pressed && FindHandler<PressHandler>(HitAnything(pointer.position)) == finger.pressed;
    Tell(finger.pressed, &PressHandler::OnPointerUp, pointer);
    if (clicks) Tell(finger.pressed, &PressHandler::OnClick, pointer);
    if (finger.isDragging) Tell(finger.dragged, &DragHandler::OnDragEnd, pointer);
    Tell(finger.hovered, &HoverHandler::OnPointerExit, pointer);
}

/// False once the finger has lifted.
bool Follow(Finger& finger) {
    const Touch* touch = input::FindTouch(finger.pointer.id);
    if (touch && touch->phase == Touch::Phase::Began) touch = nullptr;  // another finger has its id by now
    if (touch) {
        finger.pointer.delta = touch->position - std::exchange(finger.pointer.position, touch->position);
        // A finger at rest sends no drag and keeps its hover target, even if the interface moves
        // beneath it.
        if (finger.pointer.delta != Vec2{}) {
            Hover(finger, HitTest(touch->position));
            if (finger.dragged) Drag(finger);
        }
        if (!touch->IsOver()) return true;
    }
    // A touch that has vanished or was cut short still gets its up, drag end and exit, but no
    // click.
    Release(finger, touch && touch->phase == Touch::Phase::Ended);
    return false;
}

void FollowMouse() {
    Finger& mouse = state->mouse;
    mouse.pointer.delta = input::MousePosition() - std::exchange(mouse.pointer.position, input::MousePosition());
    // The first touch tells whether the mouse or a real finger is in use. Without touches, a move
    // or a turn of the wheel brings the mouse back.
    if (!input::Touches().empty()) {
        state->mouseIsInUse = input::Touches().front().isMouse;
    } else if (mouse.pointer.delta != Vec2{} || input::Wheel() != 0.f) {
        state->mouseIsInUse = true;
    }

    const bool hovers = state->mouseIsInUse && state->fingers.empty() && !cursor::IsCaptured() && !gui::HasPointer();
    // Without hovering the hit is empty, so `Hover` sends the exit that is still due, and the
    // wheel finds no target.
    const Ref<Object> hit = hovers ? HitTest(mouse.pointer.position) : nullptr;
    Hover(mouse, hit);
    if (input::Wheel() == 0.f) return;
    if (const Ref<Object> target = FindHandler<WheelHandler>(hit))
        Send(*target, &WheelHandler::OnWheel, input::Wheel());
}

}  // namespace

void DispatchPointers() {
    std::vector<Finger>& fingers = state->fingers;
    // Must come before the new presses: `Follow` takes a touch that has just begun for a stranger
    // with a reused id, and would release a finger added in the same frame.
    for (auto finger = fingers.begin(); finger != fingers.end();) {
        finger = Follow(*finger) ? finger + 1 : fingers.erase(finger);
    }
    for (const Touch& touch : input::Touches()) {
        // A debug window that has the pointer stops new presses only; fingers already down are
        // followed to their end.
        if (touch.phase == Touch::Phase::Began && !gui::HasPointer()) Press(touch);
    }
    FollowMouse();
}

std::optional<Pointer> FindPointer(int id) {
    // The hovering mouse is kept apart from `fingers`, so it is not found here.
    for (const Finger& finger : state->fingers) {
        if (finger.pointer.id == id) return finger.pointer;
    }
    return std::nullopt;
}

Ref<Object> HitTest(Vec2 pixel) {
    if (state->steadyScopes > 0) {
        if (!state->isListed) ListHittable();
        // The list runs from front to back, so the first hit is the front-most.
        for (const auto& [object, inherited] : state->hittable) {
            if (IsHit(*object, inherited, pixel)) return *object;
        }
        return nullptr;
    }
    Object* front = nullptr;
    WalkHittable(pixel, [&](Object& object, const Inherited& inherited) {
        if (IsHit(object, inherited, pixel)) front = &object;
        return front != nullptr;
    });
    return front;
}

// Walks the tree even inside a steady scope, because it does not use the list.
std::vector<Ref<Object>> HitTestAll(Vec2 pixel) {
    std::vector<Ref<Object>> all;
    WalkHittable(pixel, [&](Object& object, const Inherited& inherited) {
        if (IsHit(object, inherited, pixel)) all.emplace_back(object);
        return false;
    });
    return all;
}

SteadyInterface::SteadyInterface() {
    // Scopes may nest, hence a count. Each new one also drops the list, which may date from before
    // it.
    ++state->steadyScopes;
    Unsettle();
}

SteadyInterface::~SteadyInterface() {
    --state->steadyScopes;
}

void SteadyInterface::Unsettle() {
    state->isListed = false;
}

}  // namespace engine::ui
