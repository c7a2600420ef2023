#pragma once

#include "engine/scene/template.h"
#include "game/mission/damage/entity.h"
#include "game/mission/damage/roles.h"

namespace engine {
class Animator;
}

namespace game {

class PathMover;

/// What shots, blasts and vehicles do to an enemy of the missions. It sits beside an `EnmyDamage`. The tank takes its
/// health but does not kill it.
class EnemyEntity final : public Entity, public ICrashable {
public:
    void Die() override;
    void UpdateState() override;
    void Crashable(engine::Vec3 velocity, bool isPlayerKill) override;

    engine::Ref<engine::Animator> animator;
    /// Its round, when it keeps one.
    engine::Ref<PathMover> move;

private:
    void OnStart() override;
    engine::Routine LieDead();
};

/// What blows and webs do to the same enemy. One that dies of these stays lying, and drops nothing.
class EnmyDamage final : public engine::Component {
public:
    EnmyDamage() { Listen("disapearWeb", &EnmyDamage::disapearWeb); }

    /// Only the first call counts.
    void Die();
    void WebAttack();
    void disapearWeb();

    /// Shown once it is webbed.
    engine::Ref<engine::Object> webMask;
    /// Made at each blow; it must remove itself.
    engine::Template Blood;
    /// The blows that it can still take.
    int power = 5;
    /// Its death has been dealt with.
    bool _once = false;
    /// Blows no longer count.
    bool dead = false;

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StopActing();
};

}  // namespace game
