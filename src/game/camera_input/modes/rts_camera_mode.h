#pragma once

#include "engine/math/geometry.h"
#include "game/camera_input/modes/overhead_camera_mode.h"

namespace KavoGame::Character::Modes {

/// Roams over a bounded map: dragged, by keys, or by the pointer at the edge of the screen.
class RTSCameraMode final : public OverheadCameraMode {
public:
    Modes::Type Type() const override { return Type::RTS; }
    void OnActivate() override;

    bool IsInMapBounds(engine::Vec3 point) const;

private:
    void UpdateTarget(bool turning) override;

    void DragCamera(engine::Vec2 pixel);
    void UpdateDragMomentum();
    void MoveCamera(engine::Vec2 move);
    void MoveCameraByScreenBorder(engine::Vec2 pointer);

    engine::Vec3 GroundUnder(engine::Vec2 pixel) const;
    /// x to the camera's right and y ahead of it, on the ground.
    engine::Vec3 AlongGround(engine::Vec2 move) const;
    engine::Rect MapRect() const;
    /// Where the camera's target may go on its way to `point`; with `border`, a little beyond the map.
    engine::Vec3 ClampWithinMapBounds(engine::Vec3 currTarget, engine::Vec3 point, bool border) const;

    engine::Plane groundPlane;
    bool panning = false;
    // When the drag began
    engine::Vec3 panMousePosition;
    engine::Vec3 panCameraTarget;
    engine::Vec3 panCameraPos;
    engine::Vec3 dragVelocity;  // metres a frame
    float dragSlowdown = 0.f;
};

}  // namespace KavoGame::Character::Modes
