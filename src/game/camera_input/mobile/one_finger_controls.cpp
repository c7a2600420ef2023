/*
 * Turns the state of single fingers into a button press, a stick deflection or a smoothed camera
 * movement. Each control first runs `DetectTouches`, which settles the finger it follows in
 * `TouchIndex`, and then works out its value from that finger. `kNoTouch` means that there is
 * none, so it is tested before the finger is read. The stick and the panel clear their input at
 * each update and fill it again only while their finger is valid.
 */
#include "game/camera_input/mobile/one_finger_controls.h"

#include <limits>

namespace KavoGame::Character::Input::Mobile {

using namespace engine;

namespace {

// Compared with a squared distance, which saves a root: a move of 3 pixels gives 9 and keeps the
// press, one of 4 gives 16 and cancels it.
constexpr float kDragPixelsSquared = 10.f;

}  // namespace

void Button::Init(const TouchProcessor& processor) {
    BaseControl::Init(processor);
    State = ButtonState::None;
    Side = ControlSide::Arbitrary;
    // Set here too, so that touches can be tested against the area before the first `Draw`, which
    // refreshes it from then on.
    rect = Area();
}

void Button::Draw() {
    rect = Area();
    DrawPicture(pressed ? TexturePressed : TextureDefault, rect);
}

void Button::Describe(Fields& fields) {
    BaseControl::Describe(fields);
    fields.Required("Toggle", Toggle);
    fields.Required("HoldDrag", HoldDrag);
    fields.Required("HoldTimeout", HoldTimeout);
    fields.Optional("InvalidateOnDrag", InvalidateOnDrag);
    fields.Optional("TextureDefault", TextureDefault);
    fields.Optional("TexturePressed", TexturePressed);
}

void Button::DetectTouches() {
    // Without it, a released button would go on answering its release while another finger stays down.
    if (TouchIndex == kNoTouch) State = ButtonState::None;
    bool ended = TouchCount() == 0;
    for (int i = 0; i < TouchCount(); ++i) {
        if (TouchAt(i).Status == TouchStatus::Start && StartedInside(i, rect)) {
            // Without `Toggle` this is always true. With it, each new press flips the value.
            pressed = !Toggle || !pressed;
            OnTouchDown();
            State = ButtonState::Begin;
            TouchIndex = i;
            startTouch = TouchAt(i).StartPosition;
        }
        if (i == TouchIndex) ended = Follow(TouchAt(i));
    }
    if (ended) EndPress();
}

bool Button::Follow(const SimTouch& touch) {
    if (!touch.IsValid()) return true;
    // Keeps the `Begin` that was just set. Otherwise it would be overwritten in the same frame,
    // and `GetButtonDown` would never see it.
    if (touch.Status == TouchStatus::Start) return false;

    State = touch.IsDown() ? ButtonState::Pressed : ButtonState::End;
    if (InvalidateOnDrag && DistanceSquared(startTouch, touch.Position) > kDragPixelsSquared) {
        // Comes after the state is set, so a finger that lifts too far away does not report `End`.
        // The finger is still followed until it lifts.
        State = ButtonState::None;
        pressed = false;
    }
    return !touch.IsDown();
}

void Button::EndPress() {
    // The first test keeps `TouchAt` from being asked for no finger. With the default timeout of
    // 0.3, a press of 0.2 seconds keeps its `End`, while one of 0.5 ends without reporting it
    // unless `HoldDrag` is set.
    if (TouchIndex == kNoTouch || (!HoldDrag && TouchAt(TouchIndex).PressTime > HoldTimeout)) {
        State = ButtonState::None;
    }
    TouchIndex = kNoTouch;
    // A toggle keeps `pressed` after the finger lifts, and so leaves before `OnTouchUp`.
    if (Toggle) return;
    pressed = false;
    OnTouchUp();
}

void Stick::Describe(Fields& fields) {
    BaseControl::Describe(fields);
    fields.Required("CircleSize", CircleSize);
    fields.Required("HitSize", HitSize);
    fields.Required("Sensitivity", Sensitivity);
    fields.Optional("MoveControlsCircle", MoveControlsCircle);
    fields.Optional("MoveControlsHit", MoveControlsHit);
}

void Stick::GameUpdate() {
    DetectTouches();
    input = {};
    if (TouchIndex == kNoTouch) return;
    // A cancelled finger turns invalid without passing through `End`, so the stick must let go of
    // it here.
    if (!TouchAt(TouchIndex).IsValid()) {
        TouchIndex = kNoTouch;
        return;
    }

    Vec3 drag{TouchAt(TouchIndex).Position - TouchAt(TouchIndex).StartPosition, 0.f};
    const float length = Length(drag);
    if (length <= std::numeric_limits<float>::denorm_min()) return;
    if (Sensitivity < 1.f) drag = Slerp(RotationBetween(drag, kUp), kNoRotation, 1.f - Sensitivity) * drag;
    // Half the ring less half the knob: 80 - 16 = 64 pixels by default. `CircleSize` must be
    // larger than `HitSize`, as the code below divides by this.
    const float travel = CircleSize * 0.5f - HitSize * 0.5f;
    drag = drag * length / travel;
    // With a travel of 64, a drag of 32 pixels to the right becomes 32 * 32 / 64 = 16 and gives
    // 0.25; one of 64 gives 1. Each axis is clamped by itself, so a long diagonal drag can reach 1
    // on both.
    input = Vec2{Clamp(drag.x, -travel, travel), Clamp(drag.y, -travel, travel)} / travel;
}

void Stick::Draw() {
    if (TouchIndex == kNoTouch) return;
    DrawPicture(MoveControlsCircle, Rect::Around(ToGui(TouchAt(TouchIndex).StartPosition), Vec2{CircleSize}));
    DrawPicture(MoveControlsHit, Rect::Around(ToGui(TouchAt(TouchIndex).Position), Vec2{HitSize}));
}

void CameraPanel::Init(const TouchProcessor& processor) {
    BaseControl::Init(processor);
    // A new filter drops the samples of earlier movement.
    cameraFilter = InputFilter{kFilterSamples, kFilterCoefficient};
}

void CameraPanel::Describe(Fields& fields) {
    BaseControl::Describe(fields);
    fields.Required("SensitivityX", Sensitivity.x);
    fields.Required("SensitivityY", Sensitivity.y);
}

void CameraPanel::GameUpdate() {
    DetectTouches();
    input = {};
    if (TouchIndex == kNoTouch) return;
    if (!TouchAt(TouchIndex).IsValid()) {
        TouchIndex = kNoTouch;
        return;
    }
    // Sensitivity is applied before smoothing, so a change to it reaches the output gradually,
    // through new samples.
    cameraFilter.AddSample(TouchAt(TouchIndex).DeltaPosition * Sensitivity);
    input = cameraFilter.GetValue();
}

}  // namespace KavoGame::Character::Input::Mobile
