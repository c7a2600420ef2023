/*
 * Takes a ragdoll from its fall until the humanoid is back or a corpse is left. Init hands the
 * bones to the simulation and has RagdollStatus watch for rest. CurrentState goes from Ragdolled
 * to BlendToAnim in StartGettingUp and to Animated in FinishBlend, whose delayed routine ends in
 * DeInitRagdoll; KnockDown leads back from Animated. OnLateFrame blends the stored lying pose into
 * the animator's. RagdollDrowning sits on the hips and floats a drowned body by itself.
 */
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/player/player.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"

namespace KavoGame::Enemy {
namespace {

using namespace engine;
using namespace Character::CharacterController;
using GlobalComponent::PoolManager;

constexpr float kGroundProbeStart = 0.2f;  // metres above the root
constexpr float kNoGround = -1000.f;       // the height of a root with nothing below it
constexpr Symbol kFromBack = "GetUpFromBack";
constexpr Symbol kFromChest = "GetUpFromChest";

// Floating
constexpr float kBuoyancy = 200.f;     // newtons for each metre of depth
constexpr float Yofset = 3.f;          // metres of depth that are added
constexpr float ClampVelocity = 0.5f;  // m/s

Vec3 Between(const Animator& animator, Symbol oneBone, Symbol otherBone) {
    return (animator.Bone(oneBone)->Position() + animator.Bone(otherBone)->Position()) / 2.f;
}

void GiveControlBack(Human& player) {
    auto& camera = Character::CameraManager::Instance();
    camera.SetMode(camera.ActivateModeOnStart);
    camera.SetCameraTarget(player.Self());
    camera.GetCameraMode()->SetCameraConfigMode("Default");
    player.Self().SetRotation(kNoRotation);
    player.SetEnabled(true);
}

}  // namespace

void RagdollWakeUper::OnCreate() {
    BigDynamicLayerNumber = layers::Named("BigDynamic");
}

void RagdollWakeUper::Init(Object& rootObject, float currentHp, Faction newFaction) {
    rootTransform = Self().Parent();
    anim = rootTransform->Get<Animator>();
    anim->SetMachine(WakeUpAnimController->Machine());
    anim->Rebind();
    SetLimp(true);
    mainObject = rootObject;
    mainHuman = rootObject.Get<Human>();
    ragDollDestroyTime = mainHuman->DestroyTime;
    CurrentState = RagdollState::Ragdolled;
    rdStatus = Self().Get<RagdollStatus>();
    rdStatus->Init(currentHp, *rootTransform, newFaction);
    rdStatus->CheckWakeUpAbility();
    knockdownTime = time::Now();
    if (!IsPlayer()) mainHuman->GetRagdollHips()->GetInChildren<Character::CharacterWaterSensor>()->Init(*rdStatus);

    bodyParts.clear();
    rootTransform->VisitTree(Search::InactiveToo, [&](Object& part) { bodyParts.push_back({part}); });
}

bool RagdollWakeUper::IsPlayer() const {
    return static_cast<bool>(mainHuman.As<Player>());
}

// Neither request changes the state during the blend: waking needs Ragdolled, and knocking down
// needs Animated.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (wakeUp) anim->Rebind();
    if (wakeUp && CurrentState == RagdollState::Ragdolled) StartGettingUp();
    if (!wakeUp && CurrentState == RagdollState::Animated) KnockDown();
}

// The animator and the simulation must not both drive the bones: limp means animator off and
// bodies free, otherwise animator on and bodies kinematic.
void RagdollWakeUper::SetLimp(bool limp) {
    anim->SetEnabled(!limp);
    for (const Ref<Body> bone : rootTransform->GetAllInChildren<Body>()) bone->SetKinematic(!limp);
}

void RagdollWakeUper::KnockDown() {
    // Cancels the pending ReplaceOnNpcWithDelay, which would otherwise bring the humanoid back
    // while the body lies limp again.
    StopRoutines();
    rdStatus->CheckWakeUpAbility();
    SetLimp(true);
    CurrentState = RagdollState::Ragdolled;
}

