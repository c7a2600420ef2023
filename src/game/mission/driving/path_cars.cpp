#include "game/mission/driving/path_cars.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/mission/pieces/scene_pieces.h"

namespace game {

using namespace engine;

void WheelRotation::OnFrame() {
    constexpr float kSpeed = 650.f;  // degrees a second
    Self().Turn(AroundAxis(kRight, kSpeed * time::Delta()));
}

void BackTrigger::SetMoving(const Collider& cause, bool moving) {
    if (cause.Self().Tag() != car && cause.Self().Tag() != player) return;
    Object& vehicle = *Self().Parent();
    moving ? vehicle.Get<PathMover>()->Resume() : vehicle.Get<PathMover>()->Pause();
    vehicle.VisitTree(Search::ActiveOnly, [&](Object& part) {
        if (const Ref<WheelRotation> spinner = part.Get<WheelRotation>()) spinner->SetEnabled(moving);
    });
}

}  // namespace game
