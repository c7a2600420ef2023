#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Moves a child along one axis by drag and by wheel, and lets it coast, in real time. Code may move the child too; it
/// is always brought back so that it covers the view. The object needs a `Mask`, and a graphic that blocks the pointer.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    /// Scrolls at once, by the least that shows all of a box inside the content.
    void Reveal(Box& item);

    Axis axis = Axis::Vertical;
    Ref<Box> content;
    /// The view sets its anchors along the axis to the part that is seen, and hides it when all is. May be empty.
    Ref<Box> thumb;

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDragBegin(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override;
    void OnWheel(float notches) override;

    int Index() const { return static_cast<int>(axis); }
    void Scroll(float points);
    void ShowThumb();
    Rect ContentRect() const;

    bool dragging = false;
    float draggedThisFrame = 0.f;  // points
    float velocity = 0.f;          // points a second
};

}  // namespace engine::ui
