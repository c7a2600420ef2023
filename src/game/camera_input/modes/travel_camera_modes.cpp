/*
 * Steers a chase camera by the velocity of its follow point. GameUpdate measures that velocity
 * against lastTargetPos, which UpdateDir stores at the end of each PostUpdate, so the two must
 * alternate. The raw velocity decides whether and where the yaw swings, while the filtered one
 * sets the extra distance and the pitch in flight.
 */
#include "game/camera_input/modes/travel_camera_modes.h"

#include <limits>

#include "engine/scene/time.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/utils/camera_math.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using namespace Character::Utils;

namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
/// A swing that has begun goes on down to this share of the speed that started it.
constexpr float kSwingHoldsDownTo = 0.1f;

}  // namespace

void TravelCameraMode::Init() {
    ChaseCameraMode::Init();
    config->LoadDefault();
    targetVelocity = kZero;
    velocityFilter = {kFilterLength, 1.f};
}

void TravelCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    targetVelocity = kZero;
    Reset();
}

float TravelCameraMode::WantedDistance() const {
    return config->GetFloat("Distance") + rollbackDistance;
}

void TravelCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (Character::Modes::FollowPoint::IsRigid(*config)) follow.targetPos = Target->Position();
    UpdateTargetDummy();
    // A frame without time keeps the last velocity, as there is nothing to divide by.
    if (time::Delta() <= 0.f) return;
    targetVelocity = (follow.targetPos - lastTargetPos) / time::Delta();
    velocityFilter.AddSample(targetVelocity);
}

void TravelCameraMode::PostUpdate() {
    UpdateFOV();
    RotateCamera({Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")});
    // After a turn by hand the next automatic swing starts slowly again.
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    UpdateDistance();
    UpdateDir();
}

void TravelCameraMode::UpdateDir() {
    HoldBehindTarget();
    if (config->GetBool("AutoReset")) UpdateAutoReset();
    SetCameraForward(Math::ToCartesian(rotX, rotY));
    // The extra distance is at most one more "Distance". With a distance of 6 and a
    // "SpeedRollback" of 0.02, 25 m/s adds 3, and from 50 m/s on it stays at 6.
    rollbackDistance =
        config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * Length(velocityFilter.GetValue()));
    PlaceCameraBehind(cameraTarget);
    lastTargetPos = follow.targetPos;
}

void TravelCameraMode::UpdateAutoReset() {
    CountDownToReset(config->GetFloat("AutoResetTimeout"));
    if (resetTimeout > 0.f) {
        // Once the wait is over, a swing has to pass the full starting speed again.
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0.f;

    const Vec3 current = Math::ToCartesian(rotX, rotY);
    // YawGoal can also put autoRotSpeed back to its minimum, so it must run before the rate is
    // worked out below.
    const Quat wholeTurn = RotationBetween(current, Math::ToCartesian(YawGoal(), PitchGoal()));
    // The rate grows by a factor each frame, and never falls while there is a way to go.
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    const float remaining = AngleBetween(kNoRotation, wholeTurn);
    // With a rate of 10, an acceleration of 1.1 and a high maximum, 60 degrees to go gives 11, and
    // 5 degrees to go leaves it at 10.
    autoRotSpeed = Clamp(remaining, autoRotSpeed, fastest);

    const Quat turn = RotateTowards(kNoRotation, wholeTurn, autoRotSpeed * time::Delta());
    // The absolute value is needed because a quaternion and its negative are the same rotation. No
    // positive float is below denorm_min, so the test that follows holds only for a turn of
    // exactly 0.
    const float turned = 2.f * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w));
    if (turned < std::numeric_limits<float>::denorm_min()) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    Math::ToSpherical(turn * current, rotX, rotY);
}

float TravelCameraMode::YawGoal() {
    const float speed = Length(targetVelocity) * kKmhPerMetreASecond;
    const float starts = config->GetFloat("WhenRotateSpeed");
    const float holds = starts * kSwingHoldsDownTo;
    // Two thresholds keep the swing from flickering on and off: with a "WhenRotateSpeed" of 20 it
    // starts above 20 km/h and lasts while the speed is above 2.
    if (speed > starts || (autoCameraVelocityTurn && speed > holds)) {
        autoCameraVelocityTurn = true;
        return Math::YawOf(targetVelocity);
    }
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    if (autoCameraVelocityTurn && speed < holds) autoCameraVelocityTurn = false;
    // The present yaw as the goal means no sideways turn, though the pitch may still move to its
    // own goal.
    return rotX;
}

float FlyCameraMode::PitchGoal() const {
    // The Euler angle is in degrees and counts downwards as positive, hence the conversion and the
    // minus sign.
    return -Radians(EulerAngles(LookRotation(velocityFilter.GetValue())).x);
}

}  // namespace KavoGame::GlobalComponent