void RagdollWakeUper::TryWakeup() {
    // The time runs from Init or from the last start of getting up. It is not renewed here, so
    // past the limit each call pushes and hurts again.
    if (!IsPlayer() || time::Now() <= knockdownTime + static_cast<float>(ForceWakeupTime)) return;
    const Vec3 here = Self().Position();
    const auto radius = static_cast<float>(PushRigidbodiesRadius);
    for (const Ref<Collider> heavy : physics::CollidersInSphere(here, radius, LayerMask::Of({BigDynamicLayerNumber}))) {
        if (const Ref<Body> body = heavy->AttachedBody())
            body->AddExplosionForce(static_cast<float>(PushForce), here, radius);
    }
    rdStatus->OnHit(DamageType::Instant, nullptr, static_cast<float>(PeriodicDamage), here, kZero);
}

void RagdollWakeUper::OnHealthChange(float amount) {
    IsPlayer() ? mainHuman->Health.Change(-amount) : SetRagdollWakeUpStatus(false);
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!mainHuman || IsPlayer()) return;
    SetRagdollWakeUpStatus(false);
    Object& hips = *mainHuman->GetRagdollHips();
    if (!hips.Get<RagdollDrowning>()) hips.Add<RagdollDrowning>();
    hips.Get<RagdollDrowning>()->Init(hips, waterDepth);
}

// Getting up

void RagdollWakeUper::StartGettingUp() {
    rdEndTime = time::Now();
    SetLimp(false);
    CurrentState = RagdollState::BlendToAnim;
    // World poses, taken while the bones still lie as they fell; BlendBones starts from them.
    for (BodyPart& part : bodyParts) {
        part.StoredPosition = part.Transform->Position();
        part.StoredRotation = part.Transform->Rotation();
    }
    rdFeetPosition = Between(*anim, "leftToes", "rightToes");
    rdHeadPosition = anim->Bone("head")->Position();
    rdHipPosition = anim->Bone("hips")->Position();

    const bool liesOnItsBack = anim->Bone("hips")->Forward().y > 0.f;
    currentReplaceTime = liesOnItsBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    anim->SetBool(liesOnItsBack ? kFromBack : kFromChest, true);
    knockdownTime = time::Now();
}

void RagdollWakeUper::OnLateFrame() {
    if (CurrentState != RagdollState::BlendToAnim) return;
    // Negative for the first 0.05 s, when the clamp holds the share at 1. With a BlendTime of 0.5,
    // 0.3 s after the start gives 0.25 and a share of 0.5; from 0.55 s on the share is 0 and the
    // blend ends.
    const float blending = time::Now() - rdEndTime - getUpTransTime;
    if (blending <= 0.f) PlaceRootUnderBody();
    const float ragdollShare = Clamp01(1.f - blending / BlendTime);
    BlendBones(ragdollShare);
    if (ragdollShare == 0.f) FinishBlend();
}

void RagdollWakeUper::PlaceRootUnderBody() {
    Object& root = *rootTransform;
    // Shifts the root by the gap between the animated hips and where the hips lay, so that the
    // clip starts over the body. Hips that lay at x = 4 and are animated at x = 1 move the root by
    // 3.
    const Vec3 place = root.Position() + rdHipPosition - anim->Bone("hips")->Position();
    root.SetPosition(WithY(place, GroundHeightAt(place)));

    const Vec3 lying = Flat(rdHeadPosition - rdFeetPosition);
    const Vec3 animated = Flat(anim->Bone("head")->Position() - Between(*anim, "leftFoot", "rightFoot"));
    // Turns the clip's line from feet to head onto the one along which the body lay.
    root.Turn(AroundAxis(kUp, SignedAngle(animated, lying, kUp)));
}

float RagdollWakeUper::GroundHeightAt(Vec3 position) const {
    const Ray downwards{position + kUp * kGroundProbeStart, kDown};
    float height = kNoGround;
    for (const physics::Hit& hit : physics::CastRayThrough(downwards, kInfinity, RayLayerMask)) {
        // The ray can also meet the ragdoll's own bones, which are no ground. The highest of the
        // other hits wins.
        if (!hit.object->IsInside(*rootTransform)) height = std::max(height, hit.point.y);
    }
    return height;
}

