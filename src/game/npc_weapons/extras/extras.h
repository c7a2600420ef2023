#pragma once

#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Projector;
class Texture;
}  // namespace engine
namespace engine::ui {
class Image;
}

// Small pieces for a simple creature fight. They act only where a scene places them.
namespace KavoGame::Character::Extras {

/// An upright bar in the debug GUI, which empties from the top.
class HealthBar final : public engine::Component {
public:
    static inline engine::Ref<HealthBar> Instance;

    /// Its top left corner, as shares of the screen.
    float PosX = 0.f;
    float PosY = 0.f;
    engine::Asset<engine::Texture> HealthBarFull;
    engine::Asset<engine::Texture> HealthBarEmpty;

    /// Of 100.
    void SetHealth(float newHealth) { health = newHealth < 0.f ? kSliver : newHealth; }
    float Health() const { return health; }

private:
    static constexpr float kSliver = 0.1f;

    void OnCreate() override { Instance = *this; }
    void OnDebugGui() override;

    float health = 0.f;
};

/// Heals the first human who enters its trigger and needs it, and is then gone.
class MedKit final : public engine::Component {
public:
    float HP = 20.f;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Flashes the image on its object, and lets it fade.
class BloodScreenSplash final : public engine::Component {
public:
    static inline engine::Ref<BloodScreenSplash> Instance;

    float FadeoutTimer = 1.f;  // seconds
    float MaxAlpha = 0.5f;

    void Hit() { timeout = FadeoutTimer; }

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::ui::Image> bloodTexture;
    float timeout = 0.f;
};

/// A mark on the ground, thrown by the projector on its object, which must point down. It pulses twice, and stays.
class RTSProjector final : public engine::Component {
public:
    static inline engine::Ref<RTSProjector> Instance;

    float AnimTimeout = 0.f;  // seconds
    /// How far above the mark it hangs.
    float Distance = 0.f;
    /// Degrees across its beam.
    float FovMax = 0.f;
    float FovMin = 0.f;

    void Enable();
    void Disable();
    void Project(engine::Vec3 pos, engine::Color color);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Projector> projector;
    float timeout = 0.f;
};

// Markers for the objects of effects.
class BloodSFX final : public engine::Component {};
class ExplosionSFX final : public engine::Component {};
class SparksSFX final : public engine::Component {};
class WaterSpraySFX final : public engine::Component {};

}  // namespace KavoGame::Character::Extras
