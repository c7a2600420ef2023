#include "game/camera_input/mobile/touch_processor.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace KavoGame::Character::Input::Mobile {

using namespace engine;

void SimTouch::ScanInput() {
    const Touch* const touch = input::FindTouch(FingerId);
    if (!touch) return Vanish();

    // This value lasts only for a finger that ends or is cancelled; `Begin` and `Hold` set their
    // own.
    DeltaPosition = touch->position - lastPosition;
    DeltaTime = time::RealDelta();
    Position = touch->position;
    TapCount = touch->tapCount;
    switch (touch->phase) {
        case Touch::Phase::Began: return Begin(touch->position);
        case Touch::Phase::Ended: Status = TouchStatus::End; return;
        // Skips `End`, so a control must also be ready for its finger to turn invalid at once.
        case Touch::Phase::Cancelled: Status = TouchStatus::Invalid; return;
        default: return Hold(touch->position);
    }
}

void SimTouch::UpdateTouchSim() {
    tapTimeout -= time::Delta();
    if (tapTimeout < 0.f) TapCount = 1;

    lastMouseStatus = input::WasPressed(Key::MouseLeft)    ? MouseStatus::StartDown
                      : input::IsHeld(Key::MouseLeft)      ? MouseStatus::Down
                      : input::WasReleased(Key::MouseLeft) ? MouseStatus::Up
                                                           : MouseStatus::None;
    const bool isSecond = FingerId > 0;
    if (isSecond && !input::IsHeld(SimulationKey)) {
        // Letting go of the key lifts the second finger, which still gets its `End` frame.
        Vanish();
    } else if (lastMouseStatus == MouseStatus::StartDown && !(isSecond && IsValid())) {
        Begin(input::MousePosition());
        tapTimeout = TapTimeWindow;
    } else if (isSecond ? IsValid() : lastMouseStatus == MouseStatus::Down) {
        // The second finger passes its own position back, so it stays put while the mouse moves
        // the first.
        Hold(isSecond ? Position : input::MousePosition());
    } else {
        if (lastMouseStatus == MouseStatus::Up && tapTimeout > 0.f) ++TapCount;
        Vanish();
    }
}

void SimTouch::Begin(Vec2 position) {
    // All three are set together, so neither the drag nor the next movement is measured from an
    // earlier touch.
    Position = StartPosition = lastPosition = position;
    DeltaPosition = {};
    PressTime = 0.f;
    Status = TouchStatus::Start;
}

void SimTouch::Hold(Vec2 position) {
    Position = position;
    DeltaPosition = position - lastPosition;
    PressTime += time::Delta();
    Status = Length(DeltaPosition) > MoveThreshold ? TouchStatus::Moving : TouchStatus::Stationary;
    // The reference moves on only when the finger counts as moving, so slow drift adds up. At 0.2
    // pixels a frame and a threshold of 0.5, the deltas are 0.2, 0.4 and 0.6, and the third frame
    // counts as moving.
    if (Status == TouchStatus::Moving) lastPosition = position;
}

void SimTouch::Vanish() {
    // The first call turns a valid finger to `End`, the next one to `Invalid`, so a finger that
    // simply disappears still reports its release.
    Status = IsValid() && Status != TouchStatus::End ? TouchStatus::End : TouchStatus::Invalid;
}

void TouchProcessor::ScanInput() {
    for (SimTouch& touch : touches) touch.ScanInput();
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::IsValid));
}

}  // namespace KavoGame::Character::Input::Mobile
