#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace game {

struct ShakeConfig {
    std::string name;
    /// The largest offset along x and y, in metres.
    float magnitude = 0.f;
    /// Seconds.
    float duration = 0.f;
};

/// Shakes its object, which the camera hangs from.
class CameraShake final : public engine::Component {
public:
    static inline engine::Ref<CameraShake> instance;

    /// Without `done`, the completion of a shake that still runs stays. An unknown name ends at once.
    void Shake(std::string_view shakeName, engine::Delegate<> done = {});

    std::vector<ShakeConfig> shakeConfigs;

private:
    void OnCreate() override { instance = *this; }
    void OnStart() override { m_Transform = Self(); }
    engine::Routine Jolt();

    engine::Ref<engine::Object> m_Transform;
    float magnitude = 0.f;
    float duration = 0.f;
    engine::Delegate<> doneShake;
};

/// Speed lines under a camera of their own. They rest so near to it that they are out of the picture, and move into it
/// as the hero gets faster.
class SpeedEffect final : public engine::Component {
public:
    /// Switches that camera off for a while.
    engine::Routine ChangeNear(float seconds);

    std::vector<engine::Ref<engine::Object>> lines;
    /// Metres a second.
    float velocityForEnableEffect = 5.f;
    float velocityForMaxEffect = 20.f;
    /// The flicker: metres of depth, and degrees of roll.
    float deltaZ = 0.5f;
    float deltaRot = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::RandomStream flicker;
};

/// A plain chase camera.
class CameraFollow final : public engine::Component {
public:
    bool Follow() const { return follow; }
    void SetFollow(bool value) { follow = value; }

    engine::Ref<engine::Object> target;
    /// Along the target's own axes.
    engine::Vec3 offset;
    float lerpRotationMultiplier = 1.f;
    /// Not used: the camera goes straight to its place.
    float lerpPositionMultiplier = 1.f;

private:
    void OnStep() override;

    bool follow = false;
};

}  // namespace game
