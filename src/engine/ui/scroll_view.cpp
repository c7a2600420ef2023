/*
 * Turns drags and wheel notches into movement of the content along one axis, all of it passed
 * through `Scroll`, which keeps the content at the view's edges. A drag moves the content at once
 * and sums its points; `OnLateFrame` makes a speed of that sum and, once the drag is over, lets
 * the speed die away. The wheel only adds speed, so its movement comes from the same coasting.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"

namespace engine::ui {
namespace {

constexpr float kCoastingSeconds = 0.18f;  // in which the speed falls to 1/e
constexpr float kRestingSpeed = 5.f;       // points a second
constexpr float kPointsPerNotch = 96.f;
constexpr float kSpeedSmoothing = 0.5f;  // the weight of the latest frame of a drag

}  // namespace

void ScrollView::Reveal(Box& item) {
    Box& view = Box::Of(Self());
    const Rect pixels = item.ScreenRect();
    // An item that starts 30 points before the view's lower edge gives 30 here and moves the
    // content by +30. One that is wholly in view gives 0 twice, and nothing moves.
    const Vec2 under = glm::max(view.LocalRect().min - view.FromScreen(pixels.min), 0.f);
    const Vec2 over = glm::max(view.FromScreen(pixels.max) - view.LocalRect().max, 0.f);
    velocity = 0.f;
    Scroll((under - over)[Index()]);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0.f;
}

void ScrollView::OnLateFrame() {
    const float seconds = std::min(time::RealDelta(), time::kLongestFrame);
    // A frame without duration must stop here, because a drag's speed is divided by it.
    if (!content || seconds <= 0.f) return;
    if (dragging) {
        // Taking the sum also clears it, so a pointer that is held still halves the speed in each
        // frame.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0.f) / seconds, kSpeedSmoothing);
    } else {
        const float remaining = std::exp(-seconds / kCoastingSeconds);
        // The distance covered while the speed decays over this frame, so that the total hardly
        // depends on the frame rate.
        Scroll(velocity * kCoastingSeconds * (1.f - remaining));
        velocity = std::abs(velocity) > kRestingSpeed ? velocity * remaining : 0.f;
    }
    if (thumb) ShowThumb();
}

void ScrollView::OnDragBegin(const Pointer&) {
    dragging = true;
    velocity = draggedThisFrame = 0.f;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float points = pointer.delta[Index()] / Self().Scale()[Index()];
    draggedThisFrame += points;
    Scroll(points);
}

void ScrollView::OnDragEnd(const Pointer&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    const float towardsStart = axis == Axis::Horizontal ? 1.f : -1.f;
    // One notch adds 96 / 0.18, about 533 points a second, which coasts out to nearly 96 points.
    velocity += notches * towardsStart * kPointsPerNotch / kCoastingSeconds;
}

Rect ScrollView::ContentRect() const {
    const Rect rect = content->LocalRect();
    return Rect::FromSize(rect.min + Vec2{content->Self().LocalPosition()}, rect.Size());
}

void ScrollView::Scroll(float points) {
    const Rect view = Box::Of(Self()).LocalRect();
    const Rect rect = ContentRect();
    const float toFarEdge = (view.max - rect.max)[Index()];
    const float toNearEdge = (view.min - rect.min)[Index()];
    // Content that is shorter than the view stays at the left, or at the top.
    Vec3 move;
    // The outer bound wins if the content is short. In a view from 0 to 100, content from 60 to
    // 100 has the vertical bounds 0 and -60; the result is 0, and the tops stay together.
    move[Index()] = axis == Axis::Horizontal ? std::min(std::max(points, toFarEdge), toNearEdge)
                                             : std::max(std::min(points, toNearEdge), toFarEdge);
    // A move that was cut short has met an edge, so coasting ends there.
    if (move[Index()] != points) velocity = 0.f;
    if (!Near(move, kZero)) content->Self().SetLocalPosition(content->Self().LocalPosition() + move);
}

void ScrollView::ShowThumb() {
    const int i = Index();
    const Rect view = Box::Of(Self()).LocalRect();
    const Rect rect = ContentRect();
    Rect anchors{thumb->AnchorMin(), thumb->AnchorMax()};
    // Content from -200 to 100 in a view from 0 to 100 gives the anchors 0.67 and 1.
    anchors.min[i] = InverseLerp(rect.min[i], rect.max[i], view.min[i]);
    anchors.max[i] = InverseLerp(rect.min[i], rect.max[i], view.max[i]);
    thumb->SetAnchors(anchors.min, anchors.max);
    thumb->Self().SetActive(rect.Size()[i] > view.Size()[i] + 1.f);
}

}  // namespace engine::ui
