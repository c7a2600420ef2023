/*
 * Puts a kill count, a health bar and blood splashes on the screen, and spawns creatures on
 * request. The parts work independently: kills are reported to `ZombieHUD`, wounds arrive through
 * the entity's `HitEvent`, and spawns are asked for by message or direct call.
 */
#include "game/npc_weapons/demos/zombie_demo.h"

#include "engine/host/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/debug_gui.h"
#include "game/character/hit_entity.h"
#include "game/npc_weapons/extras/extras.h"

namespace KavoGame::Character::Demo {

using namespace engine;

void ZombieHUD::OnDebugGui() {
    const Vec2 screenSize{screen::Size()};
    // Shares become pixels here: a `Position` of (0.5, 0.1) on a 1920 x 1080 screen is (960, 108).
    gui::DrawTexture(Rect::FromSize(Position * screenSize, Size * screenSize), HUD);
    Text = fmt::format("{}\n\n{}", worms, zombies);
    gui::DrawText({Pos2 * screenSize, screenSize}, Text, {.size = Size2 * screenSize.y});
}

void WoundDisplay::OnStart() {
    entity = Self().Get<CharacterController::HitEntity>();
    entity->HitEvent.Add(*Extras::BloodScreenSplash::Instance, &Extras::BloodScreenSplash::Hit);
}

void WoundDisplay::OnFrame() {
    // The bar is given a percentage: 30 of 120 health is 25.
    Extras::HealthBar::Instance->SetHealth(100.f * entity->Health.Current / entity->Health.Max);
}

ZombieSpawner::ZombieSpawner() {
    Listen("SpawnZombie", &ZombieSpawner::SpawnZombie);
    Listen("SpawnWorm", &ZombieSpawner::SpawnWorm);
    Listen("SpawnHell", &ZombieSpawner::SpawnHell);
    Listen("SpawnHellOnce", &ZombieSpawner::SpawnHellOnce);
}

void ZombieSpawner::SpawnZombie() {
    SpawnZombieAt(Self().Position());
}

void ZombieSpawner::SpawnWorm() {
    SpawnWormAt(Self().Position());
}

void ZombieSpawner::SpawnHell() {
    constexpr int kOfEach = 10;
    for (int i = 0; i < kOfEach; ++i) {
        SpawnZombie();
        SpawnWorm();
    }
}

void ZombieSpawner::SpawnHellOnce() {
    // `std::exchange` sets the flag and returns its old value, so only the first call spawns. A
    // direct `SpawnHell` leaves the flag alone.
    if (!std::exchange(spawnHell, true)) SpawnHell();
}

}  // namespace KavoGame::Character::Demo
