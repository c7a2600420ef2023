/*
 * Dresses the hero at the start, and then runs what needs a tick: the eagle's height, the rhythm
 * of the gun and the published `position`. `OnCreate` must come before other components use
 * `instance`; `OnStart` then picks a character, spawns its model and gives the matching skeleton
 * to the animator. The controls leave their wishes in `_eagleUpDown` and `_isFiring`, which the
 * next frame acts on.
 */
#include "game/mission/hero/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/mission/hero/forms.h"
#include "game/mission/save/game_configration.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEagleFocusHeight = 2.5f;    // metres
constexpr float kSprintEffectLingers = 2.f;  // seconds

}  // namespace

PlayerController::PlayerController() {
    Listen("GroundedSlamSkill", &PlayerController::GroundedSlamSkill);
    Listen("CreateFireball", &PlayerController::CreateFireball);
    Listen("EndEmberjetSkill", &PlayerController::EndEmberjetSkill);
    Listen("Grounded", &PlayerController::Grounded);
    Listen("Dirverdfd", &PlayerController::Dirverdfd);
    Listen("ToogglldlsaON", &PlayerController::ToogglldlsaON);
    Listen("ToogglldlsaOFF", &PlayerController::ToogglldlsaOFF);
}

void PlayerController::OnCreate() {
    if (!instance) instance = *this;
    m_Transform = Self();
}

void PlayerController::OnStart() {
    if (_listPlayer.empty()) return;
    ChooseCharacter();
    PutOnModel();
}

void PlayerController::ChooseCharacter() {
    const int trial = GameConfigration::SkinTry();
    // A trial lasts one start: with skin 1 and trial 3 the hero is 3 now and 1 next time.
    if (trial > 0) GameConfigration::SetSkinTry(0);
    indexCharacter = trial > 0 ? trial : GameConfigration::Skin();
}

void PlayerController::PutOnModel() {
    const auto index = static_cast<std::size_t>(indexCharacter);
    _mainPlayer = Spawn(_listPlayer[index], Self()).Get<PlayerModel>();
    for (std::size_t i = 0; i < _mainPlayer->_listTransform.size(); ++i) {
        // `at` throws if the model lists more places than there are objects. Objects beyond its
        // list stay where they are.
        _listObj.at(i)->SetParent(_mainPlayer->_listTransform[i]);
        _listObj[i]->SetLocalPosition(kZero);
    }
    // The player's own model must be out of the tree before the animator looks for its bones.
    const Ref<Object> replaced = std::exchange(_animatorControl->CharacterModel, _mainPlayer->_model);
    replaced->SetActive(false).SetParent({});
    Destroy(replaced);
    animator->SetSkeleton(_listavatar.at(index));
}

void PlayerController::OnFrame() {
    if (playerEnum == PlayerEnum::Eagle && _eagleUpDown != 0) {
        m_Transform->Move(kUp * static_cast<float>(_eagleUpDown) * time::Delta());
    }
    // Counted from the last shot, so a tap sooner than `_fireTime` after it adds none, and a slow
    // frame still fires just one.
    if (_isFiring && _fireTime < time::Now() - _tempTime) {
        _tempTime = time::Now();
        FireBullet();
    }
    position = m_Transform->Position();
}

void PlayerController::MoveEagleEventDown(int direction) {
    // On the ground -1 is ignored, but 1 still lifts off.
    if (direction > 0 || !_animatorControl->OnGround) _eagleUpDown = direction;
}

Vec3 PlayerController::FollowPosition() const {
    return position - m_Transform->Forward() + kUp * kEagleFocusHeight;
}

void PlayerController::EffectSprint(bool sprinting) {
    if (sprinting) {
        // Without this, the hiding left over from a sprint that ended less than 2 seconds ago
        // would switch the new effect off.
        StopRoutines();
        sprintEffect->SetActive(true);
        speedSprint = speedSprintMul;
    } else {
        speedSprint = speedOrg;
        Run(HideSprintEffect());
    }
}

Routine PlayerController::HideSprintEffect() {
    co_await Seconds(kSprintEffectLingers);
    sprintEffect->SetActive(false);
}

void PlayerController::Dirverdfd() {
    Self().Get<Animator>()->SetBool("DriveCar", true);
}

}  // namespace game
