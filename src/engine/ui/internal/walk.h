#pragma once

#include <span>

#include "engine/ui/canvas.h"
#include "engine/ui/internal/screen_space.h"

namespace engine::ui {

/// Below this opacity, a thing counts as faded out.
inline constexpr float kLeastVisibleOpacity = 0.05f;

/// What an object of the interface has from the masks and groups at and above it.
struct Inherited {
    Rect clip = kEverywhere;
    float opacity = 1.f;
    bool blocksPointer = true;

    /// The same, with those on `object` itself.
    Inherited At(Object& object) const;
    /// From the top down. Everything is cut to the screen.
    static Inherited Of(Object& object);
};

/// The running canvases, laid out, from back to front.
std::span<Canvas* const> SettledCanvases();

/// Calls `visit(Object&, const Inherited&)` for each active object of the interface, from front to back, until it
/// returns true. It must not change the tree.
template <class Visit>
bool WalkFrontToBack(Object& object, const Inherited& inherited, Visit& visit) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        if (child.IsActiveItself() && WalkFrontToBack(child, inherited.At(child), visit)) return true;
    }
    return visit(object, inherited);
}

template <class Visit>
void WalkFrontToBack(Visit visit) {
    const auto canvases = SettledCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (WalkFrontToBack((*canvas)->Self(), Inherited::Of((*canvas)->Self()), visit)) return;
    }
}

}  // namespace engine::ui
