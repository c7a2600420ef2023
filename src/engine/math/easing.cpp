/*
 * Builds the easing curves from a few "in" shapes: Out and InOut take such a shape as a function
 * and mirror it, so a new shape needs only its "in" form.
 */
#include "engine/math/easing.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

float Cube(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings a tenth too far
    return (kOvershoot + 1.f) * Cube(t) - kOvershoot * Square(t);
}

float Out(float (*in)(float), float t) {
    // Runs the shape backwards and upside down: Square at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.f - in(1.f - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies that meet at 0.5; Square at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Returning early keeps rounding in the curves away from the ends.
    if (t <= 0.f || t >= 1.f) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return Out(Square, t);
        case Ease::InOutQuad: return InOut(Square, t);
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return Out(Cube, t);
        case Ease::InOutCubic: return InOut(Cube, t);
        case Ease::InOutSine: return (1.f - std::cos(kPi * t)) / 2.f;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace engine
