#pragma once

#include "engine/math/color.h"
#include "engine/ui/box.h"

namespace engine::ui {

class Painter;

/// Something that is drawn in its object's box while it is enabled.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether a press on it stops here, and goes to the nearest handler at or above its object. An invisible graphic
    /// blocks too.
    bool blocksPointer = false;

    ui::Box& Box() const { return ui::Box::Of(Self()); }

    /// For the engine. `rect` is the box in the object's own space, in which `point` lies.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    virtual bool IsSolidAt(Vec2 /*point*/, const Rect& /*rect*/) const { return true; }
};

}  // namespace engine::ui
