#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/math/rotation.h"
#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character {

/// Owns the game's camera and switches between its modes, which are the siblings of its object. It drives the whole
/// layer each frame: input slots, the active mode, the blend from the mode before, and effects.
class CameraManager final : public engine::Component {
public:
    using OnTransitionFinished = engine::Delegate<>;

    /// Made on first use in a scene that has none.
    static CameraManager& Instance();

    /// When it is not authored: the camera on this object, or else the main one.
    engine::Ref<engine::Camera> EngineCamera;
    /// A blend starts with the smoothing time "speed", which shrinks to nothing over "time max" seconds.
    float NormalTransitionSpeed = 0.5f;
    float NormalTransitionTimeMax = 1.f;
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    /// Whether the latest switch asked for the fast pair.
    bool FastTranslation = false;
    /// The mode on foot, to which the others return.
    engine::Ref<Modes::CameraMode> ActivateModeOnStart;
    engine::Ref<Modes::CameraMode> CameraModeOnDead;
    engine::Ref<Modes::CameraMode> CameraModeOnFly;
    /// What each mode is given when it becomes active.
    engine::Ref<engine::Object> CameraTarget;

    /// Blends to that mode, unless it is the active one. With none, input, camera and effects all stand still.
    engine::Ref<Modes::CameraMode> SetMode(engine::Ref<Modes::CameraMode> cameraMode, bool fast = false);
    engine::Ref<Modes::CameraMode> GetCameraMode() const { return currMode; }
    void SetCameraTarget(engine::Ref<engine::Object> target);
    /// Throws if there is no mode of that type.
    void SetDefaultConfiguration(Modes::Type cameraMode, engine::Symbol configuration);
    /// Switches its object off. Throws for a second mode of one type.
    void RegisterMode(Modes::CameraMode& cameraMode);

    void RegisterTransitionCallback(OnTransitionFinished callback) { finishedCallbak.Add(std::move(callback)); }
    void UnregisterTransitionCallback(auto& target, auto method) { finishedCallbak.Remove(target, method); }
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }

    /// Nothing is left to set up once the manager exists.
    void Initialize() {}

    /// Whether the point is in the picture, hidden or not.
    bool IsInCameraFrustrum(engine::Vec3 point) const;

private:
    /// The pose that is shown during a blend, which chases the one that the new mode gives the camera.
    struct CameraTransform {
        CameraTransform() = default;
        explicit CameraTransform(const engine::Camera& camera);

        /// Moves towards the camera's pose and writes itself into the camera. False once it has arrived.
        bool Interpolate(engine::Camera& camera, float speed, float timeMax);

        engine::Vec3 pos;
        engine::Quat rot;
        float fov = 0.f;
        engine::Vec3 posVel;
        engine::Vec3 rotVel;
        float fovVel = 0.f;
        float timeout = 0.f;  // seconds since the blend began
        float speedRatio = 1.f;
    };

    static constexpr engine::Vec3 PointBounds{0.1f, 0.1f, 0.1f};

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    static inline engine::Ref<CameraManager> instance;
    std::map<Modes::Type, engine::Ref<Modes::CameraMode>> cameraModes;
    bool transition = false;
    engine::Ref<Modes::CameraMode> currMode;
    CameraTransform oldModeTransform;
    engine::Event<> finishedCallbak;
};

}  // namespace KavoGame::Character
