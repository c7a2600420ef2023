#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character::Modes {

/// What the strategy and the role-play camera share: they look down from a fixed yaw, zoom, and pitch with the zoom.
/// Walls do not pull them in, but what is see-through fades.
class OverheadCameraMode : public CameraMode {
public:
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() final;

protected:
    /// Moves `cameraTarget`. `turning` says that the player is rotating the camera.
    virtual void UpdateTarget(bool turning) = 0;

    /// Takes the distance and the angles that the parameters give.
    void AssumeDefaults();
    void UpdateDir();

private:
    void UpdateZoom();
    void Zoom(float amount);
    void UpdateYAngle();
    void UpdateXAngle(bool force);
    void RotateCamera(engine::Vec2 input);

    float rotX = 0.f;
    float rotY = 0.f;
    float targetZoom = 0.f;       // what is still to be zoomed
    float activateTimeout = 0.f;  // while it runs, the yaw is held

protected:
    bool updatePanTarget = false;  // the camera was turned or zoomed in this frame
};

}  // namespace KavoGame::Character::Modes
