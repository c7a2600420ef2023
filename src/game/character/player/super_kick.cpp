/*
 * Lets the player kick whatever stands in a trigger volume, and sends it flying according to its
 * kind. The trigger callbacks hold on to one target, while OnStep renews the ground contact, the
 * distance and the cool-down. OnFrame combines these with stamina to show the button and to accept
 * a press. The hit itself comes later, from a delayed call to Kick, so the target can be lost in
 * between and is checked again there.
 */
#include "game/character/player/super_kick.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/camera_input/controls/controls.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"
#include "game/vehicles_traffic/vehicles/drivable_bike.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace KavoGame::Character {
namespace {

using namespace engine;
using namespace CharacterController;

constexpr float kCoolDown = 3.f;  // seconds
constexpr float GroundCheckRayDistance = 1.f;
constexpr float kGroundRayStart = 0.1f;  // metres above the feet
// Newtons for each kilogram, during one step.
constexpr float MultiplierForHorizontalForce = 700.f;
constexpr float MultiplierForVerticalForce = 250.f;
constexpr float kDamageToPerson = 100.f;
constexpr float kDamageToRagdoll = 1000.f;

}  // namespace

void SuperKick::OnStart() {
    animationController = Self().GetInParents<AnimationController>();
    player = PlayerInteractionsManager::ScenePlayer();
}

// The flag holds the first target until it leaves or gets too far away, and other objects in the
// volume are ignored meanwhile.
void SuperKick::OnTriggerStay(Collider& other) {
    if (isAbleToKick) return;
    lastTarget = other.Self();
    hitPosition = other.Self().Position();
    isAbleToKick = true;
}

// The target itself is not forgotten here, so a kick already under way can still land on it.
void SuperKick::OnTriggerExit(Collider& other) {
    if (lastTarget == Ref{other.Self()}) isAbleToKick = false;
}

void SuperKick::OnStep() {
    GroundCheck();
    DistanceCheck();
    kickTimer -= time::Delta();
}

void SuperKick::GroundCheck() {
    const Object& body = MainRigidbody->Self();
    // The ray starts 0.1 above the feet so that it does not begin inside the floor. With its
    // length of 1 it reaches 0.9 below them.
    const Ray downwards{body.Position() + body.Up() * kGroundRayStart, kDown};
    isGrounded = physics::CastRay(downwards, GroundCheckRayDistance, GroundLayerMask).has_value();
}

void SuperKick::DistanceCheck() {
    if (!lastTarget) return;
    distance = Distance(lastTarget->Position(), player->Self().Position());
    isEnoughClose = distance <= MaxKickDistance;
    if (isEnoughClose) return;
    // Clearing both lets the next object in the volume become the target, even if no exit was
    // reported. A kick in progress then hits nothing.
    lastTarget = nullptr;
    isAbleToKick = false;
}

bool SuperKick::IsPossible() const {
    return isAbleToKick && isGrounded && isEnoughStamina && isEnoughClose && !player->MoveToCar &&
           player->IsRunning() && kickTimer < 0.f;
}

// Stamina is measured last, so the button and the press go by the value of the previous frame, and
// no kick is possible in the first one.
void SuperKick::OnFrame() {
    EnableButton();
    KickProcessing();
    StaminaProcessing(false);
}

void SuperKick::EnableButton() {
    SuperKickButton->SetActive(IsPossible());
}

void SuperKick::KickProcessing() {
    // Hiding the button does not silence the input, so the conditions are tested again.
    if (!GlobalComponent::Controls::GetButtonDown(SuperKickAxisName) || !IsPossible()) return;
    // Counted from the press: with the default offset of 0.5 s, 2.5 s remain when the kick lands.
    kickTimer = kCoolDown;
    *isInKickState = true;
    StartAnim();
    CallAfter("Kick", TimeOffsetForAnimation, [this] { Kick(); });
    // Paid at the press, whether or not the kick finds its target later.
    StaminaProcessing(true);
}

