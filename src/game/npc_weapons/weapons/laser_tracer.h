#pragma once

#include "engine/scene/object.h"

namespace engine {
class LineRenderer;
}

namespace KavoGame::Weapon {

class RangedWeapon;
class Weapon;

/// Draws each shot of the firearm on its object as a crackling beam.
class LaserTracer final : public engine::Component {
public:
    /// An object with a line renderer.
    engine::Template LaserPrefab;
    /// Metres between the kinks of the beam, and how far each may stray.
    float SegmentLength = 5.f;
    float LaserScatter = 0.2f;
    float LifeTime = 0.5f;  ///< seconds

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void AttackEvent(Weapon& weapon);
    void ShootLaser();

    engine::Ref<RangedWeapon> currentRangedWeapon;
    engine::Ref<engine::LineRenderer> currentLaser;
    float lastLaserTime = 0.f;
};

}  // namespace KavoGame::Weapon
