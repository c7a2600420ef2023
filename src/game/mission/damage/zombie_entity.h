#pragma once

#include "game/mission/damage/entity.h"
#include "game/mission/damage/roles.h"

namespace engine {
class Animator;
}

namespace game {

/// The health of a walker: a zombie, a gunman or a civilian. Its collider, body, animator and mind are on the same
/// object.
class ZombieEntity final : public Entity, public ICrashable {
public:
    void Die() override;
    void UpdateState() override;
    void UpdateStateByTank() override;
    /// Does nothing to the dead.
    void DieByWeb();
    void Crashable(engine::Vec3 velocity, bool notPlayerKill) override;

    /// Shown once it is webbed.
    engine::Ref<engine::Object> web;
    engine::Ref<engine::Animator> animator;
    /// The mind that is told of each blow; a civilian has none.
    engine::Ref<IHuman> iHuman;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void TakeParts();
    void Provoke();
    void DieByCrash(bool notPlayerKill);
    engine::Routine LieDead(float secondsToDrop);
};

}  // namespace game
