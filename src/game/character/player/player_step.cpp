/*
 * Carries the player through one physics step, from buttons and stick to a single call of Move.
 * OnStep fixes the order, and its stages pass their results on through inputs, move and state.
 * Stamina first withdraws requests that cannot be paid for, then the direction is chosen and
 * scaled to a walk or a run. Attack and stance follow, since a granted sprint outranks aiming. For
 * a remote player the step ends after the weapon switch and the swimming.
 */
#include "engine/scene/time.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/input/input_manager.h"
#include "game/character/player/player.h"
#include "game/character/stats/stat_displays.h"
#include "game/mission/hero/energy.h"
#include "game/mission/hero/player_controller.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using namespace GlobalComponent::HelpfulAds;
using Input::InputType;

constexpr float DamagePerDrow = 10.f;            // health a second, for a swimmer without stamina
constexpr float kWalkingPace = 0.5f;             // of a run; from here on the player is not resting
// A length of about 0.71. Walking gives at most 0.5, which squares to 0.25 and fails.
constexpr float kLeastSprintPaceSquared = 0.5f;  // so that nobody sprints while walking
constexpr float kLowStaminaShare = 0.15f;
constexpr float kLookDistance = 100.f;  // metres

// Aiming has two camera sets, chosen by whether the attack state is a ranged one.
Symbol CameraSetFor(Player::MoveState stance, const AttackState& attack) {
    switch (stance) {
        case Player::MoveState::Aim:
            return attack.RangedAttackState != RangedAttackState::None ? Symbol{"Aim"} : Symbol{"MeleeAim"};
        case Player::MoveState::Crouch: return "Crouch";
        case Player::MoveState::Sprint: return "Sprint";
        case Player::MoveState::Default: break;
    }
    return "Default";
}

}  // namespace

void Player::OnStep() {
    Human::OnStep();
    SwitchWeaponOnRelease();
    if (IsOnWater) Swim();
    if (Remote()) return;

    mode = CameraManager::Instance().GetCameraMode();
    ReadInputs();
    // Must come between reading and moving: a granted sprint sets the stick fully forward, which
    // MoveToCarFunction then sees. So a sprint also breaks off a walk to a vehicle.
    ProceedStamina();
    Health.DoFixedUpdate();
    MoveToCarFunction(inputs.moveInput);
    if (game::PlayerController::Form() == game::PlayerEnum::Robot) Footsteps();
    ApplyPace();
    WatchOwnDeath();

    AttackState attack = AttackIfAsked();
    TakeStance(WantedStance(attack), attack);
    // The stance has the last word: a sprint drops the aim, and a hero who is firing aims even if
    // the attack state did not ask for it.
    attack.Aim = state == MoveState::Aim;
    Aim(attack.Aim);
    // In water the body gets an empty attack, so a swimmer does not act out a blow.
    MoveBody(IsOnWater ? AttackState{} : attack);
}

// Acts when the axis returns to zero, so holding it switches once. For readings of 0, 1, 1, 0 the
// switch comes at the last one, and the sign of the reading before it gives the direction.
void Player::SwitchWeaponOnRelease() {
    const float axis = GlobalComponent::Controls::GetAxis("SwitchWeapon");
    if (axis == 0.f && prevSwitchWeapon != 0.f) weaponController->SwitchWeapon(prevSwitchWeapon > 0.f);
    prevSwitchWeapon = axis;
}

void Player::Swim() {
    const Vec3 position = Self().Position();
    // Only the height changes: a step of 0.02 s closes 2 percent of the gap to the water's
    // surface.
    Self().SetPosition(Lerp(position, WithY(position, WaterHight), time::Delta()));
    // The check by name keeps the fists from being equipped anew every step.
    if (weaponController->CurrentWeapon()->Self().Name() != kFists) InitWeapon(kFists);
    // At a step of 0.02 s this takes 0.2 health.
    if (stats.stamina.Current == 0.f) OnHit(DamageType::Water, nullptr, time::Delta() * DamagePerDrow, kZero, kZero);
}

void Player::ReadInputs() {
    inputs = {
        .moveInput = inputManager->GetInput(InputType::Move, Vec2{}),
        .crouch = inputManager->GetInput(InputType::Crouch, false),
        .sprint = inputManager->GetInput(InputType::Sprint, false),
        .reset = inputManager->GetInput(InputType::Reset, false),
        .jump = inputManager->GetInput(InputType::Jump, false),
        .shootRope = inputManager->GetInput(InputType::ShootRope, false),
    };
}

