#include "engine/ui/entrance.h"

#include "engine/math/easing.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

constexpr float kSeconds = 0.16f;
constexpr float kFirstScale = 0.92f;
constexpr float kFirstOpacity = 0.2f;  // so that it can be read and pressed from its first frame

}  // namespace

void Entrance::OnEnable() {
    progress = 0.f;
    Show();
}

void Entrance::OnLateFrame() {
    if (progress >= 1.f) return;
    progress += time::RealDelta() / kSeconds;
    Show();
}

void Entrance::Show() {
    const float eased = Eased(Ease::OutQuad, Clamp01(progress));
    Self().SetLocalScale(Vec3{Lerp(kFirstScale, 1.f, eased)});
    Self().Get<Group>()->opacity = Lerp(kFirstOpacity, 1.f, eased);
}

}  // namespace engine::ui
