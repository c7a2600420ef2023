/*
 * Passes each contact of its trigger on to the autopilot above it, which it looks for until it has
 * found one.
 */
#include "game/vehicles_traffic/police/collision_trigger.h"

#include "game/vehicles_traffic/police/autopilot.h"

namespace KavoGame::Vehicle {

void CollisionTrigger::FindAutopilot() {
    if (!autopilot) autopilot = Self().GetInParents<Autopilot>();
}

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}  // namespace KavoGame::Vehicle
