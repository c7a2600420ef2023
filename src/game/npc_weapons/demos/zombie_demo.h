#pragma once

#include "engine/base/per_run.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Texture;
}  // namespace engine

namespace KavoGame::Character::CharacterController {
class HitEntity;
}

namespace KavoGame::Character::Demo {

/// Counts the creatures that were killed.
class ZombieHUD final : public engine::Component {
public:
    static inline engine::Ref<ZombieHUD> Instance;

    engine::Asset<engine::Texture> HUD;
    /// Of the picture, as shares of the screen from the top left.
    engine::Vec2 Position;
    engine::Vec2 Size;
    /// Of the counts: their corner likewise, and their size as a share of the screen's height.
    engine::Vec2 Pos2;
    float Size2 = 0.f;

    /// The counts on the screen: worms, then zombies, as of the last drawing.
    std::string Text;

    void ZombieKilled() { ++zombies; }
    void WormKilled() { ++worms; }

private:
    void OnCreate() override { Instance = *this; }
    void OnDebugGui() override;

    int zombies = 0;
    int worms = 0;
};

/// Shows the health of the entity on its object in the `HealthBar`, and each wound as a `BloodScreenSplash`.
class WoundDisplay final : public engine::Component {
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<CharacterController::HitEntity> entity;
};

class ZombieSpawner final : public engine::Component {
public:
    static inline engine::Ref<ZombieSpawner> Instance;

    ZombieSpawner();

    engine::Template ZombiePrefab;
    engine::Template WormPrefab;

    void SpawnZombieAt(engine::Vec3 point) { engine::Spawn(ZombiePrefab, point); }
    void SpawnWormAt(engine::Vec3 point) { engine::Spawn(WormPrefab, point); }
    /// These spawn at its own place, and answer to messages of their names.
    void SpawnZombie();
    void SpawnWorm();
    /// Ten of each.
    void SpawnHell();
    void SpawnHellOnce();

private:
    void OnCreate() override { Instance = *this; }

    bool spawnHell = false;
};

}  // namespace KavoGame::Character::Demo
