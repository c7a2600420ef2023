#pragma once

#include "engine/base/event.h"
#include "engine/math/rotation.h"
#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character::Modes {

/// Stays where it is, and turns smoothly after its target: the camera of the cutscenes.
class LookAtCameraMode final : public CameraMode {
public:
    using OnLookAtFinished = engine::Delegate<>;

    Modes::Type Type() const override { return Type::LookAt; }
    void Init() override;
    void OnActivate() override { ApplyCurrentCamera(); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Starts from whatever the camera looks at now.
    void ApplyCurrentCamera();
    /// Turns, over `timeout` seconds, to the view of `point` that one has from `from`. The camera does not move.
    void LookAt(engine::Vec3 from, engine::Vec3 point, float timeout);
    void LookAt(engine::Vec3 point, float timeout);
    void LookFrom(engine::Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }

    void RegisterFinishCallback(OnLookAtFinished callback) { finishedCallback.Add(std::move(callback)); }
    void UnregisterFinishCallback(auto& target, auto method) { finishedCallback.Remove(target, method); }

private:
    void UpdateLookAt();

    engine::Vec3 newTarget;
    engine::Vec3 oldTarget;
    engine::Quat oldRot;
    engine::Quat newRot;
    float targetTimeoutMax = 1.f;
    float targetTimeout = -1.f;  // seconds left of the turn; negative without one
    engine::Event<> finishedCallback;
};

}  // namespace KavoGame::Character::Modes
