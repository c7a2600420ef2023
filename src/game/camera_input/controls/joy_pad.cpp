#include "game/camera_input/controls/joy_pad.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"

namespace game {

using namespace engine;

void JoyPad::Calibrate() {
    if (!std::exchange(calibrated, true)) tracker.SetOrigin(Thumb->Position());
}

void JoyPad::OnPointerDown(const ui::Pointer& pointer) {
    JumpTo(pointer.position);
    finger = pointer.id;
    tracker.Begin(pointer.position, PadControlStyle);
}

void JoyPad::LetGo() {
    ReturnToRest();
    finger.reset();
    axes.Write({});
}

void JoyPad::OnDisable() {
    LetGo();
    axes.Unregister();
}

void JoyPad::OnFrame() {
    if (!finger || !(UseJoy || UsePad)) return;
    const Touch* const touch = input::FindTouch(*finger);
    const Vec2 position = touch ? touch->position : Vec2{};

    const Vec2 offset = DragThumbTo(position);
    PullRing(offset);

    Vec2 pointerDelta = UsePad ? tracker.Track(position, PadControlStyle) : Vec2{};
    if (UseJoy && pointerDelta == Vec2{}) pointerDelta = StickValue(offset) * JoySensitivity;
    axes.Write(pointerDelta * Multipler);
}

void JoyPad::PullRing(Vec2 thumbOffset) {
    const Vec2 wanted = Vec2{Thumb->LocalPosition()} - ClampLength(thumbOffset, Range());
    const Vec2 room = Vec2{screen::Size()} - Range();
    Base->SetLocalPosition({Clamp(wanted.x, -room.x, -Range()), Clamp(wanted.y, Range(), room.y), 0.f});
}

Vec2 JoyPad::StickValue(Vec2 thumbOffset) const {
    if (JoySensitivityLimit < 0.f || JoySensitivityLimit >= 1.f || MovementRange <= 0) return {};
    const auto along = [&](float offset) {
        return Sign(offset) * InverseLerp(Range() * JoySensitivityLimit, Range(), std::abs(offset));
    };
    return {along(thumbOffset.x), along(thumbOffset.y)};
}

}  // namespace game
