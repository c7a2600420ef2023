/*
 * Turns collisions and deep water into damage, and plays footsteps, raises alarms and winds up a
 * life. Both kinds of damage go through `OnHit`, which lets `HitEntity` do the harm and then
 * alarms this human and its neighbours if somebody is to blame. Death drops pick-ups, asks for a
 * ragdoll and hands the body back to the pool; objects are reused, so `Init` has to reset health,
 * the dead flag and the listeners. `Initialization` must have run before `Footsteps`, which uses
 * the components found there.
 */
#include "game/character/human.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"
#include "game/world/pick_ups/pick_up_manager.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;

constexpr float OnCollisionKnockingTreshold = 10.f;  // m/s, and as much damage
constexpr float OnBigDynamicCollisionForceCounter = 3.f;
constexpr float OnBackCollisionRelativeForceCouter = 2.f;
constexpr float kFromBehind = 0.2f;       // the cosine between the facing and the blow
constexpr float MinVelocityToFall = 8.f;  // m/s
constexpr float CheckSpeedTime = 2.f;     // seconds after being switched on, so that being placed is no speed
constexpr float MinPlayerHealthToHealthPack = 50.f;
constexpr float DeductedHpForDrowning = 12.f;

// The pace of footsteps is 2 at a run.
constexpr double kCreepingPace = 0.6;
constexpr float lowInputMultiplier = 4.f;
constexpr double kSilentPace = 0.1;

// The driver takes the blame for what his vehicle hits. Anything that is not a vehicle gives null,
// and then `OnHit` raises no alarm.
Ref<HitEntity> FindCollisionDriver(const Contact& contact) {
    const Ref<Vehicle::VehicleStatus> vehicle = contact.other.Self().Get<Vehicle::VehicleStatus>();
    return vehicle ? vehicle->GetVehicleDriver() : nullptr;
}

}  // namespace

void Human::OnCreate() {
    lastPosition = Self().Position();
    if (chatacterLayerNumber == -1) chatacterLayerNumber = layers::Named("Character");
    if (bigDynamicLayerNumber == -1) bigDynamicLayerNumber = layers::Named("BigDynamic");
}

void Human::Initialization() {
    HitEntity::Initialization();
    // `AnimationController::SetUpAnimator` destroys the model's own animator, by which the model
    // is recognised here, so this search has to come first. If several children have one, the last
    // found is kept.
    for (const Ref<Animator> animator : Self().GetAllInChildren<Animator>()) {
        if (&animator->Self() != &Self()) rootModel = animator->Self();
    }
    animationController = Self().Get<AnimationController>();
    ScriptsInitialization();
    AudioInitialize();
}

void Human::ScriptsInitialization() {
    animController = Self().Get<AnimationController>();
    weaponController = Self().Get<Weapon::WeaponController>();
}

void Human::AudioInitialize() {
    AudioSource = Self().Get<SoundSource>();
    if (!AudioSource) AudioSource = Self().Add<SoundSource>(SoundSettings{.reach = Reach::Point});
}

void Human::Init() {
    Health.Setup();
    Dead = false;
    // Listeners from the previous life would otherwise be told of this death too.
    DiedEvent.Clear();
    Extras::EntityManager::Instance().Register(*this);
}

// Looked up on first use and kept. While there is no body the result is empty and the next call
// looks again.
Ref<Body> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Self().Get<Body>();
    return mainRigidbody;
}

void Human::OnEnable() {
    // Without this, the first check after leaving the pool would measure the way from the old
    // place to the new one as speed.
    lastPosition = Self().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void Human::ResetRotation() {
    Self().SetRotation(Euler(0.f, EulerAngles(Self().Rotation()).y, 0.f));
}

// Counts a clip's length down at the pace of the movement and plays the next sound at zero. At a
// full run the pace is 2, so a clip of 0.8 s gives a step every 0.4 s. Swimmers get this far as
// well, since `GroundCheck` counts them as on the ground.
void Human::Footsteps() {
    if (!animController->OnGround) return;
    float pace = 2.f * std::max(std::abs(animationController->GetForwardAmount()),
                                std::abs(animationController->GetStrafeAmount()));
    // Slow movement is stretched out further: an amount of 0.25 gives a pace of 0.5, which becomes
    // 0.125 and is still heard, while 0.15 gives 0.3, then 0.075, and is silent.
    if (double{pace} <= kCreepingPace) pace /= lowInputMultiplier;
    if (double{pace} <= kSilentPace) return;

    if (!AudioSource->IsPlaying()) {
        AudioSource->SetClip(footsteps.at(footstepIndex));
        timeToClipEnd = AudioSource->Clip()->Length();
        AudioSource->Play();
        return;
    }
    timeToClipEnd -= pace * time::Delta();
    if (timeToClipEnd > 0.f) return;
    // Both lists move on with each step, whichever is heard, and each wraps at its own length, so
    // they may differ in size.
    if (++footstepIndex >= footsteps.size()) footstepIndex = 0;
    if (++SplashIndex >= SwimSplashes.size()) SplashIndex = 0;
    timeToClipEnd = AudioSource->Clip()->Length();
    AudioSource->PlayOnce(IsOnWater ? SwimSplashes.at(SplashIndex) : footsteps.at(footstepIndex));
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    const Vec3 scene = Self().Position();  // a killing hit sends the body to the pool, and the alarm would sound there
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector);
    // Drowning, and collisions without a driver, name no owner: they hurt, but there is nobody to
    // be alarmed about.
    if (!owner) return;
    OnHitAlarm(*owner);
    Extras::EntityManager::Instance().OverallAlarm(*owner, scene, AlarmShoutRange);
}

