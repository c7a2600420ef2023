#pragma once

#include "game/camera_input/input/filters.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/camera_input/modes/follow_point.h"

namespace KavoGame::Character::Modes {

/// What the modes on foot, in a vehicle and in flight share: they trail a smoothed target, can be turned by hand, and
/// are pulled in by walls. For their first second they hold the camera behind the target.
class ChaseCameraMode : public CameraMode {
public:
    /// Whether each activation starts at the target, and not where the last one ended.
    bool LerpFromLastPos = true;
    bool dbgRing = false;

    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;

protected:
    static constexpr int kFilterLength = 10;

    virtual float WantedDistance() const;
    /// The pitch that the camera is held at, and returns to.
    virtual float PitchGoal() const;

    void RotateCamera(engine::Vec2 input);
    /// Slides the point that the camera looks at towards the head as walls close in.
    void UpdateDistance();
    /// Overrules the angles after an activation, and while the player asks for a reset.
    void HoldBehindTarget();
    void StopHoldingBehind() { activateTimeout = 0.f; }
    /// Counts down from `seconds` once the player has stopped turning the camera.
    void CountDownToReset(float seconds);

    FollowPoint follow;
    engine::Vec3 lastTargetPos;  // the follow point at the last placement
    Input::PositionFilter targetFilter{kFilterLength, 1.f};
    float rotX = 0.f;  // yaw, in radians
    float rotY = 0.f;  // pitch, in radians upwards
    bool rotationInput = false;
    float rotationInputTimeout = 0.f;  // seconds since the player last turned the camera
    float resetTimeout = 0.f;

private:
    void UpdateCollision();

    float activateTimeout = 0.f;
    float collisionDistance = 0.f;        // the room behind, as the walls last left it
    float collisionTargetDist = 0.f;      // the share of the way from the head that is free, as last reported
    float currCollisionTargetDist = 0.f;  // the smoothed share of the way from the head to the offset target
    float collisionTargetVelocity = 0.f;
};

}  // namespace KavoGame::Character::Modes
