#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// Turns the punch, kick and web buttons into attacks of the hero's animator, and lets enemies' limbs hurt the hero.
/// It deals no damage itself: an enemy that a limb's collider touches takes its own.
class PlayerAttack final : public engine::Component {
public:
    // The values of the animator's "AttackCode". Punches are 1 and up.
    static constexpr int kNoAttack = 0;
    static constexpr int kPunchCount = 4;
    static constexpr int kKick = 5;
    static constexpr int kWebThrow = 99;

    PlayerAttack();

    /// Triggers tagged "PCL", which are off between attacks.
    engine::Ref<engine::Collider> R_Hand, L_Hand, R_Foot, L_Foot;
    /// The web shot, and where it starts.
    engine::Template webMask;
    engine::Ref<engine::Object> webPosition;
    /// The child that the hero carries, hidden until it is rescued.
    engine::Ref<engine::Object> Child;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Attack();
    void ChainOrEnd();

    // Animation events
    void ThrowWeb();
    void Rescue();
    void ActiveHands() { ArmHands(true); }
    void DisActiveHands() { ArmHands(false); }
    void ActiveFoots() { ArmFeet(true); }
    void DisActiveFoot() { ArmFeet(false); }

    void ArmHands(bool armed);
    void ArmFeet(bool armed);

    engine::Ref<engine::Animator> anim;
};

/// On a limb's collider: shows and sounds a blow that lands on something which can be hurt.
class LimbImpact final : public engine::Component {
public:
    /// Switched on anew, at the limb, for each blow.
    engine::Ref<engine::Object> effect;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
