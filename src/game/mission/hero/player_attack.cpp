/*
 * Reads the buttons each frame, arms the matching limbs and writes "AttackCode" for the animator,
 * whose events in turn arm or disarm limbs and throw the web. The tag "RTA" marks the moment to
 * chain or end: a held punch or kick goes on, otherwise the limbs are disarmed and the code is
 * cleared. Blows against the hero arrive apart from this, as contacts or triggers, and go to the
 * status bar. `LimbImpact` shares no state with the attack.
 */
#include "game/mission/hero/player_attack.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/camera_input/controls/controls.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero/aiming.h"
#include "game/mission/hero/energy.h"
#include "game/mission/hero/ray_shoot.h"
#include "game/mission/hero_contact.h"
#include "game/mission/hud/status_bar.h"

namespace game {

using namespace engine;
namespace Controls = KavoGame::GlobalComponent::Controls;

namespace {

constexpr float kEnemyBlow = -0.02f;  // of full health

void TakeBlowFrom(const Collider& other) {
    if (other.Self().Tag() == kEnemyLimbTag) StatusBar::instance->UpdateHealth(kEnemyBlow, false);
}

}  // namespace

PlayerAttack::PlayerAttack() {
    Listen("ThrowWeb", &PlayerAttack::ThrowWeb);
    Listen("Rescue", &PlayerAttack::Rescue);
    Listen("ActiveHands", &PlayerAttack::ActiveHands);
    Listen("DisActiveHands", &PlayerAttack::DisActiveHands);
    Listen("ActiveFoots", &PlayerAttack::ActiveFoots);
    Listen("DisActiveFoot", &PlayerAttack::DisActiveFoot);
}

void PlayerAttack::OnCreate() {
    anim = Self().Get<Animator>();
}

void PlayerAttack::OnFrame() {
    const bool ready = anim->Current().tag == Symbol{"RTA"};
    if (!ready) anim->SetBool("BackToAttack", false);
    Attack();
    if (ready) ChainOrEnd();
}

void PlayerAttack::Attack() {
    // Read as held, unlike the other two, so a new punch is drawn in every frame until release.
    if (Controls::GetButton("Punch")) {
        ArmHands(true);
        anim->SetInt("AttackCode", Random().Range(1, kPunchCount + 1));
    } else if (Controls::GetButtonDown("Kick")) {
        ArmFeet(true);
        anim->SetInt("AttackCode", kKick);
        aiming::FaceTheView(Self());
    } else if (Controls::GetButtonDown("ThrowWeb")) {
        // Root motion stays off until `ChainOrEnd` turns it on again in an "RTA" state.
        anim->SetAppliesRootMotion(false);
        anim->SetInt("AttackCode", kWebThrow);
        aiming::FaceTheView(Self());
    }
}

void PlayerAttack::ChainOrEnd() {
    anim->SetAppliesRootMotion(true);
    // Returning here leaves the limbs armed and the code as `Attack` has just set it, which is why
    // `Attack` runs first.
    if (Controls::GetButton("Punch") || Controls::GetButton("Kick")) return anim->SetBool("BackToAttack", true);
    ArmHands(false);
    ArmFeet(false);
    anim->SetInt("AttackCode", kNoAttack);
}

void PlayerAttack::ArmHands(bool armed) {
    R_Hand->SetEnabled(armed);
    L_Hand->SetEnabled(armed);
}

void PlayerAttack::ArmFeet(bool armed) {
    R_Foot->SetEnabled(armed);
    L_Foot->SetEnabled(armed);
}

void PlayerAttack::ThrowWeb() {
    // Without the energy, neither the hit nor the web happens.
    if (!EnergySprint::Instance->CheckEnergy(false)) return;
    RayShoot::instance->GetHit(true);
    Spawn(webMask, webPosition->Position(), Self().Rotation());
}

void PlayerAttack::Rescue() {
    log::Info("Rescue");
    Child->SetActive(true);
}

void PlayerAttack::OnContactEnter(const Contact& contact) {
    TakeBlowFrom(contact.other);
}

void PlayerAttack::OnTriggerEnter(Collider& other) {
    TakeBlowFrom(other);
}

void LimbImpact::OnTriggerEnter(Collider& other) {
    if (!other.Self().Get<Entity>()) return;
    // Points from the struck object to the limb, levelled so that a high kick does not tilt the
    // effect.
    const Quat outwards = LookRotation(Flat(Self().Position() - other.Self().Position()));
    effect->SetActive(false).SetPositionAndRotation(Self().Position(), outwards).SetActive(true);
}

}  // namespace game
