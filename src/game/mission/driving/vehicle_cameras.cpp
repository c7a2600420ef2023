/*
 * Places two cameras each frame. The first smooths its pitch and yaw towards its target's, then
 * sits behind it along that rotation, nearer if a ray meets something. The second moves a pivot
 * with the tank, turns it by the drag or the captured mouse, and draws the camera out along the
 * pivot's local z.
 */
#include "game/mission/driving/vehicle_cameras.h"

#include "engine/audio/sound_source.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

void VehicleCamera::PlayMusic(const Asset<SoundClip>& clip, float volume) {
    audio->SetClip(clip);
    audio->SetVolume(volume);
    audio->Play();
}

void VehicleCamera::OnFrame() {
    const Vec3 own = EulerAngles(Self().Rotation());
    const Vec3 wanted = EulerAngles(target->Rotation());
    const Quat rotation = Euler(SmoothDampAngle(own.x, wanted.x + Angle, xVelocity, smooth, time::Delta()),
                                SmoothDampAngle(own.y, wanted.y, yVelocity, smooth, time::Delta()), 0.f);

    const Ray backwards{target->Position() + kUp * height, rotation * kBack};
    const std::optional<physics::Hit> wall = physics::CastRay(backwards, distance, lineOfSightMask);
    // With a distance of 5 and a hit at 3, it sits at the point of the hit.
    Self().SetPositionAndRotation(backwards.At(wall ? wall->distance : distance), rotation);
}

void TankCamera::OnPoiterDown() {
    isPress = true;
    // The drag is measured from here; otherwise its first step would reach back to where the last
    // press ended.
    mPrevPos = input::MousePosition();
}

void TankCamera::OnStart() {
    _XForm_Camera = Self();
    _XForm_Parent = Self().Parent();
    Approach();
}

void TankCamera::Approach() {
    _XForm_Camera->SetLocalPosition(kForward * Lerp(_XForm_Camera->LocalPosition().z, -_CameraDistance, time::Delta()));
}

void TankCamera::OnLateFrame() {
    if (!target) return;
    camRotator->SetPosition(target->Position() + offset);
    // With the mouse captured there is no pointer to press on the view, which could then never be turned.
    if (!isPress && !cursor::IsCaptured()) return;

    if (isPress) {
        mPosDelta = input::MousePosition() - mPrevPos;
        mPrevPos = input::MousePosition();
    } else {
        mPosDelta = input::MouseMotion();
    }
    _LocalRotation.x += mPosDelta.x * MouseSensitivity;
    // Pitch stops at level and at straight down, so the view neither dips under the tank nor tips
    // over the top.
    _LocalRotation.y = Clamp(_LocalRotation.y - mPosDelta.y * MouseSensitivity, 0.f, 90.f);

    _XForm_Parent->SetRotation(Lerp(_XForm_Parent->Rotation(), Euler(_LocalRotation.y, _LocalRotation.x, 0.f),
                                    time::Delta() * OrbitDampening));
    if (_XForm_Camera->LocalPosition().z != -_CameraDistance) Approach();
}

}  // namespace game
