/*
 * Decides when cars blow up and what follows. Both kinds share `Explode`, which marks the car dead
 * and asks for the explosion and wreck; a traffic car then goes back to the pool, while a mission
 * car reports to its task and is destroyed.
 */
#include "game/mission/damage/car_entities.h"

#include "game/mission/level/task_sources.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace game {

using namespace engine;

void ExplodingCar::Explode() {
    state = EntityState::Die;
    KavoManager::instance->CarExplosion(Self().Position(), parent->Rotation(), indexTrash);
}

void CarEntity::OnStart() {
    orgPosition = Self().Position();
    parent = Self().Root();
}

void CarEntity::UpdateState() {
    constexpr int kBurningHealth = 14;
    // A hit that leaves 14 starts the fire, as does one that leaves 0; one that leaves -1 skips it
    // and explodes at once.
    if (health < 0) {
        Die();
    } else if (health <= kBurningHealth && state == EntityState::Alive) {
        Run(Burn());
    }
}

Routine CarEntity::Burn() {
    constexpr float kSecondsToExplosion = 4.f;
    constexpr float kPanic = 5.f;
    // Leaving `Alive` keeps further hits from starting a second fire.
    state = EntityState::Smoke;
    KavoManager::instance->SmokeFireCar(*parent, indexTrash);
    parent->Get<AIVehicle>()->forwardSpeed += kPanic;
    co_await Seconds(kSecondsToExplosion);
    // Another hit may have finished the car during the wait.
    if (!IsDead()) Die();
}

void CarEntity::Die() {
    Explode();
    --AIContoller::manager->currentVehicles;
    kavoPoolManager::Instance()->RemoveObjCar(*parent);
}

void CarMissionExplore::UpdateState() {
    if (health < 0) Die();
}

void CarMissionExplore::Die() {
    Explode();
    TaskCompelete::Report(*parent);
    Destroy(parent);
}

}  // namespace game