void Player::ProceedStamina() {
    Stats::CharacterStat& stamina = stats.stamina;
    const float forward = animController->GetForwardAmount();
    if (StaminaRefillDelay > 0.f) StaminaRefillDelay -= time::Delta();
    const bool isResting = !inputs.sprint && !inputs.jump && forward < kWalkingPace && !IsOnWater;
    // Refilling needs both an expired delay and rest, so standing still right after a sprint does
    // not help yet.
    if (StaminaRefillDelay <= 0.f && isResting) stamina.DoFixedUpdate();
    // Swimming costs stamina without going through SpendStamina, so it does not restart the refill
    // delay.
    if (IsOnWater) stamina.SetAmount(-StaminaPerSwim * time::Delta());

    // The stock must cover a whole second of sprinting, though a step takes a fraction of that. If
    // the cost were 5, a step of 0.02 s would take 0.1, and the sprint would end once less than 5
    // is left.
    RefuseWithoutStamina(inputs.sprint, StaminaPerSprint);
    RefuseWithoutStamina(inputs.jump, StaminaPerJump);
    if (inputs.sprint && forward > 0.f) SpendStamina(StaminaPerSprint * time::Delta());
    if (inputs.sprint) inputs.moveInput.y = 1.f;  // a sprint runs forward, whatever the stick does

    if (stamina.Current < StaminaPerJump) HelpfullIntegrationManager::Offer(HelpfullAdsType::Stamina);
    if (stamina.Current < kLowStaminaShare * stamina.Max) {
        if (const auto bar = stamina.StatDisplay.As<Stats::StatBar>()) bar->Blink(bar->BarColor);
    }
}

void Player::RefuseWithoutStamina(bool& request, float cost) {
    if (!request || stats.stamina.Current >= cost) return;
    request = false;
    // Only the city shows stamina: a tired player of another scene would lose the rest of each step, and run on.
    if (stats.stamina.StatDisplay) stats.stamina.StatDisplay->OnChanged(cost);
}

void Player::SpendStamina(float amount) {
    stats.stamina.SetAmount(-amount);
    // Restarted with each payment, so the delay counts from the last step of a sprint.
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::ApplyPace() {
    // The button inverts the default: with WalkByDefault set, holding it makes the player run.
    const bool isWalking = inputManager->GetInput(InputType::Walk, false) != WalkByDefault;
    // Clamped before scaling, so a diagonal push of length 1.41 is no faster than a straight one.
    move = ClampLength(move, 1.f) * (isWalking ? kWalkingPace : 1.f);
    inputs.sprint = inputs.sprint && LengthSquared(move) > kLeastSprintPaceSquared;
}

void Player::WatchOwnDeath() {
    CameraManager& camera = CameraManager::Instance();
    if (Dead) camera.SetMode(camera.CameraModeOnDead);
    if (!inputs.reset) return;
    camera.SetMode(camera.ActivateModeOnStart);
    Resurrect();
}

AttackState Player::AttackIfAsked() {
    const bool isAsked =
        inputManager->GetInput(InputType::Fire, false) && !Dead && animController->CanShootInCurrentState();
    // Called with false as well, so the attack state is brought up to date in steps without a
    // request.
    const AttackState attack = UpdateAttackState(isAsked);
    if (attack.CanAttack) Attack();
    return attack;
}

Player::MoveState Player::WantedStance(const AttackState& attack) const {
    if (inputs.sprint) return MoveState::Sprint;
    // Each shot turns the hero to its target; without this it turns away between two, and can be left lying down.
    if (attack.Aim || game::PlayerController::IsFiring()) return MoveState::Aim;
    return inputs.crouch ? MoveState::Crouch : MoveState::Default;
}

// Effects and camera change only when the stance does, not every step.
void Player::TakeStance(MoveState stance, const AttackState& attack) {
    const MoveState previous = std::exchange(state, stance);
    if (previous == stance) return;
    const Ref<game::PlayerController> hero = _playerController;
    // Without energy a sprint is a plain one, and the camera keeps its set.
    const auto energy = game::EnergyLaser::Instance;
    // A scene without an EnergyLaser counts as having energy, so the sprint there gets its effect
    // and camera set.
    const bool isPlainSprint = stance == MoveState::Sprint && energy && !energy->CheckEnergy();
    if (hero && stance == MoveState::Sprint && !isPlainSprint) hero->EffectSprint(true);
    if (mode && !isPlainSprint) mode->SetCameraConfigMode(CameraSetFor(stance, attack));
    // Ends the effect on leaving any sprint, including a plain one that never began it.
    if (hero && previous == MoveState::Sprint) hero->EffectSprint(false);
}

void Player::MoveBody(const AttackState& attack) {
    const Object& eyes = LookInCameraDirection && cam ? *cam : Self();
    lookPos = Self().Position() + kLookDistance * eyes.Forward();
    // Jump and sprint are held back during a walk to a vehicle.
    Move({
        .camMove = move,
        .inputMove = {inputs.moveInput, 0.f},
        .lookPos = lookPos,
        .crouch = state == MoveState::Crouch,
        .jump = inputs.jump && !MoveToCar,
        .die = Dead,
        .reset = inputs.reset,
        .sprint = inputs.sprint && !MoveToCar,
        .isOnWater = IsOnWater,
        .shootRope = inputs.shootRope,
        .AttackState = attack,
    });
}

}  // namespace KavoGame::Character::CharacterController
