/*
 * Recognises pinch, twist and drag from the fingers that began inside a control's area. Zoom and
 * rotation need two fingers and compare their span with that of the frame before, smoothed over
 * time. Pan works with one finger, or with two that move the same way, and keeps a count of how
 * sure it is, which movement raises and time wears down. All of them drop their claims when too
 * few fingers remain.
 */
#include "game/camera_input/mobile/gesture_controls.h"

#include "engine/scene/time.h"

namespace KavoGame::Character::Input::Mobile {

using namespace engine;

namespace {

// Rates are shares of the remaining way, per second.
constexpr float kFollowRate = 10.f;
constexpr float kTwistRate = 2.f;
constexpr float kZoomPerPixel = 0.01f;
constexpr float kTwistPerRadian = 20.f;

// The cap limits how long a pan outlasts its movement: at one step per 0.1 s, 20 runs out in about
// two seconds.
constexpr int kSurest = 20;
constexpr float kDoubtEvery = 0.1f;  // seconds
// Two directions up to about 37 degrees apart still count as the same.
constexpr float kSameWay = 0.8f;     // cosine
constexpr float kPauseAfterPinch = 1.f;

}  // namespace

void GestureControl::Init(const TouchProcessor& processor) {
    BaseControl::Init(processor);
    Side = ControlSide::Arbitrary;
    Priority = 2;
    // Touches may be tested before the first `Draw`, which from then on refreshes the area.
    rect = Area();
}

void GestureControl::Draw() {
    rect = Area();
    DrawArea(Label(), rect);
}

void Zoom::Init(const TouchProcessor& processor) {
    GestureControl::Init(processor);
    ZoomDelta = 0.f;
}

void Rotate::Init(const TouchProcessor& processor) {
    GestureControl::Init(processor);
    RotateAngle = 0.f;
}

void GestureControl::Describe(Fields& fields) {
    BaseControl::Describe(fields);
    fields.Required("Sensitivity", Sensitivity);
}

void GestureControl::LetGo() {
    Active = false;
    TouchIndex = TouchIndexAux = kNoTouch;
}

// True only in the call that fills the second index, so that `Zoom` can take its starting distance
// at that moment.
bool GestureControl::ClaimBoth() {
    bool tookSecond = false;
    for (int i = 0; i < TouchCount(); ++i) {
        if (!TouchAt(i).IsValid() || !StartedInside(i)) continue;
        if (TouchIndex == kNoTouch) {
            TouchIndex = i;
        } else if (TouchIndexAux == kNoTouch) {
            TouchIndexAux = i;
            tookSecond = true;
        }
    }
    Active = TouchIndex != kNoTouch && TouchIndexAux != kNoTouch;
    return tookSecond;
}

bool GestureControl::BothValid() const {
    return TouchAt(TouchIndex).IsValid() && TouchAt(TouchIndexAux).IsValid();
}

void Zoom::Describe(Fields& fields) {
    GestureControl::Describe(fields);
    fields.Required("ReverseZoom", ReverseZoom);
}

void Zoom::DetectTouches() {
    if (TouchCount() <= 1) {
        lastDistance = 0.f;
        LetGo();
        ZoomDelta = 0.f;
    } else if (Active) {
        // With a finger not valid, the last `ZoomDelta` stays in place.
        if (!BothValid()) return;
        // With a frame of 0.02 s the distance goes a fifth of the way: from 200 towards 250 it
        // reaches 210. That makes `closed` -10 and, at a sensitivity of 1, `ZoomDelta` -0.1, so
        // spreading the fingers is negative unless reversed.
        const float distance = Lerp(lastDistance, Length(Span()), kFollowRate * time::Delta());
        // A last distance of zero means there is nothing to compare with, and a difference would
        // make the zoom jump.
        const float closed = lastDistance > 0.f ? lastDistance - distance : 0.f;
        ZoomDelta = closed * kZoomPerPixel * (ReverseZoom ? -Sensitivity : Sensitivity);
        lastDistance = distance;
    } else {
        if (ClaimBoth()) lastDistance = Length(Span());
        OperationTimer = 0.f;
    }
}

void Rotate::DetectTouches() {
    if (TouchCount() <= 1) {
        LetGo();
        lastVector.x = kUnset;
        RotateAngle = 0.f;
    } else if (Active) {
        if (!BothValid()) return;
        const Vec3 now{Normalized(Span()), 0.f};
        // `kUnset` in x marks that no direction is known yet, so the first frame turns by nothing.
        const Vec3 before = lastVector.x == kUnset ? now : lastVector;
        const float turned = std::atan2(now.y, now.x) - std::atan2(before.y, before.x);
        // At a sensitivity of 1, a turn of 0.1 radians aims at 2; a frame of 0.02 s covers 0.04 of
        // the way, so from rest the angle becomes 0.08.
        RotateAngle = Lerp(RotateAngle, Sensitivity * turned * kTwistPerRadian, kTwistRate * time::Delta());
        lastVector = now;
    } else {
        ClaimBoth();
    }
}

void Pan::Describe(Fields& fields) {
    GestureControl::Describe(fields);
    fields.Required("DoublePan", DoublePan);
}

void Pan::GameUpdate() {
    if (Active) {
        if (Operating) Operations = std::min(Operations + 1, kSurest);
        OperationTimer += time::Delta();
        if (OperationTimer > kDoubtEvery) {
            OperationTimer = 0.f;
            Operations = std::max(Operations - 1, 0);
        }
        negTimeout -= time::Delta();
        // After a pinch the count is held at zero until the pause has run out, so two fingers
        // cannot pass for a pan meanwhile.
        if (negTimeout > 0.f) Operations = 0;
    } else {
        OperationTimer = 0.f;
        Operations = 0;
    }
    DetectTouches();
}

void Pan::DetectTouches() {
    if (TouchCount() == 0) {
        LetGo();
        Operating = false;
        PanPosition = offset = {};
        return;
    }
    FollowFingers();
    if (!Active) return;

    // The offset keeps the pan from jumping when the first finger lifts. With the fingers at x =
    // 300 and 500 it is -200, so the second finger carries on from 300.
    const Vec2 position = TouchAt(TouchIndex != kNoTouch ? TouchIndex : TouchIndexAux).Position + offset;
    // Compares with the last position and stores the new one in a single step.
    Operating = position != std::exchange(PanPosition, position);
    if (TouchIndex == kNoTouch || TouchIndexAux == kNoTouch) {
        // One finger leaves no doubt between pan and pinch, so it need not build up the count.
        Operations = kSure;
    } else if (DoublePan) {
        WeighTwoFingers();
    } else {
        Operations = 0;
    }
}

// Reads touches 0 and 1 even when one finger is down, so the processor must have an entry for
// both.
void Pan::FollowFingers() {
    const SimTouch& first = TouchAt(0);
    const SimTouch& second = TouchAt(1);
    if (first.Status == TouchStatus::End) {
        TouchIndex = kNoTouch;
        if (TouchIndexAux != kNoTouch) offset = first.Position - second.Position;
    } else if (first.Status == TouchStatus::Start && StartedInside(0)) {
        TouchIndex = 0;
        StartOver();
    }
    if (second.Status == TouchStatus::End) {
        TouchIndexAux = kNoTouch;
    } else if (second.Status == TouchStatus::Start && StartedInside(0)) {
        TouchIndexAux = 1;
        start0 = first.Position;
        start1 = second.Position;
    }
    Active = TouchIndex != kNoTouch || TouchIndexAux != kNoTouch;
}

// The start points trail behind the fingers, so the way from each to its finger is the recent
// direction. Directions (1, 0) and (0.6, 0.8) agree by 0.6: the frame does not count as movement,
// but no pause begins. Below zero the fingers move against each other, and the pause starts.
void Pan::WeighTwoFingers() {
    const Vec2 first = TouchAt(0).Position;
    const Vec2 second = TouchAt(1).Position;
    if (negTimeout > 0.f) {
        // During the pause the start points stay on the fingers, so that the pinch leaves no
        // direction behind.
        StartOver();
    } else {
        start0 = Lerp(start0, first, kFollowRate * time::Delta());
        start1 = Lerp(start1, second, kFollowRate * time::Delta());
        // An offset in use follows the smoothed gap between the fingers; one of zero stays zero.
        if (offset != Vec2{}) offset = start0 - start1;
    }

    const float agreement = Dot(Normalized(first - start0), Normalized(second - start1));
    if (agreement < kSameWay) Operating = false;
    if (agreement < 0.f) negTimeout = kPauseAfterPinch;
    // With no confidence left, the next movement is judged afresh from where the fingers are.
    if (Operations == 0) StartOver();
}

void Pan::StartOver() {
    start0 = TouchAt(0).Position;
    start1 = TouchAt(1).Position;
    offset = {};
}

}  // namespace KavoGame::Character::Input::Mobile
