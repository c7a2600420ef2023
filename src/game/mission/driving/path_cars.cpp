/*
 * Spins the wheels of cars on a fixed path, and halts such a car by pausing its mover and
 * disabling its wheel spinners while a tagged object is in its trigger.
 */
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

void BackTrigger::OnStart() {
    Object& vehicle = *Self().Parent();
    move = vehicle.Get<PathMover>();
    vehicle.VisitTree(Search::InactiveToo, [&](Object& part) {
        if (const Ref<WheelRotation> spinner = part.Get<WheelRotation>()) wheelRotations.push_back(spinner);
    });
}

// Leaving resumes the car even if another object is still inside; that one's next stay event halts
// it again.
void BackTrigger::SetMoving(const Collider& cause, bool moving) {
    constexpr std::size_t kWheels = 4;
    if (cause.Self().Tag() != car && cause.Self().Tag() != player) return;
    moving ? move->Resume() : move->Pause();
    for (std::size_t i = 0; i < std::min(kWheels, wheelRotations.size()); ++i) wheelRotations[i]->SetEnabled(moving);
}

}  // namespace game
