#pragma once

#include <string_view>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "game/character/attack_state.h"
#include "game/character/hit_entity.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"

namespace engine {
class Body;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace KavoGame::Weapon {
class RangedWeapon;
class WeaponController;
}  // namespace KavoGame::Weapon

namespace KavoGame::Character::CharacterController {

/// The mind beside a `Human`, which decides what to do about an attacker.
class IAlarmable {
public:
    /// `disturber` has hit this human, or made trouble nearby.
    virtual void OnAlarm(HitEntity& disturber) = 0;

protected:
    ~IAlarmable() = default;
};

/// The entity of every person, the player included. It joins body and weapons, is hurt by collisions and deep water,
/// alarms those around when it is hit, and goes back to the pool when it dies.
class Human : public HitEntity, public GlobalComponent::IInitable {
public:
    /// Metres within which a hit is noticed.
    static constexpr float AlarmShoutRange = 20.f;

    engine::Ref<AnimationController> animController;
    engine::Ref<Weapon::WeaponController> weaponController;
    engine::Ref<engine::SoundSource> AudioSource;
    /// The visible model: the child with an animator of its own.
    engine::Ref<engine::Object> rootModel;

    /// Each list is played in turn.
    std::vector<engine::Asset<engine::SoundClip>> footsteps;
    std::vector<engine::Asset<engine::SoundClip>> SwimSplashes;
    engine::Asset<engine::SoundClip> eagleFlap;

    bool IsOnWater = false;
    /// The height of the surface that was last reported.
    float WaterHight = 0.f;
    /// True only inside the hit of a collision.
    bool IsCollisionDamage = false;

    engine::Template Ragdoll;
    /// Seconds for which its ragdoll lies dead; 0 is for ever.
    float DestroyTime = 0.f;
    /// Authored; what a humanoid drops is chosen by `DropPickup`.
    engine::Template PickupPrefab;
    /// Without one, collisions do not hurt.
    engine::Ref<engine::Object> RagdollWakeUper;
    /// The layer and the velocity that a ragdoll copy gets.
    int LayerNumber = 12;
    engine::Vec3 velocityDamage;

    /// Whether something other than its own controller moves it, as in a cutscene.
    bool Remote() const { return remote; }
    void SetRemote(bool value) { remote = value; }

    // Setting up

    void Initialization() override;
    /// For one that takes over the model and the health of another.
    void InitializationWithoutHPAndAnimator() { ScriptsInitialization(); }
    void ScriptsInitialization();
    void AudioInitialize();
    /// A new life, with nobody waiting for its death.
    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }
    virtual engine::Ref<engine::Body> MainRigidbody();

    // Moving

    void Move(const AnimationController::Input& input) { animController->Move(input); }
    /// Stands it upright, facing the same way.
    void ResetRotation();
    /// One step's worth of the sound of feet, or of strokes in water. A clip lasts two steps of a run.
    void Footsteps();

    // Weapons

    /// What the current weapon allows now, if `attack` is what its carrier wants.
    AttackState UpdateAttackState(bool attack);
    /// At the crosshair, at an entity, and in a direction. The animator performs the attack.
    void Attack();
    void Attack(engine::Ref<HitEntity> entity);
    void Attack(engine::Vec3 direction);
    void Aim(bool status);
    /// Takes up the weapon whose object has that name.
    void InitWeapon(std::string_view name);
    /// Whether it took one up.
    bool ChangeTypeOfWeapon(Weapon::WeaponType weapType);
    /// Empty unless it holds a firearm.
    engine::Ref<Weapon::RangedWeapon> CurrentGun() const;
    /// `Melee` for someone who carries nothing.
    Weapon::WeaponType GetWeaponType() const;
    Weapon::RangedWeaponType GetRangedWeaponType() const;
    /// True for whatever needs none.
    bool CheckWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();

    // Harm

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    void OnHitAlarm(HitEntity& disturber);
    /// The water sensor calls it for as long as the water is deep.
    virtual void Drowning(float waterHight, float drowningDamageCounter);
    void OnDie() override;
    /// Ends it without a hit.
    virtual void OnDieEventCaller() { OnDie(); }
    /// Asks for a knock-down, and returns the ragdoll that stands in. A plain human stays on its feet.
    virtual engine::Ref<engine::Object> ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);

    // The model

    void SetRootModel(engine::Ref<engine::Object> newRootModel) { rootModel = newRootModel; }
    engine::Ref<engine::Object> GetCurrentRagdoll() const { return currentRagdoll; }
    void SetCurrentRagdoll(engine::Object& ragdoll) { currentRagdoll = ragdoll; }
    void ClearCurrentRagdoll() { currentRagdoll = nullptr; }
    static engine::Ref<engine::Object> GetHipsTransform(const engine::Object& model);
    engine::Ref<engine::Object> GetHips() const { return GetHipsTransform(*rootModel); }
    engine::Ref<engine::Object> GetRagdollHips() const;
    engine::Ref<engine::Object> GetMetarig() const;
    /// Gives `ragdoll` the pose of the model, bone for bone by name.
    void CopyTransformRecurse(const engine::Object& mainModelTransform, engine::Object& ragdoll) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnContactEnter(const engine::Contact& contact) override;

    /// Money, and then what the player needs most: health, or else the ammunition of the gun in hand.
    virtual void DropPickup();
    /// What becomes of the body.
    virtual void OnDieSpecific();
    /// After a collision that hurt.
    virtual void OnCollisionSpecific(const engine::Contact& contact);
    /// Once a second: knocks it down if it is being swept along.
    virtual void VelocityCheck();

    engine::Ref<engine::Object> currentRagdoll;

private:
    float ImpactOf(const engine::Contact& contact);

    // Looked up by the first humanoid that is created.
    static inline int chatacterLayerNumber = -1;
    static inline int bigDynamicLayerNumber = -1;

    bool remote = false;
    engine::Ref<engine::Body> mainRigidbody;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, 1.f};
    float timeToClipEnd = 0.f;
    std::size_t footstepIndex = 0;
    std::size_t SplashIndex = 0;
    engine::Vec3 lastPosition;                             // at the last speed check
    float checkSpeedTimer = 0.f;                           // seconds until speed checks count
    engine::Ref<AnimationController> animationController;  // what the footsteps keep pace with
};

}  // namespace KavoGame::Character::CharacterController
