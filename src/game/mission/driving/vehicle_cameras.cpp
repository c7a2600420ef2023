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
    if (!target) return;
    const Vec3 own = EulerAngles(Self().Rotation());
    const Vec3 wanted = EulerAngles(target->Rotation());
    const Quat rotation = Euler(SmoothDampAngle(own.x, wanted.x + Angle, xVelocity, smooth, time::Delta()),
                                SmoothDampAngle(own.y, wanted.y, yVelocity, smooth, time::Delta()), 0.f);

    const Ray backwards{target->Position() + kUp * height, rotation * kBack};
    const std::optional<physics::Hit> wall = physics::CastRay(backwards, distance, lineOfSightMask);
    Self().SetPositionAndRotation(backwards.At(wall ? wall->distance : distance), rotation);
}

void TankCamera::OnPoiterDown() {
    mPrevPos = input::MousePosition();
}

void TankCamera::OnLateFrame() {
    if (!target) return;
    camRotator->SetPosition(target->Position() + offset);
    if (!mPrevPos && !cursor::IsCaptured()) return;

    const Vec2 mPosDelta = mPrevPos ? input::MousePosition() - *mPrevPos : input::MouseMotion();
    if (mPrevPos) mPrevPos = input::MousePosition();
    _LocalRotation.x += mPosDelta.x * MouseSensitivity;
    _LocalRotation.y = Clamp(_LocalRotation.y - mPosDelta.y * MouseSensitivity, 0.f, 90.f);

    Object& pivot = *Self().Parent();
    pivot.SetRotation(
        Lerp(pivot.Rotation(), Euler(_LocalRotation.y, _LocalRotation.x, 0.f), time::Delta() * OrbitDampening));
    Self().SetLocalPosition(kForward * Lerp(Self().LocalPosition().z, -_CameraDistance, time::Delta()));
}

}  // namespace game
