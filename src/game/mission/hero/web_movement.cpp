/*
 * Flies a web to the point that RayShoot held when the web started, strikes the target once and
 * destroys the web. The point is read only in OnStart, so the web does not follow a target that
 * moves.
 */
#include "game/mission/hero/web_movement.h"

#include "engine/scene/time.h"
#include "game/mission/damage/barrel.h"
#include "game/mission/damage/enemy_entity.h"
#include "game/mission/damage/zombie_entity.h"
#include "game/mission/hero/ray_shoot.h"

namespace game {

using namespace engine;

namespace {

constexpr float kReach = 2.f;  // metres

}  // namespace

void WebMovement::OnStart() {
    tempTransform = RayShoot::instance->GetStaticTarget();
    tempPoint = RayShoot::instance->GetStaticPoint();
}

void WebMovement::OnFrame() {
    Object& web = Self();
    // Covers a miss as well as a target destroyed in flight, so Strike can use tempTransform
    // unchecked.
    if (!tempTransform) return Destroy(web);
    if (DistanceSquared(web.Position(), tempPoint) >= Square(kReach)) {
        web.SetPosition(MoveTowards(web.Position(), tempPoint, speedWeb * time::Delta()));
        return;
    }
    Strike();
    Destroy(web);
}

void WebMovement::Strike() {
    if (const auto enemy = tempTransform->Get<EnmyDamage>()) {
        enemy->WebAttack();
    } else if (const auto walker = tempTransform->Get<ZombieEntity>()) {
        walker->DieByWeb();
    } else if (const auto barrel = tempTransform->Get<BarrelScript>()) {
        barrel->OnTriggerDestroy();
    }
}

}  // namespace game
