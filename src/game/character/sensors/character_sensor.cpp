/*
 * Passes the volume's enter and exit events on to the IHuman on the other collider's own object,
 * and ignores a collider whose object has none.
 */
#include "game/character/sensors/character_sensor.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/mission/damage/roles.h"

namespace KavoGame::Character {

using namespace engine;

void CharacterSensor::OnTriggerEnter(Collider& other) {
    if (const Ref<game::IHuman> walker = other.Self().Get<game::IHuman>()) walker->DoSensor();
}

void CharacterSensor::OnTriggerExit(Collider& other) {
    if (const Ref<game::IHuman> walker = other.Self().Get<game::IHuman>()) walker->EndSensor();
}

}  // namespace KavoGame::Character
