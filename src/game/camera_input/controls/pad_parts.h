#pragma once

#include "engine/input/virtual_input.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

// What the stick, the look area and the joypad are made of.
namespace game {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// How a finger's place becomes a value.
enum class ControlStyle {
    Absolute,  ///< its direction from a fixed point
    Relative,  ///< its direction from where it came down
    Swipe,     ///< the direction in which it moved in this frame
    Look,      ///< how far it moved in this frame, as a share of the screen's longer side
};

/// The two axes that a pad feeds.
class PadAxes {
public:
    /// Takes the names over, for the axes that `option` uses.
    void Register(AxisOption option, engine::Symbol horizontalName, engine::Symbol verticalName);
    void Unregister();
    void Write(engine::Vec2 value);

    /// `point`, but with the coordinate of `otherwise` on an axis that is not fed.
    engine::Vec2 Confine(engine::Vec2 point, engine::Vec2 otherwise) const;

private:
    bool useX = false;
    bool useY = false;
    engine::VirtualAxis horizontalVirtualAxis;
    engine::VirtualAxis verticalVirtualAxis;
};

/// Follows a finger from frame to frame.
class FingerTracker {
public:
    void Begin(engine::Vec2 position, ControlStyle style);
    /// The value for this frame.
    engine::Vec2 Track(engine::Vec2 position, ControlStyle style);
    /// Where `Absolute` measures from.
    void SetOrigin(engine::Vec2 position) { onDownPosition = previousTouchPos = position; }
    /// Takes the screen's longer side, which `Look` measures by, as it is now.
    void MeasureScreen();

private:
    engine::Vec2 onDownPosition;
    engine::Vec2 previousTouchPos;
    float maxScreenSide = 0.f;  // pixels
};

/// A knob on a ring, which both jump under a finger. They must share a parent.
class FloatingStick : public engine::Component {
public:
    /// How far the knob travels, in points.
    int MovementRange = 100;
    engine::Ref<engine::Object> Thumb;
    engine::Ref<engine::Object> Base;

protected:
    float Range() const { return static_cast<float>(MovementRange); }
    void JumpTo(engine::Vec2 pixel);
    /// To their authored places. Without these, in place of a point on the screen, a stick at rest would sit off its
    /// place once the screen had changed its size.
    void ReturnToRest();
    /// Puts the knob under a pixel, as far as the axes allow, and answers how many points it is off the ring.
    engine::Vec2 DragThumbTo(engine::Vec2 pixel);

    PadAxes axes;

private:
    bool knowsRest = false;
    engine::Vec2 thumbStartPosition;
    engine::Vec2 baseStartPosition;
};

}  // namespace game
