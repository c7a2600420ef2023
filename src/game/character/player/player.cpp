/*
 * Sets the player up, looks after its health, money and ammunition, and takes it through hard
 * landings, death and revival. Initialization prepares the stats first, since health is derived
 * from them, and then connects the landing and jump callbacks. A death on foot goes from OnDie to
 * an offer, whose answer reaches OnDieAction; a death in a vehicle skips the offer. Resurrect
 * restores the body, controller and camera together, because the player may have died in a seat,
 * on a wall or with its parts switched off.
 */
#include "game/character/player/player.h"

#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/sensors/character_sensor.h"
#include "game/character/stats/stat_displays.h"
#include "game/core/pool/pool_manager.h"
#include "game/mission/hero/player_controller.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/map/mini_map.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using Effects::EffectManager;
using Stats::StatsList;

constexpr float FallVelocityTreshhold = 9.f;  // m/s; a faster landing costs its speed in health
constexpr float kSettlingTime = 5.f;          // seconds after a scene's load in which landings do not shake the camera

}  // namespace

void Player::OnStart() {
    if (smallDynamicLayerNumber == -1) smallDynamicLayerNumber = layers::Named("SmallDynamic");
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    _playerController = Self().Get<game::PlayerController>();
}

void Player::Initialization() {
    Human::Initialization();
    stats.Init();
    // Reads the full health and its regeneration from the stats, so it must follow their Init.
    SetUpHealth();
    Extras::EntityManager::Instance().RegisterPlayer(*this);

    playerProfile = Self().Get<Shop::PlayerStoreProfile>();
    dontGoThroughThings = Self().Get<game::DontGoThroughThings>();
    if (!rigidbody) rigidbody = Self().Get<Body>();
    if (!collider) collider = Self().Get<Collider>();
    if (!CharacterSensor) CharacterSensor = Self().GetInChildren<Character::CharacterSensor>();
    cam = CameraManager::Instance().EngineCamera->Self();
    inputManager = Input::InputManager::Instance();

    InitWeapon(StartingWeaponName);
    Aim(false);
    // The handler is chosen here once. Changing useSuperheroLandings later does not by itself
    // replace it.
    animController->OnFallImpactCallback = {
        *this, animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact};
    state = MoveState::Default;
    animController->JumpEvent.Add(*this, &Player::ChangeStaminaForJump);
}

