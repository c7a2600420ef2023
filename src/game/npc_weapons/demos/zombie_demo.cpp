#include "game/npc_weapons/demos/zombie_demo.h"

#include "engine/host/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/debug_gui.h"

namespace KavoGame::Character::Demo {

using namespace engine;

std::string ZombieHUD::Text() const {
    return fmt::format("{}\n\n{}", worms, zombies);
}

void ZombieHUD::OnDebugGui() {
    const Vec2 screenSize{screen::Size()};
    gui::DrawTexture(Rect::FromSize(Position * screenSize, Size * screenSize), HUD);
    gui::DrawText({Pos2 * screenSize, screenSize}, Text(), {.size = Size2 * screenSize.y});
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
    if (!std::exchange(spawnHell, true)) SpawnHell();
}

}  // namespace KavoGame::Character::Demo
