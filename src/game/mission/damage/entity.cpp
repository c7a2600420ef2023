/*
 * Takes damage off the health and leaves the outcome to the entity's kind, through one hook for
 * the tank and another for everything else.
 */
#include "game/mission/damage/entity.h"

#include "game/mission/spawning/kavo_manager.h"

namespace game {

using namespace engine;

void Entity::Damaged(int dmg, bool isByTank) {
    if (IsDead()) return;
    health -= dmg;
    if (isByTank) {
        UpdateStateByTank();
    } else {
        UpdateState();
    }
}

// A wait of 2 drops the money after 2 seconds and the skeleton after 3.5.
Routine Entity::Decay(float seconds) {
    constexpr int kCoinsDropped = 50;
    constexpr float kSecondsToSkeleton = 1.5f;
    co_await Seconds(seconds);
    KavoManager::instance->DollarMoney(Self().Position(), kCoinsDropped);
    co_await Seconds(kSecondsToSkeleton);
    KavoManager::instance->SkeletonQuarvish(Self().Position());
}

}  // namespace game