void Player::UpdateStats() {
    SetUpHealth();
    stats.UpdateStats();
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

void Player::SetUpHealth() {
    const float fullHealth = stats.GetStat(StatsList::Health);
    Health.Setup(fullHealth, fullHealth);
    Health.RegenPerSecond = stats.GetStat(StatsList::HealthRegeneration);
    Health.regenStore = 0.f;  // or an upgrade would not quicken it until the next scene
}

void Player::ChangeMoney(int count) {
    Stats::CharacterStat& money = stats.money;
    // With 50 in hand, a change of -80 leaves 0, not a debt. The profile stores the amount rounded
    // down to a whole number.
    money.Current = std::max(0.f, money.Current + static_cast<float>(count));
    playerProfile->SetMoney(FloorToInt(money.Current));
    if (money.StatDisplay) money.StatDisplay->SetCurrent(money.Current);
}

void Player::AddHealth(float amount) {
    Health.Change(amount);
    // The hit box used in a vehicle has health of its own, so it receives the same amount as the
    // player.
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health.Change(amount);
}

void Player::AddAmmo(Weapon::RangedWeaponType type) {
    weaponController->AddAmmoByType(type);
}

void Player::AddAmmoForCurrentWeapon() {
    if (const auto gun = CurrentGun()) weaponController->AddAmmoSpecificWeapon(*gun);
}

bool Player::CheckIsPlayerWeapon(Ref<Weapon::Weapon> weapon) const {
    return weaponController->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::LostCurrentWeapon() {
    weaponController->LostCurrentWeapon();
}

void Player::LostHalfOfAllWeapon() {
    weaponController->LostHalfOfAllWeapon();
}

void Player::Drowning(float waterHight, float) {
    if (Dead) return;
    if (PlayerInteractionsManager::IsPlayerInVehicle()) Human::Drowning(WaterHight, 1.f);
    // While that hit box is in use the player is not marked as being in water. On foot, this
    // method only records the water's height and the flag, and does no damage.
    if (InitiatedDriverStatus) return;
    WaterHight = waterHight;
    IsOnWater = true;
}

void Player::OnContactEnter(const Contact& contact) {
    const int layer = contact.other.Self().Layer();
    if (state == MoveState::Aim && layer == smallDynamicLayerNumber) return;
    // With superhero landings, touching a wall layer never reaches the base class's contact
    // handling.
    if (animController->useSuperheroLandings && animController->WallsLayerMask.Contains(layer)) return;
    Human::OnContactEnter(contact);
}

void Player::OnCollisionSpecific(const Contact& contact) {
    // The controller's current state decides whether a collision is judged by the base class at
    // all.
    if (animController->NeedSpeedCheckInCurrentState()) Human::OnCollisionSpecific(contact);
}

void Player::VelocityCheck() {
    if (!animController->useRope) Human::VelocityCheck();
}

void Player::OnFallImpact(float velocity) {
    // The speed itself is the damage: landing at 12 m/s costs 12, while exactly 9 costs nothing.
    // Water spares the player the damage, but the camera still dips.
    if (velocity > FallVelocityTreshhold && !IsOnWater) {
        OnHit(DamageType::Collision, nullptr, velocity, Self().Position(), Self().Up());
        ReplaceOnRagdoll(true, false);
    }
    OnFallImpactSuperhero(velocity);
}

void Player::OnFallImpactSuperhero(float velocity) {
    if (time::SinceSceneLoad() <= kSettlingTime) return;
    auto& dip = EffectManager::Instance()->Create<Effects::Fall>();
    dip.ImpactVelocity = velocity;
    dip.Play();
}

// Both arguments are ignored. The call only ends the sprint shake, so whoever uses the result must
// expect null.
Ref<Object> Player::ReplaceOnRagdoll(bool, bool) {
    EffectManager::Instance()->Create<Effects::SprintShake>().Stop();
    return nullptr;
}

void Player::OnDie() {
    using namespace GlobalComponent::HelpfulAds;
    if (Dead) return;
    if (PlayerInteractionsManager::IsPlayerInVehicle()) return OnDieAction(false);
    // Passing true to OnDieAction calls the death off, and false carries it out.
    HelpfullIntegrationManager::Offer(HelpfullAdsType::Heal, {*this, &Player::OnDieAction});
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // In a vehicle the interactions manager takes over the death, and neither the base class nor
    // the die manager is called from here.
    if (PlayerInteractionsManager::IsPlayerInVehicle()) return PlayerInteractionsManager::Instance()->DieInCar();
    Human::OnDie();
    // Demos and missions have no death sequence, and asking for one would throw.
    if (PlayerDieManager::Exists()) PlayerDieManager::Instance().OnPlayerDie();
}

void Player::OnDieSpecific() {
    // With no ragdoll, the call below just stops the sprint shake. An existing one is wound down
    // only if it carries a RagdollWakeUper.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, IsOnWater);
    } else if (const auto wakeUper = currentRagdoll->GetInChildren<Enemy::RagdollWakeUper>()) {
        wakeUper->DeInitRagdoll(true, false);
    }
}

void Player::Resurrect() {
    Human::Resurrect();
    // This needs currentRagdoll, so it comes before ClearCurrentRagdoll.
    if (currentRagdoll) GlobalComponent::PoolManager::Instance()->ReturnToPool(currentRagdoll);
    MoveToCar = false;
    // Without a parent, the player no longer moves with whatever carried it when it died.
    Self().SetActive(true).SetParent(nullptr);
    collider->SetEnabled(true);
    rigidbody->SetKinematic(false);
    CharacterSensor->Self().SetActive(true);
    SetEnabled(true);
    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    ClearCurrentRagdoll();
    CheckReloadOnWakeUp();

    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    animController->Reset();
    animController->ClimbEnd();
    RestoreCamera();
    // Demos and missions have no map, and asking for it would throw.
    if (MiniMap::MiniMap::Exists()) MiniMap::MiniMap::Instance().SetTarget(Self());
}

void Player::RestoreCamera() {
    CameraManager& camera = CameraManager::Instance();
    camera.SetCameraTarget(Self());
    // The result is dereferenced at once, so ActivateModeOnStart has to name a mode that SetMode
    // can return. The "Default" configuration also replaces "WallClimb" if the player died while
    // climbing.
    Modes::CameraMode& mode = *camera.SetMode(camera.ActivateModeOnStart);
    mode.SetCameraConfigMode("Default");
    mode.Reset();
}

}  // namespace KavoGame::Character::CharacterController
