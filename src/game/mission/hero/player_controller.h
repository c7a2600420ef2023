#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/physics/queries.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Camera;
class ParticleEmitter;
class Skeleton;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace KavoGame::Character {
class CameraManager;
namespace CharacterController {
class AnimationController;
}
}  // namespace KavoGame::Character

namespace game {

class FireballControll;
class PlayerModel;

/// The hero's form.
enum class PlayerEnum { Robot, Eagle, Car };

/// Only an idle hero's health can change.
enum class PlayerState { Idle, Skill, Transforming, Die };

/// The hero of the missions, on the player's object: its character, its three forms, its gun and its two skills. Each
/// of those concerns has a source file of its own.
class PlayerController final : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// Where the robot's muzzles begin in `_listObj`.
    static constexpr std::size_t kFirstMuzzle = 10;

    static inline engine::Ref<PlayerController> instance;

    /// Robot in a scene without a hero: the camera demos have none, and their third-person camera would fail every
    /// frame.
    static PlayerEnum Form() { return instance ? instance->playerEnum : PlayerEnum::Robot; }
    // Every humanoid's body reads this each step: a scene with humanoids holds a hero.
    static bool IsFiring() { return instance->_isFiring; }

    PlayerController();

    // For the controls

    /// Starts the change into a `PlayerEnum`. Every change begins or ends with the robot; any other is ignored, as are
    /// all once the level is won.
    void Transform(int form);
    void OnEventFireDown();
    void OnEvnetFireUp();
    void ButtonSlamSkill();
    /// Unlike the slam, it may cut a running skill short.
    void FireballSkill();
    /// 1 climbs and -1 sinks.
    void MoveEagleEventDown(int direction);
    void MoveEagleEventUp() { _eagleUpDown = 0; }

    // For other components

    /// Starting a sprint also ends a blast that has not reached all its victims yet.
    void EffectSprint(bool sprinting);
    /// What the camera looks at while the hero is an eagle.
    engine::Vec3 FollowPosition() const;
    /// Squared.
    float GetDistancePlayer(engine::Vec3 point) const { return engine::DistanceSquared(position, point); }
    void ChangeBox(bool shown) { _boxRobot->SetActive(shown); }
    /// Moves the bullet effects to the muzzles of the current form.
    void SetFirePos();
    /// The burst of fireball `id`.
    void CreateExplosion(engine::Vec3 place, int id, bool keepCharge);

    PlayerState playerState = PlayerState::Idle;
    PlayerEnum playerEnum = PlayerEnum::Robot;
    /// As of its last frame.
    engine::Vec3 position;
    /// Scales all root motion.
    float speedSprint = 0.f;
    bool _isFiring = false;
    bool _isWin = false;
    /// Its entry in each list that has one for every character.
    int indexCharacter = 0;
    /// What ends the transformation that is under way.
    engine::Delegate<> _onTransformComplete;
    /// Handed over by the eagle and the car as they appear.
    Objects _firePosEagle;
    Objects _firePosCar;

    // Authored: the character. Without any, the player keeps the model that it has.

    /// Each has a `PlayerModel` on its root.
    std::vector<engine::Template> _listPlayer;
    std::vector<engine::Asset<const engine::Skeleton>> _listavatar;
    /// What the hero carries on its bones, and then its muzzles.
    Objects _listObj;
    engine::Ref<engine::Animator> animator;
    engine::Ref<KavoGame::Character::CharacterController::AnimationController> _animatorControl;

    // Authored: the forms. A car carries the hero, so it must not be a child of it.

    Objects _mainEagle, _mainCar;
    /// Each has a `TransformController`.
    Objects _robotToEagle, _robotToCar, _eagleToRobot, _carToRobot;
    engine::Ref<engine::Object> _boxRobot, _boxEagle, _boxCar;
    engine::Ref<engine::Object> _mainUI, _joyStick, _UIRobot, _UIEagle, _UICar;
    engine::Ref<engine::Object> _btTransformToRobot, _btTransformToEagle, _btTransformToCar;
    engine::Ref<engine::SoundSource> _audioTransformer;
    engine::Asset<engine::SoundClip> _audioCar, _audioRobot, _audioEagle;

    // Authored: the gun

    /// Seconds between shots.
    float _fireTime = 0.f;
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<engine::Object> crosshairRec;
    /// Where the bullets are aimed from.
    engine::Ref<engine::Object> laserTransform;
    std::vector<engine::Ref<engine::ParticleEmitter>> _particalbullet;
    /// Plays where a shot lands, so that the player sees every hit.
    engine::Ref<engine::ParticleEmitter> bulletImpact;
    engine::Ref<engine::SoundSource> _audioBullet;

    // Authored: the skills, the landing and the sprint

    engine::LayerMask layerObjectSlam;
    float radiusSlam = 0.f;
    float radiusGrounded = 0.f;
    float _radiusEmberjetSkill = 0.f;
    engine::Ref<KavoGame::Character::CameraManager> camManager;
    /// Where the camera watches a skill from. Fireballs fly away from it.
    engine::Ref<engine::Object> targetCamSlam;
    /// Seconds of its move there, and back.
    float timeCamSlam = 0.f;
    engine::Ref<engine::Object> groudEffect, sprintEffect, chargeEffect, slamSkillEffect;
    /// By a fireball's `id`: itself, its launch point and its explosion.
    std::vector<engine::Ref<FireballControll>> _fireball;
    Objects _transformFireball, _effFireball;
    float speedSprintMul = 0.f;
    float speedOrg = 0.f;

    /// They also answer to messages of their names.
    void ToogglldlsaON() { Self().SetActive(true); }
    void ToogglldlsaOFF() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ChooseCharacter();
    void PutOnModel();
    engine::Routine HideSprintEffect();
    void Dirverdfd();

    // The gun
    void FireBullet();

    // The forms
    engine::Object& Mine(const Objects& ofEachCharacter) const;
    void BeginTransformation(const engine::Asset<engine::SoundClip>& sound);
    void ShowEffect(const Objects& effects);
    void ShowFormButtons(bool isRobot);
    void CompleteRobotToEagle();
    void CompleteRobotToCar();
    void CompleteEagleToRobot();
    void CompleteCarToRobot();

    // The skills. The first four are animation events.
    void GroundedSlamSkill();
    void CreateFireball(int i);
    void EndEmberjetSkill();
    void Grounded();
    void SlamSkill();
    void BeginSkill(engine::Symbol state, std::string_view clip);
    void MoveCamera(engine::Vec3 place, engine::Quat rotation, engine::Delegate<> onArrival);
    void ReturnCamera();
    void ShowOnTheGround(engine::Object& effect);
    void Blast(engine::Vec3 center, float radius);

    engine::Ref<engine::Object> m_Transform;
    engine::Ref<PlayerModel> _mainPlayer;
    int _eagleUpDown = 0;
    float _tempTime = 0.f;  // of the last shot
    engine::Ray ray;        // through the crosshair at the last shot
    std::optional<engine::physics::Hit> hit;
    engine::Vec3 end;        // where its bolts fly to
    bool isSlaming = false;  // a skill has the camera
    engine::Vec3 cachePos;
    engine::Quat cacheRot = engine::kNoRotation;
};

}  // namespace game
