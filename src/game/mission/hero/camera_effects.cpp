/*
 * Moves the camera and what hangs on it in three independent ways. A shake looks up its preset by
 * name and then jolts the rig frame by frame until its time is up. The speed lines slide along the
 * view with the hero's speed, read from the RayShoot instance. The chase camera takes its place
 * behind a target in each step, but eases its rotation.
 */
#include "game/mission/hero/camera_effects.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/mission/hero/ray_shoot.h"

namespace game {

using namespace engine;

namespace {

// The speed lines, in metres along the view
constexpr float minZPos = -8.f;
constexpr float maxZPos = -4.f;
constexpr float lineLocalZPos = 10.f;
constexpr float kBlankAtStart = 3.f;  // seconds

constexpr float kLowestChase = 0.5f;  // metres

void SetDepth(Object& object, float z) {
    object.SetLocalPosition({Vec2{object.LocalPosition()}, z});
}

}  // namespace

void CameraShake::Shake(std::string_view shakeName, Delegate<> done) {
    if (done) doneShake = std::move(done);
    const auto preset = std::ranges::find(shakeConfigs, shakeName, &ShakeConfig::name);
    const bool known = preset != shakeConfigs.end();
    // With a duration of zero the loop in Jolt is skipped, so the completion still comes for an
    // unknown name.
    magnitude = known ? preset->magnitude : 0.f;
    duration = known ? preset->duration : 0.f;
    Run(Jolt());
}

Routine CameraShake::Jolt() {
    // A shake asked for before OnStart finds m_Transform empty and uses its own object.
    Object& rig = m_Transform ? *m_Transform : Self();
    const Vec3 rest = rig.LocalPosition();
    for (float elapsed = 0.f; elapsed < duration;) {
        // Without this, the camera would go on trembling behind a pause screen.
        if (time::Delta() > 0.f) {
            const float x = Random().Range(-magnitude, magnitude);
            const float y = Random().Range(-magnitude, magnitude);
            rig.SetLocalPosition(rest + Vec3{x, y, 0.f});
        }
        // Adds nothing while time stands still, so a pause does not use up the shake.
        elapsed += time::Delta();
        co_await NextFrame();
    }
    // Emptied before the call, so a completion that the callback stores for a further shake is not
    // wiped.
    std::exchange(doneShake, nullptr)();
    rig.SetLocalPosition(rest);
}

void SpeedEffect::OnStart() {
    Run(ChangeNear(kBlankAtStart));
}

Routine SpeedEffect::ChangeNear(float seconds) {
    const Ref<Camera> camera = Self().Parent()->Get<Camera>();
    camera->SetEnabled(false);
    co_await Seconds(seconds);
    camera->SetEnabled(true);
}

void SpeedEffect::OnFrame() {
    const Object& hero = RayShoot::instance->Self();
    const float speed = hero.IsActive() ? hero.Get<Body>()->Speed() : 0.f;
    if (speed <= velocityForEnableEffect) return SetDepth(Self(), minZPos);
    // Equal speeds would leave a range of no width to interpolate over.
    if (velocityForMaxEffect == velocityForEnableEffect) return;

    // With the limits at 5 and 20, a speed of 12.5 is halfway and gives a depth of -6.
    SetDepth(Self(), Lerp(minZPos, maxZPos, InverseLerp(velocityForEnableEffect, velocityForMaxEffect, speed)));
    Self().SetRotation(AroundAxis(kForward, flicker.Range(-deltaRot, deltaRot)));
    for (const Ref<Object> line : lines) SetDepth(*line, lineLocalZPos + flicker.Range(-deltaZ, deltaZ));
}

void CameraFollow::OnStep() {
    if (!follow || !target) return;
    Object& camera = Self();
    const Quat towardsTarget = LookRotation(target->Position() - camera.Position());
    Vec3 place = target->Position() + target->DirectionToWorld(offset);
    // Whatever the target's tilt does to the offset, the camera stays no lower than the target or
    // half a metre.
    place.y = std::max({place.y, target->Position().y, kLowestChase});
    camera.SetPositionAndRotation(place,
                                  Lerp(camera.Rotation(), towardsTarget, time::Delta() * lerpRotationMultiplier));
}

}  // namespace game
