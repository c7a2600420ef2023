/*
 * Drives a tank in three parts: the hull, the turret with its gun, and the switch that turns both
 * on or off for the player. The hull reads the stick in each frame and applies it in the physics
 * step, while the wheels and track follow the same input for show. The turret is pushed round by
 * torque towards the aim point, and the gun is then raised or lowered within its limits. Shots
 * come through the stock and timing of `MissileCarrier`.
 */
#include "game/mission/armour/tank.h"

#include "engine/audio/sound_source.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/damage/entity.h"
#include "game/mission/spawning/kavo_pool_manager.h"

namespace game {

using namespace engine;
using KavoGame::Character::CharacterController::TargetManager;

namespace {

constexpr float kIdleVolume = 0.4f;
constexpr float kCrushingEffort = 0.2f;
constexpr int kCrushDamage = 1000;

}  // namespace

void TankController::OnFrame() {
    m_Horizontal = virtual_input::Axis("Horizontal_All");
    m_Vertical = virtual_input::Axis("Vertical_All");

    // Driving takes precedence over turning, so the wheels follow the sideways input only when the
    // tank turns on the spot. Full turn alone over a frame of 0.02 seconds gives 0.02.
    const float rolled = (m_Vertical != 0.f ? m_Vertical : m_Horizontal) * time::Delta();
    for (const Ref<Object>& wheel : Wheels) wheel->Turn(AroundAxis(kRight, rolled * m_TurnSpeedWheel));
    offset.x += rolled * m_TurnOffsetSpeed;
    materialWheel->SetTextureOffset("_MainTex", offset);
}

void TankController::OnStep() {
    const Object& hull = MainRigidbody->Self();
    motorInput = m_Vertical * m_Speed * time::Delta();
    steerInput = m_Horizontal * m_TurnSpeed * time::Delta();
    MainRigidbody->MoveTo(hull.Position() + hull.Forward() * motorInput);
    MainRigidbody->TurnTo(hull.Rotation() * AroundAxis(kUp, steerInput));

    // The volume drifts towards the input and is held at 0.4 or above, so a standing tank still
    // hums.
    const float volume = Lerp(EngineRunningAudioSource->Volume(), Effort(), speedAudio * time::Delta());
    EngineRunningAudioSource->SetVolume(Clamp(volume, kIdleVolume, 1.f));
}

void TankController::OnTriggerEnter(Collider& other) {
    const Ref<Entity> entity = other.Self().Get<Entity>();
    // Passing true sends the damage through `UpdateStateByTank`, which lets each kind of entity
    // answer a tank differently from a shot.
    if (entity && Effort() > kCrushingEffort) entity->Damaged(kCrushDamage, true);
}

void TankGunController::OnStart() {
    // Fills the stock and its counter; the override would otherwise leave the tank with no
    // missiles.
    MissileCarrier::OnStart();
    rigidBody = Self().Get<Body>();
    const AngleRange limits{-MaximumRotaitonLimit, MaximumRotaitonLimit};
    Self().Get<Hinge>()->SetLimits(UseLimitsForRotation ? std::optional{limits} : std::nullopt);
}

void TankGunController::OnStep() {
    const Vec3 aim = TargetManager::Instance()->GetHitPointAnyCollider();
    // The sideways part of a unit vector: an aim at local (1, 0, 1) gives about 0.71, and the
    // torque fades as the turret comes to face the point.
    inputSteer = Normalized(Self().PointToLocal(aim)).x;
    rigidBody->AddLocalTorque(kUp * (RotationTorque * inputSteer));

    MainGun->SetRotation(
        Slerp(MainGun->Rotation(), LookRotation(aim - MainGun->Position()), MainGunSlerpSpeed * time::Delta()));
    // Wrapped angles put downward pitch below 180 and upward pitch above it. With the default
    // limits, 15 down becomes 10, while 30 up reads as 330, turns into -30 and is held at -25.
    float pitch = Wrap(EulerAngles(MainGun->LocalRotation()).x, 360.f);
    if (pitch > 0.f && pitch < 180.f) {
        pitch = std::min(pitch, MinElevationLimit);
    } else if (pitch > 180.f && pitch < 360.f) {
        pitch = std::max(pitch - 360.f, -MaxElevationLimit);
    } else {
        return;
    }
    // Only the pitch is kept, since turning sideways is the turret's job.
    MainGun->SetLocalRotation(Euler(pitch, 0.f, 0.f));
}

void TankGunController::Launch() {
    kavoPoolManager::Instance()->InitObject(missileTemplate, posMissile->Position(), posMissile->Rotation());
    rigidBody->AddForce(-Tower->Forward() * FirekickForce, Push::VelocityChange);
    audio->Play();
    muzzle->Play();
}

void TankGunController::SetReady(bool ready) {
    MissileCarrier::SetReady(ready);
    buttonFire->SetInteractive(ready);
}

void TankComponent::TurnOnOff(bool isActive) {
    // Disabling the hull's control also clears its stored input, through `OnDisable`.
    mainControl->SetEnabled(isActive);
    gunControl->SetEnabled(isActive);
    mainControl->EngineRunningAudioSource->SetEnabled(isActive);
    cameraTank->SetActive(true);
}

}  // namespace game