void SuperKick::StaminaProcessing(bool spendStamina) {
    Stats::CharacterStat& stamina = player->stats.stamina;
    // With a cost of 50, a stock of exactly 50 is enough. The flag is set before the payment, and
    // the second call in OnFrame corrects it in the same frame.
    isEnoughStamina = stamina.Current >= static_cast<float>(staminaForKick);
    if (isEnoughStamina && spendStamina) stamina.SetAmount(-static_cast<float>(staminaForKick));
}

void SuperKick::StartAnim() {
    animationController->MainAnimator->SetTrigger("DoAbility");
}

void SuperKick::Kick() {
    // A kick that pushes nothing, as at a ragdoll's limb, would otherwise bar every vehicle until the next push.
    *isInKickState = false;
    if (!lastTarget) return;

    Object& target = *lastTarget;
    // Read again, since the target may have moved after entering the volume.
    hitPosition = target.Position();
    // The order matters: a person may also carry a Body and would otherwise be pushed as a loose
    // object. A Body on the target itself is tried before one on its parents.
    if (target.Get<Enemy::DummyNPC>() || target.Get<Human>()) {
        KickPerson(target);
    } else if (const Ref<Body> own = target.Get<Body>()) {
        if (const Ref<Enemy::RagdollDamageReciever> bone = target.Get<Enemy::RagdollDamageReciever>()) {
            KickRagdoll(*bone);
        } else {
            KickLooseBody(*own);
        }
    } else if (const Ref<Body> whole = target.GetInParents<Body>()) {
        if (const auto vehicle = whole->Self().Get<Vehicle::DrivableVehicle>()) {
            vehicle->Unsettle(*player);
            currentMultipler = vehicle.As<Vehicle::DrivableMotorcycle>() ? multipliers.motorcycle : multipliers.car;
        }
        Push(*whole, currentMultipler);
    } else if (const auto prop = target.Get<GlobalComponent::PseudoDynamicObject>()) {
        // A prop has no Body to push until it is replaced by its dynamic form.
        Push(prop->ReplaceOnDynamic(), multipliers.PDO);
    }
}

void SuperKick::KickPerson(Object& person) {
    currentMultipler = multipliers.human;
    Ref<Human> victim = person.Get<Human>();
    // A pedestrian is first turned into a full character, and that character takes the hit in its
    // place.
    if (const Ref<Enemy::DummyNPC> pedestrian = person.Get<Enemy::DummyNPC>()) {
        pedestrian->InitSmartNpc(true, player, true);
        if (const Ref<Object> npc = pedestrian->GetSmartNpcInstant()) victim = npc->Get<Human>();
    }
    const Ref<Object> ragdoll = victim->ReplaceOnRagdoll(false, false);
    victim->OnHit(DamageType::MeleeHit, player, kDamageToPerson, hitPosition, player->Self().Forward());
    if (ragdoll) Push(*ragdoll->GetInChildren<Body>(), currentMultipler);
}

void SuperKick::KickRagdoll(Enemy::RagdollDamageReciever& bone) {
    bone.KnockDown();
    bone.OnHit(DamageType::MeleeHit, player, kDamageToRagdoll, hitPosition, player->Self().Forward());
}

void SuperKick::KickLooseBody(Body& body) {
    // Climbs from the struck part towards the root, looking for hips with a Body, so a limb passes
    // the kick to the middle of the ragdoll. If there are none, the struck body is pushed itself.
    for (Ref<Object> part = body.Self(); part; part = part->Parent()) {
        if (part->Name() == "hips" && part->Get<Body>()) return Push(*part->Get<Body>(), multipliers.ragdoll);
    }
    Push(body, multipliers.ragdoll);
}

// Scaling by mass gives light and heavy bodies the same change of speed. A body of 10 kg with a
// multiplier of 5 gets 35,000 N along a level forward direction and, with the foot upright, 12,500
// N upwards.
void SuperKick::Push(Body& r, float multiplier) {
    const Object& foot = Self();
    const Vec3 perKilogram =
        WithY(foot.Forward() * MultiplierForHorizontalForce, foot.Up().y * MultiplierForVerticalForce);
    r.AddForceAt(perKilogram * r.Mass() * multiplier, foot.Position() + kUp);
    // Not scaled by mass, so the spin is stronger on light bodies.
    r.AddTorque(-foot.Up());
}

}  // namespace KavoGame::Character
