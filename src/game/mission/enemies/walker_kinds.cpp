/*
 * Sets the gunman and the zombie apart from the common townsman: shelter, sight and muzzle flash
 * for one, a harmless start in the free mode for the other.
 */
#include "game/mission/enemies/walker_kinds.h"

#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/level/level_manager.h"

namespace game {

void EnemyGunAI::OnStart() {
    Townsman::OnStart();
    // The base has to start first, since it is what sets the player.
    playerDriver = player->Self().Get<DriveVehicle>();
}

bool EnemyGunAI::CanHurtHero() const {
    return !playerDriver->IsSheltered();
}

float EnemyGunAI::DetectRangeAtRest() const {
    // The range is a square by now, so twice its value reaches about 1.41 times as far: 10 m
    // becomes 14.1 m.
    return 2.f * detectRange;
}

void EnemyGunAI::DmgPlayer() {
    MuzzleEffect();
    Townsman::DmgPlayer();
}

void EnemyGunAI::MuzzleEffect() {
    muzzle->Play();
}

void ZombieAI::OnStart() {
    Townsman::OnStart();
    if (!LevelManager::IsFreeMode()) return;
    type = TypeEntity::Civil;
    if (objActiveEnemy) objActiveEnemy->SetActive(false);
}

void ZombieAI::Attacked() {
    if (IsHostile()) return;
    Townsman::Attacked();
    if (objActiveEnemy) objActiveEnemy->SetActive(true);
}

}  // namespace game
