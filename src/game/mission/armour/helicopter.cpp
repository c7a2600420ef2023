/*
 * The control panel reads the sticks each frame and announces the held keys each physics step. The
 * controller turns those keys into engine force and a smoothed stick position, hMove, from which
 * its own step derives lift, turning, forward push and tilt. Missiles leave from two launchers by
 * turns, towards the point that the aiming gives. The component on the helicopter switches
 * controls, rotors and sound together.
 */
#include "game/mission/armour/helicopter.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"

namespace game {

using namespace engine;
using KavoGame::Character::CharacterController::TargetManager;

namespace {

constexpr float kStickPressed = 0.3f;
// Of the engine's force
constexpr float kGainPerStep = 0.1f;
constexpr float kLossPerStep = 0.2f;
constexpr float kMainRotorPerForce = 80.f;  // degrees a second
constexpr float kTailRotorPerForce = 40.f;
constexpr float kForceAtTruePitch = 40.f;
constexpr float kHighestPitch = 1.2f;

constexpr float kAimRange = 300.f;
constexpr float kSwitchOffAfter = 1.f;  // seconds

}  // namespace

void ControlPanel::Hold(int index, bool held) {
    if (index == 0) isPressUp = held;
    if (index == 1) isPressDown = held;
}

void ControlPanel::OnFrame() {
    horizontal = virtual_input::Axis("Horizontal_All");
    vertical = virtual_input::Axis("Vertical_All");
    // Between the two thresholds lies a dead zone: 0.2 either way presses nothing, and left and
    // right are never held at once.
    isPressRight = horizontal > kStickPressed;
    isPressLeft = horizontal < -kStickPressed;
    isPressFoward = vertical > kStickPressed;
    isPressBack = vertical < -kStickPressed;
}

void ControlPanel::OnStep() {
    // In the order of `PressedKeyCode`.
    const std::array held{isPressUp, isPressDown, isPressFoward, isPressBack, isPressLeft, isPressRight};
    // Held keys are packed to the front. With up and left held, the indexes 0 and 4 become the
    // first two entries, and the count is 2.
    std::array<PressedKeyCode, held.size()> keys{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i]) keys[count++] = static_cast<PressedKeyCode>(i);
    }
    // This is announced even when no key is held, because the controller lets hMove sink back to 0
    // in the same call.
    KeyPressed(std::span{keys}.first(count));
}

void HeliRotorController::OnStart() {
    OriginalRotate = EulerAngles(Self().LocalRotation());
}

void HeliRotorController::OnFrame() {
    // Wrapping keeps the angle small, as a float that grew without end would lose its precision.
    rotateDegree = Wrap(rotateDegree + _rotarSpeed * time::Delta(), 360.f);
    // Each frame starts from the saved angles and replaces one of them, so the other two cannot
    // drift.
    Vec3 angles = OriginalRotate;
    angles[static_cast<int>(RotateAxis)] = rotateDegree;
    Self().SetLocalRotation(Euler(angles));
}

void HelicopterController::OnStart() {
    MissileCarrier::OnStart();
    ControlPanel->KeyPressed.Add(*this, &HelicopterController::OnKeyPressed);
}

// Rotor speeds and pitch are derived from the force here, so a change that went round this method
// would leave them behind. A force of 40 turns the main rotor at 3200 degrees a second and the
// tail rotor at 1600, with a pitch of 1; from 48 up the pitch stays at 1.2.
void HelicopterController::SetEngineForce(float value) {
    _engineForce = value;
    MainRotorController->SetRotarSpeed(value * kMainRotorPerForce);
    SubRotorController->SetRotarSpeed(value * kTailRotorPerForce);
    HelicopterSound->SetPitch(Clamp(value / kForceAtTruePitch, 0.f, kHighestPitch));
}

void HelicopterController::Settle() {
    hMove = hTilt = {};
    IsOnGround = true;
}

void HelicopterController::OnKeyPressed(std::span<const PressedKeyCode> keys) {
    // The change begins as a pull back towards 0 on both axes, and a steering key overwrites that
    // of its own axis. With hMove.y at 0.5 and a step of 0.02, no key gives 0.48 and forward gives
    // 0.52. On the ground steering is skipped, so only the pull remains.
    Vec2 change = -glm::sign(hMove) * time::Delta();
    for (const PressedKeyCode key : keys) {
        if (key == PressedKeyCode::SpeedUpPressed) SetEngineForce(_engineForce + kGainPerStep);
        if (key == PressedKeyCode::SpeedDownPressed) SetEngineForce(std::max(_engineForce - kLossPerStep, 0.f));
        if (!IsOnGround) SteerBy(key, change);
    }
    hMove = glm::clamp(hMove + change, -1.f, 1.f);
}

