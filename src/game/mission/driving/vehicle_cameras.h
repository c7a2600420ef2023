#pragma once

#include <optional>
#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

/// On the game's camera: follows a vehicle from behind, while the camera manager is off.
class VehicleCamera final : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    /// The smoothing time of its angles.
    float smooth = 0.3f;
    float distance = 5.f;
    float height = 1.f;
    float Angle = 20.f;  // degrees below the target's own pitch
    /// What pulls it in.
    engine::LayerMask lineOfSightMask;
    /// Counts the presses of the camera button.
    int Switch = 0;

    engine::Ref<engine::SoundSource> audio;
    engine::Asset<engine::SoundClip> bgMain, bgDriving;

    /// These two change the music.
    void OnEnableCam() { PlayMusic(bgDriving, 1.f); }
    void OnDisableCam() { PlayMusic(bgMain, 0.5f); }

private:
    void OnFrame() override;

    void PlayMusic(const engine::Asset<engine::SoundClip>& clip, float volume);

    float xVelocity = 0.f;
    float yVelocity = 0.f;
};

/// On a camera under a pivot: orbits the tank by a drag, or by the captured mouse.
class TankCamera final : public engine::Component {
public:
    float _CameraDistance = 10.f;
    float MouseSensitivity = 4.f;  // degrees a pixel
    float OrbitDampening = 10.f;
    engine::Ref<engine::Object> target;
    /// From the tank to `camRotator`, which carries the pivot.
    engine::Vec3 offset;
    engine::Ref<engine::Object> camRotator;
    /// Yaw and pitch, in degrees.
    engine::Vec2 _LocalRotation;

    /// Authored, but nothing reads them.
    float speedRotate = 0.5f;
    bool CameraDisabled = false;
    std::string Horizontal_R = "Horizontal_R", Vertical_R = "Vertical_R";

    void OnPoiterDown();
    void OnPointerUp() { isPress = false; }

private:
    void OnStart() override;
    void OnLateFrame() override;
    // Without this, a finger lifted after the view went with the tank would leave the next ride's view turning.
    void OnDisable() override { OnPointerUp(); }
    void Approach();

    engine::Ref<engine::Object> _XForm_Camera, _XForm_Parent;
    bool isPress = false;
    engine::Vec2 mPrevPos, mPosDelta;
};

}  // namespace game
