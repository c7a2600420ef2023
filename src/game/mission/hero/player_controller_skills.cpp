/*
 * Carries out the hero's slam and fireball skills and the blast of a landing. Both skills start in
 * BeginSkill, which saves the camera's pose, switches off camManager and sets isSlaming.
 * ReturnCamera flies back to that pose and undoes the rest on arrival, so it must come after
 * BeginSkill. GroundedSlamSkill, CreateExplosion and Grounded do their damage through Blast, which
 * gathers colliders at once and leaves the hits to a routine that runs over the following frames.
 */
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/storage/store.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero/camera_effects.h"
#include "game/mission/hero/fireball_controll.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "game/mission/spawning/kavo_sound_manager.h"

namespace game {

using namespace engine;
using KavoGame::Character::CharacterController::TargetManager;

namespace {

constexpr int kBlastDamage = 1000;
constexpr float kGroundEffectSeconds = 2.5f;

/// One collider a frame, so that a crowd does not die in a single one.
Routine EntiyDamagedBySlamSkill(physics::Colliders colliders) {
    for (const Ref<Collider> collider : colliders) {
        // One that was destroyed since the blast is passed over in its turn.
        if (const Ref<Entity> entity = collider ? collider->Self().Get<Entity>() : nullptr) {
            // An object with three colliders in the list is hit three times, a frame apart or
            // more, unless it is destroyed in between.
            entity->Damaged(kBlastDamage, false);
        }
        co_await NextFrame();
    }
}

}  // namespace

void PlayerController::ButtonSlamSkill() {
    // isSlaming is tested when the delegate runs, not at the press, so a skill begun in the
    // meantime still blocks the slam.
    const Delegate<> slam{*this, [this] {
                              if (!isSlaming) SlamSkill();
                          }};
    if (store::Int("first_time_slam") != 0) return AdsManager::instance->ShowInterstitial(slam, "video_slam_skill");
    slam();
}

void PlayerController::SlamSkill() {
    BeginSkill("Slam", "Start Slam");
}

void PlayerController::GroundedSlamSkill() {
    // The player is idle at once, but isSlaming stays true until ReturnCamera's flight, which
    // starts from this callback, has arrived.
    CameraShake::instance->Shake("Slam Skill", {*this, &PlayerController::ReturnCamera});
    playerState = PlayerState::Idle;
    chargeEffect->SetActive(false);
    kavoSoundManager::instance->PlayClip("Slamming");
    ShowOnTheGround(*slamSkillEffect);
    Blast(position, radiusSlam);
}

void PlayerController::FireballSkill() {
    if (const Ref<Object> target = TargetManager::Instance()->AutoAimTarget) Self().LookAt(target->Position());
    BeginSkill("EmberjetSkill", {});
}

void PlayerController::CreateFireball(int i) {
    const auto index = static_cast<std::size_t>(i);
    const Vec3 launchPoint = _transformFireball.at(index)->Position();
    // The second argument runs from the camera to the launch point and keeps its length: a camera
    // at (0, 2, -4) and a launch point at (0, 2, 1) give (0, 0, 5).
    _fireball.at(index)->Launch(launchPoint, launchPoint - cameraMain->Self().Position());
}

void PlayerController::CreateExplosion(Vec3 place, int id, bool keepCharge) {
    if (!keepCharge) chargeEffect->SetActive(false);
    kavoSoundManager::instance->PlayClip("Slamming");
    // It is still on from the last volley, and plays only as it is switched on.
    _effFireball.at(static_cast<std::size_t>(id))->SetActive(false).SetPosition(place).SetActive(true);
    Blast(place, _radiusEmberjetSkill);
}

void PlayerController::EndEmberjetSkill() {
    playerState = PlayerState::Idle;
    ReturnCamera();
}

void PlayerController::Grounded() {
    camManager->SetEnabled(false);
    // No pose is saved here, so the callback only switches the manager back on; ReturnCamera would
    // fly to the pose of an earlier skill.
    CameraShake::instance->Shake("Grounded", {*this, [this] { camManager->SetEnabled(true); }});
    groudEffect->SetActive(false).SetPosition(position).SetActive(true);
    _btTransformToCar->SetActive(true);
    _btTransformToEagle->SetActive(true);
    kavoPoolManager::Instance()->DestroyObject(*groudEffect, kGroundEffectSeconds);
    Blast(position, radiusGrounded);
}

void PlayerController::BeginSkill(Symbol state, std::string_view clip) {
    playerState = PlayerState::Skill;
    animator->Play(state);
    chargeEffect->SetActive(true);
    if (!clip.empty()) kavoSoundManager::instance->PlayClip(clip);

    camManager->SetEnabled(false);
    isSlaming = true;
    // Read before MoveCamera starts, because this pose is where ReturnCamera goes back to.
    cachePos = cameraMain->Self().Position();
    cacheRot = cameraMain->Self().Rotation();
    MoveCamera(targetCamSlam->Position(), targetCamSlam->Rotation(), {});
}

void PlayerController::ReturnCamera() {
    MoveCamera(cachePos, cacheRot, {*this, [this] {
                                        camManager->SetEnabled(true);
                                        isSlaming = false;
                                    }});
}

void PlayerController::MoveCamera(Vec3 place, Quat rotation, Delegate<> onArrival) {
    Object& camera = cameraMain->Self();
    tween::Rotate(camera, rotation, {.seconds = timeCamSlam, .ease = Ease::InQuad});
    // Both tweens share their length and easing, so the callback on this one stands for the end of
    // both.
    tween::Move(camera, place, {.seconds = timeCamSlam, .ease = Ease::InQuad, .onDone = std::move(onArrival)});
}

void PlayerController::ShowOnTheGround(Object& effect) {
    effect.SetActive(false).SetPosition(position).SetActive(true);
    kavoPoolManager::Instance()->DestroyObject(effect, kGroundEffectSeconds);
}

void PlayerController::Blast(Vec3 center, float radius) {
    physics::Colliders reached = physics::CollidersInSphere(center, radius, layerObjectSlam);
    // The routine takes the list by value and so keeps it between frames, after Blast has
    // returned.
    if (!reached.empty()) Run(EntiyDamagedBySlamSkill(std::move(reached)));
}

}  // namespace game
