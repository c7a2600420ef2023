#include "game/vehicles_traffic/police/collision_trigger.h"

#include "game/vehicles_traffic/police/autopilot.h"

namespace KavoGame::Vehicle {

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (!autopilot) autopilot = Self().GetInParents<Autopilot>();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}  // namespace KavoGame::Vehicle
