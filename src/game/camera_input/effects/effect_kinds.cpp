/*
 * Implements the camera effects on top of Effect's clock and fades. Turning effects remember the
 * offset they last applied in diff, and ReplaceOffset or Turn swaps it for the new one, so that
 * turns do not pile up while an effect plays. Spring effects move the camera by the stretch that
 * Swing gets from their spring.
 */
#include "game/camera_input/effects/effect_kinds.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/effects/noise.h"
#include "game/camera_input/utils/interpolation.h"

namespace KavoGame::Character::Effects {

using namespace engine;
using Utils::Interpolation::LerpS;
using Utils::Interpolation::LerpS2;

namespace {

constexpr float kDeepestDip = 2.f;
constexpr float kHardestLanding = 10.f;  // m/s

/// Takes back the last frame's offset, then turns by this frame's, in degrees.
void ReplaceOffset(Object& camera, Vec3 undone, Vec3 done) {
    // With a pitch of 10 that holds 2 from the last frame, a new offset of 3 gives 11.
    camera.SetRotation(Euler(EulerAngles(camera.Rotation()) - undone + done));
}

bool IsPaused() {
    return time::Delta() <= 0.f;
}

}  // namespace

void Shaker::Shake(Object& camera) {
    const Vec3 turn = SmoothRandom::GetVector3(Speed) * size;
    ReplaceOffset(camera, std::exchange(diff, turn), turn);
}

void SpringEffect::Swing(Spring& spring, Vec3 direction, float limit) {
    // Without it, a pause would add the same push again each frame, and the camera would drift away.
    if (IsPaused()) return;
    const float stretch = spring.Calculate(time::Delta());
    // In a fade the stretch counts twice over, which keeps the start and the end very soft.
    const float weight = fadeState == FadeState::Full ? 1.f : Faded(stretch);
    // The limit caps only a positive stretch: with a limit of 2, a stretch of 3 becomes 2 but -3
    // stays -3.
    CameraObject().Move(direction * (std::min(stretch, limit) * weight));
}

void Explosion::Init() {
    Effect::Init();
    posSpring = Spring{};
}

void Explosion::OnPlay() {
    SetUp(posSpring);
    // Fixed for the whole run, so position has to be set before Play.
    v0 = Normalized(position - CameraObject().Position());
    diff = kZero;
}

void Explosion::OnUpdate() {
    // Shake reads size, so the fade has to be applied first.
    size = Faded(Size);
    Shake(CameraObject());
    Swing(posSpring, v0);
}

void Stomp::Init() {
    Effect::Init();
    spring = Spring{};
}

void Fall::Init() {
    Effect::Init();
    spring = Spring{};
    SetUp(spring);
}

void Fall::OnPlay() {
    frameCounter = ForceFrames;
    SetUp(spring);
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    // A landing at 5 m/s allows a dip of 1, and one at 10 m/s or more the full 2. A negative
    // velocity counts as 0.
    DistanceMax = kDeepestDip * Clamp01(ImpactVelocity / kHardestLanding);
    Swing(spring, kDown, DistanceMax);
}

void FireKick::OnPlay() {
    diff = 0.f;
    KickTime = Clamp(KickTime, 0.f, Length);
}

void FireKick::OnUpdate() {
    const float returnTime = Length - KickTime;
    float kick = 0.f;
    // With a Length of 0.5 and a KickTime of 0.1, the rise is halfway at 0.05 s and the return at
    // 0.3 s. A KickTime of 0 skips the rise and its division.
    if (timeout < KickTime) {
        kick = LerpS2(0.f, KickAngle, timeout / KickTime);
    } else {
        kick = LerpS(KickAngle, 0.f, (timeout - KickTime) / returnTime);
    }
    ReplaceOffset(CameraObject(), {std::exchange(diff, -kick), 0.f, 0.f}, {-kick, 0.f, 0.f});
}

void Gesture::OnPlay() {
    diff = 0.f;
    origPos = CameraObject().Position();
}

void Gesture::OnUpdate() {
    const bool lettingGo = fadeState == FadeState::FadeOut;
    // Outside the fade-out the camera is held at origPos. During it the position blends towards
    // where the camera stands in this frame, so it has to be read before SetPosition.
    currPos = lettingGo ? LerpS2(origPos, CameraObject().Position(), fadeOutNormalized) : origPos;
    CameraObject().SetPosition(currPos);

    size = Faded(Angle);
    // At a Speed of 10 one full swing takes about 0.63 s.
    const float swing = std::sin(timeout * Speed) * size;
    Turn(std::exchange(diff, swing), swing);
}

void Yes::Turn(float undone, float done) {
    ReplaceOffset(CameraObject(), {undone, 0.f, 0.f}, {done, 0.f, 0.f});
}

void No::Turn(float undone, float done) {
    Object& camera = CameraObject();
    // Turns about the vertical axis in the parent's space, whereas Yes pitches the world rotation.
    camera.SetLocalRotation(Euler(EulerAngles(camera.LocalRotation()) - Vec3{0.f, undone, 0.f} + Vec3{0.f, done, 0.f}));
}

}  // namespace KavoGame::Character::Effects
