#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character::Modes {

/// Looks at the target once, and then leaves the camera alone.
class EmptyCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Type::None; }
    void Init() override { InitWithConfig(); }
};

/// Circles the target at a fixed pitch.
class DeadCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Type::Dead; }
    void Init() override { InitWithConfig(); }
    void OnActivate() override;
    void PostUpdate() override;

private:
    float rotX = 0.f;
    float rotY = 0.f;
    float angle = 0.f;  // radians turned in this frame
};

/// Free flight, by W, A, S, D and the locked mouse.
class DebugCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Type::Debug; }
    void Init() override { InitWithConfig(); }
    void OnActivate() override;
    void PostUpdate() override;

private:
    void RotateCamera(engine::Vec2 mouseMotion);

    float rotX = 0.f;
    float rotY = 0.f;
};

/// Drifts to a place beside the weapon that is for sale. It has no parameter set.
class ShopCameraMode final : public CameraMode {
public:
    /// The share of the remaining way that it covers in a frame, however long that is.
    float CameraSpeed = 0.01f;

    Modes::Type Type() const override { return Type::Shop; }
    void Init() override;
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void GameUpdate() override;

private:
    void PlaceFinder();

    engine::Ref<engine::Object> positionFinder;
};

}  // namespace KavoGame::Character::Modes