void Human::OnHitAlarm(HitEntity& disturber) {
    if (const Ref<IAlarmable> mind = Self().Get<IAlarmable>()) mind->OnAlarm(disturber);
}

void Human::Drowning(float waterHight, float drowningDamageCounter) {
    // Set before the hit, because a killing one reaches `OnDieSpecific`, which passes this flag on
    // to the ragdoll. A counter of 0.5 costs 6 points of health.
    IsOnWater = true;
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, kZero, kZero);
    WaterHight = waterHight;
}

void Human::OnContactEnter(const Contact& contact) {
    // In water, collisions are ignored altogether, so they neither hurt nor knock down.
    if (!RagdollWakeUper || IsOnWater) return;
    const float impact = ImpactOf(contact);
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;

    IsCollisionDamage = true;
    OnHit(DamageType::Collision, FindCollisionDriver(contact), impact, contact.Point(), Normalized(contact.Normal()));
    IsCollisionDamage = false;
    // Comes after the damage, so that `OnCollisionSpecific` can tell from `Dead` whether there is
    // still someone to knock down.
    OnCollisionSpecific(contact);
}

// The factors multiply. At 4 m/s a plain contact stays below the threshold of 10; from a big
// dynamic object it counts as 12, and if the direction test holds as well, as 24. The player is
// spared the factor of 3, so the same contact gives 8 and does nothing.
float Human::ImpactOf(const Contact& contact) {
    float impact = contact.ImpactSpeed();
    if (contact.other.Self().Layer() == bigDynamicLayerNumber && !As<Player>())
        impact *= OnBigDynamicCollisionForceCounter;
    if (Dot(Self().Forward(), Normalized(contact.relativeVelocity)) > kFromBehind)
        impact *= OnBackCollisionRelativeForceCouter;
    return impact;
}

void Human::OnCollisionSpecific(const Contact&) {
    if (!Dead) ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck() {
    const float elapsed = slowUpdateProc.DeltaTime();
    // Only the distance over the ground counts, so a straight fall is not taken for being swept
    // along. Covering 9 m in a second is above the limit of 8 and knocks down.
    const float speed = Length(Flat(Self().Position() - lastPosition)) / elapsed;
    lastPosition = Self().Position();
    // The position above is brought up to date even while the timer runs, so the first check that
    // counts measures one interval and not the whole wait.
    if (checkSpeedTimer > 0.f) {
        checkSpeedTimer -= elapsed;
    } else if (speed > MinVelocityToFall) {
        ReplaceOnRagdoll(true, false);
    }
}

Ref<Object> Human::ReplaceOnRagdoll(bool, bool) {
    return nullptr;
}

void Human::OnDie() {
    HitEntity::OnDie();
    // A body that is already in the pool drops nothing and is not returned a second time.
    if (IsInPool()) return;
    DropPickup();
    OnDieSpecific();
}

void Human::DropPickup() {
    using PickUps::PickUpManager;
    PickUpManager& pickUps = PickUpManager::Instance();
    const Vec3 inFront = Self().Position() + Self().Forward();
    // Money lies a metre behind and the other pick-up a metre in front, so that the two do not
    // overlap.
    pickUps.GenerateMoneyOnPoint(Self().Position() - Self().Forward());
    // Health comes before ammunition: at exactly 50 the player gets a health pack even from a
    // gunman. At 51 a gunman leaves bullets for his own gun, and anyone else only money.
    if (PlayerInteractionsManager::ScenePlayer()->Health.Current <= MinPlayerHealthToHealthPack) {
        pickUps.GenerateHealthPackOnPoint(inFront, PickUpManager::HealthPackType::Random);
    } else if (GetWeaponType() == Weapon::WeaponType::Ranged) {
        pickUps.GenerateBulletsOnPoint(inFront, weaponController->CurrentWeapon()->WeaponNameInList);
    }
}

void Human::OnDieSpecific() {
    // Someone killed while knocked down already has a ragdoll, and a second would leave two
    // bodies. The new one may not wake up.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsOnWater);
    PoolManager::Instance()->ReturnToPool(*this);
}

Ref<Object> Human::GetHipsTransform(const Object& model) {
    return model.FindChild("metarig/hips");
}

Ref<Object> Human::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

// Needs `rootModel` to be set, by `Initialization` or `SetRootModel`.
Ref<Object> Human::GetMetarig() const {
    return rootModel->FindChild("metarig");
}

void Human::CopyTransformRecurse(const Object& mainModelTransform, Object& ragdoll) const {
    // The parent is placed before its limbs, because moving it afterwards would carry them out of
    // the pose they were given.
    ragdoll.SetPositionAndRotation(mainModelTransform.Position(), mainModelTransform.Rotation())
        .SetLocalScale(mainModelTransform.LocalScale())
        .SetLayer(LayerNumber);
    if (const Ref<Body> body = ragdoll.Get<Body>()) body->SetVelocity(velocityDamage);

    // It is the ragdoll's children that are walked, so extra bones of the model are passed over. A
    // limb with no namesake in the model keeps its own pose, layer and velocity, and so does
    // everything below it.
    for (int i = 0; i < ragdoll.ChildCount(); ++i) {
        Object& limb = ragdoll.Child(i);
        if (const Ref<Object> bone = mainModelTransform.FindChild(limb.Name())) CopyTransformRecurse(*bone, limb);
    }
}

}  // namespace KavoGame::Character::CharacterController
