#include "game/camera_input/controls/joystick.h"

namespace game {

using namespace engine;

namespace {

/// The steps are lopsided: left and back need a longer push than right and forward, and have more steps.
float Quantize(float deflection) {
    constexpr std::pair<float, float> kValueBelow[] = {
        {-0.94f, -1.f}, {-0.82f, -0.75f}, {-0.70f, -0.5f}, {0.58f, 0.f}, {0.70f, 0.25f}};
    for (const auto& [limit, value] : kValueBelow) {
        if (deflection < limit) return value;
    }
    return 1.f;
}

}  // namespace

void Joystick::OnEnable() {
    axes.Register(axesToUse, horizontalAxisName, verticalAxisName);
    ReturnToRest();
}

void Joystick::OnDisable() {
    LetGo();
    axes.Unregister();
}

void Joystick::OnDrag(const ui::Pointer& pointer) {
    // The knob is drawn within a circle, but each axis reaches its full value on a diagonal too.
    const Vec2 offset = DragThumbTo(pointer.position);
    Thumb->SetLocalPosition(Base->LocalPosition() + Vec3{ClampLength(offset, Range()), 0.f});
    axes.Write({Quantize(offset.x / Range()), Quantize(offset.y / Range())});
}

void Joystick::LetGo() {
    ReturnToRest();
    axes.Write({});
}

}  // namespace game
