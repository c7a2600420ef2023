#pragma once

#include <utility>

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace engine::ui {

class Canvas;

// Places in a rectangle, as shares of its size from the bottom left.
inline constexpr Vec2 kBottomLeft{0.f, 0.f};
inline constexpr Vec2 kBottom{0.5f, 0.f};
inline constexpr Vec2 kBottomRight{1.f, 0.f};
inline constexpr Vec2 kMidLeft{0.f, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kMidRight{1.f, 0.5f};
inline constexpr Vec2 kTopLeft{0.f, 1.f};
inline constexpr Vec2 kTop{0.5f, 1.f};
inline constexpr Vec2 kTopRight{1.f, 1.f};

/// Distances inwards from the edges of a rectangle.
struct Insets {
    constexpr Insets(float all = 0.f) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float left, float top, float right, float bottom) : min(left, bottom), max(right, top) {}

    constexpr Vec2 Total() const { return min + max; }
    constexpr Rect Inside(const Rect& rect) const { return {rect.min + min, rect.max - max}; }

    Vec2 min;  ///< left and bottom
    Vec2 max;  ///< right and top
};

/// Where a box takes its width or its height from.
enum class Sizing : std::uint8_t {
    Anchored,  ///< the span between its anchors, plus its extra size
    Hug,       ///< its `Content`
    Fill,      ///< the room that its parent's `Stack` has left; without one, the whole parent
};

/// A component that knows how much room it needs, for a box that hugs it.
class Content {
public:
    virtual float WantedWidth() = 0;
    virtual float WantedHeight(float width) = 0;

protected:
    ~Content() = default;
};

/// The rectangle of an object of the interface, measured in points with y up. It hangs between two anchors in its
/// parent's box, unless the parent has a `Layout`, which then places it.
///
/// The object's position is the box's pivot. Under a canvas its world position is in screen pixels, so moving, turning
/// and scaling the object does the same to the box. Layout happens only where something changed, and every getter here
/// is up to date, also on an inactive object.
///
/// A box that has never been active takes its offset along to a new parent; any other stays where `SetParent` put it.
class Box final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// The object's box, which is added if it has none.
    static Box& Of(Object& object);

    /// Puts both anchors and the pivot at one `place`, such as `kTopLeft`.
    Box& Pin(Vec2 place, Vec2 offset = {});
    /// Covers the parent.
    Box& Stretch(Insets margin = {});

    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    Box& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    Box& SetPivot(Vec2 value);
    /// The anchored position: how far the pivot is from its place between the anchors.
    Vec2 Offset();
    Box& SetOffset(Vec2 offset);
    /// How much larger the box is than the span between its anchors. With both in one place, that is its size.
    Vec2 ExtraSize() const { return extraSize; }
    Box& SetExtraSize(Vec2 value);

    Sizing WidthSizing() const { return sizing[0]; }
    Sizing HeightSizing() const { return sizing[1]; }
    Box& SetSizing(Sizing width, Sizing height);
    /// A floating box keeps to its anchors even if its parent has a `Layout`.
    bool IsFloating() const { return floating; }
    Box& SetFloating(bool value);

    Vec2 Size();
    /// Around the pivot, in the object's own space.
    Rect LocalRect();
    /// The smallest upright rectangle of pixels around it.
    Rect ScreenRect();
    /// Moves and sizes the box so that it covers those pixels.
    void CoverScreenRect(const Rect& pixels);
    /// Where a pixel lies in the object's own space.
    Vec2 FromScreen(Vec2 pixel);

    /// `LocalRect` as of the last layout, for walks over a canvas that has just been settled.
    Rect SettledRect() const { return Rect::FromSize(-pivot * size, size); }

    /// Asks for a new layout. Only a change in the order of siblings goes unnoticed without it.
    void Invalidate();

private:
    friend class Canvas;
    friend class Layout;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    void Settle();
    float MeasureWidth();
    float MeasureHeight(float width);
    Vec2 AnchorPointIn(const Rect& parentRect) const;
    void Hang(const Rect& parentRect);
    void Put(const Rect& rect, const Rect& parentRect);
    void Resize(Vec2 value);
    static void HangChildren(Object& object, const Rect& rect, const class Layout* layout);

    Rect anchors{kCenter, kCenter};
    Vec2 pivot = kCenter;
    Vec2 extraSize{100.f, 100.f};
    Sizing sizing[2] = {Sizing::Anchored, Sizing::Anchored};
    bool floating = false;

    bool dirty = true;  // it, or a box below it, has changed
    Vec2 size;
    Vec2 anchorPoint;  // in the parent's space; the object's position is this plus the offset
    Ref<Object> knownParent;
};

}  // namespace engine::ui
