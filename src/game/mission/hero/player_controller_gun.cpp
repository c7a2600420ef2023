/*
 * Fires by a ray: an `Entity` that it hits is damaged at once, and the particles are played
 * afterwards. The buttons set `_isFiring` and the sound, while `OnFrame` calls `FireBullet` at its
 * own pace. `SetFirePos` must run after each change of form, so that the particles leave from the
 * muzzles in use.
 */
#include "engine/audio/audio.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero/aiming.h"
#include "game/mission/hero/player_controller.h"

namespace game {

using namespace engine;
using KavoGame::Character::CharacterController::TargetManager;

namespace {

constexpr float kGunRange = 400.f;     // metres
constexpr float kBulletsStopAt = 1.f;  // metres before the surface
constexpr int kBulletDamage = 5;

}  // namespace

void PlayerController::OnEventFireDown() {
    _isFiring = true;
    _audioBullet->Play();
}

void PlayerController::OnEvnetFireUp() {
    _isFiring = false;
    _audioBullet->Stop();
}

void PlayerController::FireBullet() {
    Object& hero = Self();
    ray = cameraMain->RayThroughScreen(Vec2{crosshairRec->Position()});
    hit = physics::CastRay(ray, kGunRange, TargetManager::Instance()->ShootingLayerMask);
    if (hit) {
        if (const Ref<Entity> entity = hit->object->Get<Entity>()) entity->Damaged(kBulletDamage, false);
        end = aiming::EndOfShot(hero, laserTransform->Position(), hit->point, kBulletsStopAt);
        // Aims at the hero's own height, so it turns without tilting up or down.
        hero.LookAt(WithY(end, hero.Position().y));
        bulletImpact->Self().SetPositionAndRotation(hit->point, LookRotation(hit->normal));
        bulletImpact->Play();
        for (const Ref<ParticleEmitter> bullet : _particalbullet) bullet->Self().LookAt(end);
    } else {
        const Vec3 view = EulerAngles(cameraMain->Self().Rotation());
        // With nothing hit there is no point to face, so the hero takes the view's y and z angles
        // and keeps its own x.
        hero.SetRotation(Euler(EulerAngles(hero.Rotation()).x, view.y, view.z));
    }
    for (const Ref<ParticleEmitter> bullet : _particalbullet) bullet->Play();
}

void PlayerController::SetFirePos() {
    const bool isRobot = playerEnum == PlayerEnum::Robot;
    const Objects& muzzles = isRobot ? _listObj : playerEnum == PlayerEnum::Eagle ? _firePosEagle : _firePosCar;
    for (std::size_t i = 0; i < _particalbullet.size(); ++i) {
        Object& bullet = _particalbullet[i]->Self();
        // Emitter 2 goes to `_listObj[12]` on the robot, but to entry 2 of the eagle's or the
        // car's list. Too short a list makes `at` throw.
        bullet.SetParent(muzzles.at(isRobot ? kFirstMuzzle + i : i));
        bullet.SetLocalPosition(kZero);
    }
}

}  // namespace game