void RagdollWakeUper::BlendBones(float ragdollShare) {
    const Ref<Object> hips = anim->Bone("hips");
    for (const auto& [bone, storedPosition, storedRotation] : bodyParts) {
        // PlaceRootUnderBody has already placed the root; blending it back to its stored pose
        // would undo that.
        if (bone == rootTransform) continue;
        // Only the hips blend their position; the other bones follow their parents and need just
        // the rotation.
        if (bone == hips) bone->SetPosition(Lerp(bone->Position(), storedPosition, ragdollShare));
        bone->SetRotation(Slerp(bone->Rotation(), storedRotation, ragdollShare));
    }
}

void RagdollWakeUper::FinishBlend() {
    rootTransform->SetRotation(Euler(0.f, EulerAngles(rootTransform->Rotation()).y, 0.f));
    anim->SetBool(kFromBack, false);
    anim->SetBool(kFromChest, false);
    CurrentState = RagdollState::Animated;
    // The clip's full length is waited from here, not from its start: with a length of 3 s and a
    // BlendTime of 0.5 the humanoid returns about 3.55 s after getting up began.
    Run(ReplaceOnNpcWithDelay(currentReplaceTime));
}

Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float time) {
    co_await Seconds(time);
    // The second argument has no effect here, as only LeaveCorpse reads it.
    DeInitRagdoll(false, true);
}

// The end

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent) {
    // mainObject is cleared at the end, which makes a second call do nothing until the next Init.
    if (!mainObject) return;
    const Ref<Human> human = mainHuman;

    // The dead are placed by the hips, since limp bones move away from the root; the living use
    // the root, which getting up has put under the body.
    const Ref<Object> hips = anim->Bone("hips") ? anim->Bone("hips") : human->GetRagdollHips();
    if (const Ref<Object> anchor = mainObjectDead ? hips : rootTransform) {
        human->Self().SetPositionAndRotation(anchor->Position(), rootTransform->Rotation());
        anim->SetMachine(nullptr);
        SetLimp(true);
        rdStatus->DeInit();
        mainObjectDead ? LeaveCorpse(*human, callOnDieEvent) : BringBack(*human);
    } else {
        PoolManager::Instance()->ReturnToPool(human);
    }
    mainObject = nullptr;
    PoolManager::Instance()->ReturnToPool(*this);
}

void RagdollWakeUper::LeaveCorpse(Human& human, bool callOnDieEvent) {
    if (callOnDieEvent) human.OnDieEventCaller();
    // With a time of zero or less the corpse is not scheduled to go back to the pool.
    if (ragDollDestroyTime > 0.f) PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
}

void RagdollWakeUper::BringBack(Human& human) {
    human.Health.Set(rdStatus->Health.Current);
    human.ClearCurrentRagdoll();
    if (human.As<Player>()) GiveControlBack(human);
    human.CheckReloadOnWakeUp();
    human.Self().SetActive(true);
    PoolManager::Instance()->ReturnToPool(rootTransform);
}

void RagdollDrowning::Init(Object& hipsBone, float hight) {
    waterHight = hight;
    hips = hipsBone.Get<Body>();
    hips->SetVelocity(kZero);
    // Ends the loop of an earlier Init; two at once would push the hips twice a step.
    StopRoutines();
    Run(Float());
}

Routine RagdollDrowning::Float() {
    while (true) {
        co_await NextStep();
        const Vec3 position = hips->Self().Position();
        const Vec3 velocity = hips->Velocity();
        // At the surface this is 200 * 3 = 600 N, and one metre below it 800 N; it reaches zero 3
        // m above the water and pulls down beyond that.
        hips->AddForce(kUp * kBuoyancy * (waterHight - position.y + Yofset));
        hips->SetVelocity(WithY(glm::clamp(velocity, -ClampVelocity, ClampVelocity), velocity.y));
        hips->SetAngularVelocity(Flat(hips->AngularVelocity()));
        // Closes a fraction of the gap to the surface each step: 2 percent with steps of 0.02 s.
        hips->Self().SetPosition(Lerp(position, WithY(position, waterHight), time::Step()));
    }
}

}  // namespace KavoGame::Enemy
