#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"
#include "game/mission/damage/roles.h"
#include "game/mission/enemies/patroller.h"

namespace engine {
class Animator;
class Body;
class NavigationAgent;
}  // namespace engine

namespace game {

/// A soldier that patrols, closes in on a target and fires projectiles at it. It moves by a navigation agent or,
/// without one, by a character capsule. Its animator has the int "State", the trigger "Shoot" and the float
/// "MoveVelocity".
class EnemyAdvanced final : public Patroller, public IFighter {
public:
    void Die() override;
    void shootTarget(engine::Vec3 position, engine::Vec3 direction);

    /// That of its own object unless set.
    engine::Ref<engine::Animator> animator;

    std::vector<engine::Symbol> TargetTag{engine::Symbol{"Player"}};
    /// Whether it finds and chases a target at any distance.
    bool Rush = false;
    /// Metres within which it notices a target, walks up to it, and fires.
    float DetectDistance = 30.f;
    float MoveToDistance = 20.f;
    float AttackDistance = 10.f;

    /// These three may be empty.
    engine::Ref<engine::Object> MuzzlePoint;
    engine::Template Projectile;
    engine::Template ShootFX;
    engine::Asset<engine::SoundClip> SoundShoot;
    /// The least seconds between two shots, and the chance of one in each frame after that.
    float ShootDelay = 0.5f;
    float ShootRate = 1.f;
    float ShootForce = 3000.f;  // N s
    float ShootSpread = 10.f;   // centimetres at the target

private:
    void OnStart() override;
    void OnFrame() override;

    void Patrol();
    void LookForTarget();
    void Engage();
    void Shoot();
    void HeadForTargetPosition();
    void Halt();
    void Move();

    engine::Ref<engine::NavigationAgent> NavAgent;
    engine::Ref<engine::SoundSource> Audio;

    engine::Ref<engine::Object> Target;
    float shoottemp = 0.f;  // the time of the last shot
    engine::Vec3 movePosition;
};

/// A projectile that looks a little ahead whenever it has moved, and hurts the hero if it is there. Nothing stops it.
class EnemyBullet final : public engine::Component {
public:
    /// Either may be empty.
    engine::Template GroundHitFX;
    engine::Template BodyHitFX;
    /// Metres; the look ahead is fixed.
    float Raysize = 3.f;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Body> rigidBody;
    engine::Vec3 positionTmp;  // where it set out
    std::optional<engine::Vec3> lookedFrom;
};

}  // namespace game