void HelicopterController::SteerBy(PressedKeyCode key, Vec2& change) {
    // Turning on the spot weakens as the forward or backward stick position grows.
    const Vec3 spin = kUp * ((turnForcePercent - std::abs(hMove.y)) * HelicopterModel->Mass());
    switch (key) {
        case PressedKeyCode::ForwardPressed: change.y = time::Delta(); break;
        case PressedKeyCode::BackPressed: change.y = -time::Delta(); break;
        case PressedKeyCode::LeftPressed: change.x = -time::Delta(); break;
        case PressedKeyCode::RightPressed: change.x = time::Delta(); break;
        case PressedKeyCode::TurnLeftPressed: HelicopterModel->AddLocalTorque(-spin); break;
        case PressedKeyCode::TurnRightPressed: HelicopterModel->AddLocalTorque(spin); break;
        default: break;
    }
}

void HelicopterController::OnStep() {
    Lift();
    Move();
    Tilt();
}

void HelicopterController::Lift() {
    // The lift fades evenly with height, which sets a ceiling: an engine force of 20 counts as 10
    // at half of EffectiveHeight, and as 0 from that height up.
    const float thinning = Clamp01(HelicopterModel->Self().Position().y / EffectiveHeight);
    HelicopterModel->AddLocalForce(kUp * (_engineForce * (1.f - thinning) * HelicopterModel->Mass()));
}

void HelicopterController::Move() {
    // The faster it flies, the wider it turns. Pulling back only tilts it.
    const float turn = Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
    // TurnForce counts twice, in the target and in the share of the gap closed each step, so
    // raising it makes turns both stronger and quicker to build up.
    hTurn = Lerp(hTurn, TurnForce * turn, time::Delta() * TurnForce);
    HelicopterModel->AddLocalTorque(kUp * (hTurn * HelicopterModel->Mass()));
    HelicopterModel->AddLocalForce(kForward * std::max(ForwardForce * hMove.y * HelicopterModel->Mass(), 0.f));
}

void HelicopterController::Tilt() {
    hTilt = Lerp(hTilt, hMove * Vec2{TurnTiltForce, ForwardTiltForce}, time::Delta());
    Object& model = HelicopterModel->Self();
    // The heading is read back from the model, so that the turning done by torque survives. Pitch
    // and roll are overwritten from hTilt at each step.
    model.SetLocalRotation(Euler(hTilt.y, EulerAngles(model.LocalRotation()).y, -hTilt.x));
}

void HelicopterController::OnFrame() {
    if (input::IsHeld(Key::Space)) ButtonFireMissile();
}

// An auto-aim target goes before the ray. A hit gives the position of the object, not the spot
// where the ray met it. With neither there is no point, and Launch fires the way the launcher
// faces.
std::optional<Vec3> HelicopterController::AimPoint() const {
    const TargetManager& aiming = *TargetManager::Instance();
    if (aiming.AutoAimTarget) return aiming.AutoAimTarget->Position();
    const std::optional<physics::Hit> hit =
        physics::CastRay(aiming.GetCameraScreenPointToRay(), kAimRange, fireBullerLayer);
    return hit ? std::optional{hit->object->Position()} : std::nullopt;
}

void HelicopterController::Launch() {
    // The exchange returns the old flag and flips it, so launchers 1 and 0 alternate. The same
    // index picks the muzzle and the sound, so the three lists must be in the same order.
    const std::size_t launcher = std::exchange(isLeft, !isLeft) ? 1 : 0;
    const Object& from = *posFire[launcher];
    const std::optional<Vec3> aim = AimPoint();
    kavoPoolManager::Instance()->InitObject(missileTemplate, from.Position(),
                                            aim ? LookRotation(*aim - from.Position()) : from.Rotation());
    muzzle[launcher]->Play();
    audio[launcher]->Play();
}

void HelicopterComponent::OnStart() {
    cachePosition = Self().Position();
    cacheRotation = Self().Rotation();
    HeavyVehicle::OnStart();
    CallAfter("TurnOffComponent", kSwitchOffAfter, [this] { TurnOffComponent(); });
}

// The panel feeds the controller, so the two are switched as a pair.
void HelicopterComponent::TurnOnOff(bool isActive) {
    controller->SetEnabled(isActive);
    controlPanel->SetEnabled(isActive);
    rotor1->SetEnabled(isActive);
    rotor2->SetEnabled(isActive);
    controller->HelicopterSound->SetEnabled(isActive);
}

void HelicopterComponent::Reset() {
    // Settle sets this flag, so a second Reset in a row stops here.
    if (controller->IsOnGround) return;
    controller->Settle();
    TurnOnOff(false);
}

}  // namespace game
