#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Ray;
}  // namespace engine

namespace KavoGame::Character::CollisionSystem {
class CameraCollision;
}
namespace KavoGame::Character::Config {
class Config;
}
namespace KavoGame::Character::Input {
class InputManager;
}

namespace KavoGame::Character::Modes {

enum class Type { ThirdPerson, ThirdPersonVehicle, RTS, RPG, LookAt, Orbit, Dead, FPS, Debug, None, Shop, Fly };

/// A way to place the camera. Its object is active only while it is the manager's mode, and holds its `Config` too.
///
/// On every activation the manager calls `SetCameraTarget`, `Init`, `OnActivate` and `Reset`, in that order.
class CameraMode : public engine::Component {
public:
    engine::Ref<engine::Object> Target;
    /// For developers: a marker at the point that the camera looks at, and the window that edits the parameters.
    bool ShowTargetDummy = false;
    bool EnableLiveGUI = false;
    /// The parameter set that it starts with.
    engine::Symbol DefaultConfiguration = "Default";

    virtual Modes::Type Type() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(engine::Ref<engine::Object> target) { Target = target; }
    /// Blends to a parameter set. A mode that has none ignores it.
    virtual void SetCameraConfigMode(engine::Symbol modeName);
    virtual void Reset() {}
    /// Each frame, after the input slots are filled.
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// Places the camera, after all frame hooks; not in a pause.
    virtual void PostUpdate() {}

    engine::Ref<Config::Config> Configuration() const { return config; }
    /// From where walls are looked for.
    engine::Vec3 GetTargetHeadPos() const;
    /// Grows a little slower than the distance: for zooming and panning at an even pace.
    float GetZoomFactor() const;
    void EnableOrthoCamera(bool status);
    bool IsOrthoCamera() const;
    void EnableCollision(bool status);

    void CreateTargetDummy();
    void UpdateTargetDummy();
    /// Shows the line of sight and the camera's axes, for one frame.
    void DebugDraw() const;

protected:
    static constexpr float kRadiansPerMouseUnit = 0.01f;

    /// The first thing that a ray hits, or else a point far along it.
    static engine::Vec3 PointAlong(const engine::Ray& ray);

    engine::Object& CameraObject() const;
    void SetCameraForward(engine::Vec3 direction);
    /// Puts the camera `targetDistance` before the point that it is to look at.
    void PlaceCameraBehind(engine::Vec3 focus);
    /// What every mode with parameters does in `Init`: looks at the target, and takes the set from its own object.
    void InitWithConfig();
    void UpdateFOV();
    /// "TargetOffset", which turns with the camera's yaw but not with its pitch.
    engine::Vec3 GetOffsetPos() const;
    /// The camera's own angles, so that blends and effects carry over, turned by `input` times the rotation speeds.
    void TurnAngles(engine::Vec2 input, float& yaw, float& pitch) const;
    float LimitedPitch(float pitch) const;
    /// Moves in by `amount` times "ZoomSpeed", but never past the point that it looks at. False if that is nothing.
    bool ZoomBy(float amount);
    /// One step of `targetDistance` towards the room that the walls leave.
    void EaseDistanceTo(float freeDistance);

    engine::Ref<CollisionSystem::CameraCollision> collision;
    engine::Ref<Input::InputManager> InputManager;
    engine::Ref<engine::Camera> EngineCamera;
    engine::Ref<Config::Config> config;
    engine::Vec3 cameraTarget;  // the point that the camera looks at
    float targetDistance = 0.f;
    bool disableInput = false;

private:
    void OnDebugGui() override;

    engine::Ref<engine::Object> targetDummy;
    mutable float d = 0.f;  // the head height that the last call of GetTargetHeadPos used
};

}  // namespace KavoGame::Character::Modes
