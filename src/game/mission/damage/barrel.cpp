/*
 * Ends a barrel in two stages: the blast appears at once, and 0.2 seconds later the barrel reports
 * to its task and is destroyed.
 */
#include "game/mission/damage/barrel.h"

#include "engine/scene/object.h"
#include "game/mission/level/task_sources.h"

namespace game {

using namespace engine;

void BarrelScript::OnTriggerDestroy() {
    constexpr float kSecondsToVanish = 0.2f;
    Spawn(Particles, particlePosition->Position(), particlePosition->Rotation());
    CallAfter("DestroyMe", kSecondsToVanish, [this] { DestroyMe(); });
}

void BarrelScript::DestroyMe() {
    TaskCompelete::Report(Self());
    Destroy(Self());
}

void BarrelEntity::Die() {
    Self().Get<BarrelScript>()->OnTriggerDestroy();
}

}  // namespace game
