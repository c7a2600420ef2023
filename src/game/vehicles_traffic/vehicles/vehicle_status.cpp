/*
 * Turns damage to a vehicle into smoke, fire, a wreck and a blast. OnHit passes the damage on to
 * HitEntity, picks a smoke state from the health that is left, and lights the fire at the critical
 * state; the fire then sends its own damage through OnHit every second. OnDie leaves the wreck
 * first, because the blast and the camera make use of it, and gives the vehicle back to the pool
 * last. As the vehicle is pooled, its return clears the burning flag, the camera marks and the
 * damage for the next use.
 */
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/collision/markers.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicle_explosion.h"
#include "game/vehicles_traffic/vehicles/destroyed_car.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using Character::PlayerInteractionsManager;
using Character::CharacterController::FactionsManager;
using Character::CharacterController::Human;
using Character::CharacterController::Player;
using GlobalComponent::PoolManager;

struct SmokeRate {
    float above;  // share of health
    SmokeState state;
};

// The rows must run from the highest threshold down, since the first one below the share wins. The
// comparison is strict: 0.7 gives Low, 0.5 gives Medium and 0.2 gives Critical.
constexpr SmokeRate SmokeRates[] = {
    {0.7f, SmokeState::None},
    {0.5f, SmokeState::Low},
    {0.2f, SmokeState::Medium},
    {0.f, SmokeState::Critical},
};

constexpr float kBurnDamage = 10.f;          // each second
constexpr float DeadVelocity = 250'000.f;    // newtons, and newton metres, for one step
constexpr float CorpseVelocityPower = 10.f;  // newtons, for one step

/// Halves go to the even digit.
float ShareInTenths(float part, float whole) {
    // 65 of 100 is 6.5 tenths and becomes 0.6, while 75 is 7.5 and becomes 0.8. Dividing a whole
    // number by 10 yields the same float as a literal such as 0.7f, so the thresholds compare
    // exactly.
    return static_cast<float>(RoundToInt(10.0 * part / whole)) / 10.f;
}

bool IsPlayer(Ref<HitEntity> entity) {
    return static_cast<bool>(entity.As<Player>());
}

}  // namespace

// The root is looked up at the first enabling and kept, while the return event is registered at
// each one.
void VehicleStatus::OnEnable() {
    if (!rootDrivableVehicle) {
        rootDrivableVehicle = Self().GetInParents<DrivableVehicle>();
        rootObject = rootDrivableVehicle->Self();
    }
    PoolManager::Instance()->AddBeforeReturnEvent(rootDrivableVehicle, {*this, &VehicleStatus::OnVehicleReturned});
}

void VehicleStatus::OnVehicleReturned(Object&) {
    burned = false;
    RemoveCameraIgnoreCollision();
    Initialization();
}

void VehicleStatus::Initialization() {
    // The health comes first, because the smoke state is worked out from it.
    Revive();
    UpdateSmokeState();
}

float VehicleStatus::HealthProcent() const {
    return ShareInTenths(Health.Current, Health.Max);
}

// A hit box made for drivers is preferred to a person inside. The result stays cached if the pool
// accepts the return event, whose handler empties the cache; if not, it is handed out and the
// cache is cleared in the same step.
Ref<HitEntity> VehicleStatus::GetVehicleDriver() {
    if (currentDriver) return currentDriver;
    currentDriver = rootObject->GetInChildren<Enemy::DriverVehicleStatus>();
    if (!currentDriver) currentDriver = rootObject->GetInChildren<Human>();
    // The player is not pooled: cached, he would be charged for wrecking a tank that he had once driven.
    if (PoolManager::Instance()->AddBeforeReturnEvent(currentDriver, {*this, &VehicleStatus::OnDriverReturned}))
        return currentDriver;
    return std::exchange(currentDriver, nullptr);
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    using namespace GlobalComponent::HelpfulAds;
    // The hit may land now or after the player has answered, so the arguments are captured by
    // value: OnHit has returned by then.
    const auto takeHit = [=, this] {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector);
        UpdateSmokeState();
    };
    // Looks ahead before any damage is done: with 40 of 100 left, a hit of 20 would leave 0.2,
    // which is Critical.
    const bool turnsCritical =
        CalculateSmokeState(ShareInTenths(Health.Current - damage, Health.Max)) == SmokeState::Critical;
    if (const auto help = HelpfullIntegrationManager::Instance(); help && turnsCritical && IsDrivenByPlayer()) {
        // Accepting the offer drops this hit. Declining lands it and lights the fire without
        // asking for the smoke state, which stays as it was on a vehicle without a SmokePoint.
        return help->OfferAssistance(HelpfullAdsType::VehicleRepair, {*this, [=, this](bool helpAccepted) {
                                                                          if (helpAccepted) return;
                                                                          takeHit();
                                                                          IgniteCar();
                                                                      }});
    }
    takeHit();
    if (IsPlayer(owner)) WorsenRelations();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
}

bool VehicleStatus::IsDrivenByPlayer() const {
    const Ref<PlayerInteractionsManager> hub = PlayerInteractionsManager::Instance();
    return hub && hub->IsDrivingAVehicle() && hub->LastDrivableVehicle == rootDrivableVehicle;
}

void VehicleStatus::WorsenRelations() {
    // A driver lets the first dent pass.
    if (currentDriver) {
        FactionsManager::Instance().PlayerAttackHuman(*currentDriver);
    } else {
        // Called to fill the cache, so that the player's next hit is charged against this driver.
        GetVehicleDriver();
    }
}

SmokeState VehicleStatus::CalculateSmokeState(float hp) const {
    // No row lies below a share of 0, so the present state stands there. With a maximum of 100,
    // rounding already gives 0 at 5 health.
    const auto rate = std::ranges::find_if(SmokeRates, [hp](const SmokeRate& each) { return each.above < hp; });
    return rate != std::end(SmokeRates) ? rate->state : currentSmokeState;
}

void VehicleStatus::UpdateSmokeState() {
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // Stores the new state and compares the old one, so that hits within one state do not restart
    // the smoke.
    if (std::exchange(currentSmokeState, state) == state) return;

    ReturnSmoke();
    const auto smoke = std::ranges::find(CarSmokes, state, &Smoke::SmokeState);
    // ReturnSmoke has just emptied currentSmoke, so a state without an entry in CarSmokes leaves
    // the vehicle without smoke.
    if (smoke != CarSmokes.end()) currentSmoke = PoolManager::Instance()->GetFromPool(smoke->SmokeParticle);
    if (!currentSmoke) return;
    GlobalComponent::Utils::Mount(*currentSmoke, *SmokePoint);
    currentSmokeParticleSystems = currentSmoke->GetAllInChildren<ParticleEmitter>();
    for (const Ref<ParticleEmitter> emitter : currentSmokeParticleSystems) emitter->Play();
}

void VehicleStatus::ReturnSmoke() {
    PoolManager::Instance()->ReturnToPool(std::exchange(currentSmoke, nullptr));
    for (const Ref<ParticleEmitter> emitter : currentSmokeParticleSystems) emitter->Stop();
    currentSmokeParticleSystems.clear();
}

void VehicleStatus::IgniteCar() {
    // The flag must be set before Burn runs: Burn calls OnHit, which comes back here while the
    // state is critical, and would start another fire each time.
    if (!Self().IsActive() || std::exchange(burned, true)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->DisableEngine();
    Run(Burn());
}

Routine VehicleStatus::Burn() {
    while (true) {
        // The first damage comes at once. If each hit takes its full 10, a vehicle with 25 health
        // is finished by the third, 2 seconds after the fire starts.
        OnHit(DamageType::Instant, nullptr, kBurnDamage, Self().Position(), Self().Up());
        co_await Seconds(1.f);
    }
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    // Without a fire the engine is left as it is. With one, StopRoutines is what ends Burn, whose
    // loop has no exit of its own.
    if (!std::exchange(burned, false)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->EnableEngine();
    StopRoutines();
}

void VehicleStatus::OnDie() {
    HitEntity::OnDie();
    if (!DestroyReplace) return;
    // The driver is looked for now, while the vehicle still has its occupants; DeInitOnExplosion
    // empties it.
    if (IsPlayer(LastHitOwner) && GetVehicleDriver()) FactionsManager::Instance().CommitedACrime();
    const Ref<Object> wreck = LeaveWreck();
    Explode(wreck);
    DeInitOnExplosion(wreck);
}

Ref<Object> VehicleStatus::LeaveWreck() {
    PoolManager& pool = *PoolManager::Instance();
    const Ref<Object> wreck = pool.GetFromPool(DestroyReplace);
    if (!wreck) return nullptr;
    wreck->SetPositionAndRotation(rootObject->Position(), rootObject->Rotation());

    Body& body = *wreck->Get<Body>();
    const auto anyTorque = [] { return Random().Range(-DeadVelocity, DeadVelocity); };
    // The wreck is thrown upwards and also along the last hit, in proportion to its damage.
    body.AddForce(kUp * DeadVelocity + LastHitVector * LastDamage);
    body.AddTorque({anyTorque(), anyTorque(), anyTorque()});
    destroyedObject = wreck;

    // A DestroyedCar sees to its own delayed clean-up; other wrecks are handed to the pool with
    // the same delay.
    if (const Ref<DestroyedCar> car = wreck->Get<DestroyedCar>()) {
        car->Init();
        car->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool.ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void VehicleStatus::Explode(Ref<Object> wreck) {
    const Ref<VehicleExplosion> blast = PoolManager::Instance()->GetFromPool<VehicleExplosion>(Explosion);
    if (!blast) return;
    blast->Self().SetPosition(rootObject->Position());
    blast->Init(std::array<Ref<Object>, 2>{wreck ? *wreck : Self(), Self()}, LastHitOwner);
}

// The order matters: the records, the smoke and the player are taken out while the vehicle still
// holds them, as they would otherwise go into the pool along with it. Destroying the vehicle is
// the fallback when the pool does not take it.
void VehicleStatus::DeInitOnExplosion(Ref<Object> wreck) {
    DrivableVehicle& vehicle = *rootDrivableVehicle;
    vehicle.GetOut();
    vehicle.DeInit();
    PoolManager& pool = *PoolManager::Instance();
    for (const Ref<CarSpecific> record : rootObject->GetAllInChildren<CarSpecific>()) pool.ReturnToPool(record);
    ReturnSmoke();
    KillPlayerInside(wreck);
    if (pool.ReturnToPool(vehicle)) return;
    log::Error("Shouldn't happen: Vehicle Destroy on VehicleStatus");
    Destroy(vehicle.Self());
}

void VehicleStatus::KillPlayerInside(Ref<Object> wreck) {
    const Vec3 right = rootObject->Right();
    const Ref<Player> player = rootObject->GetInChildren<Player>();
    if (!player) return;
    // Detached before dying, so that the player is not a child of the vehicle when it is returned.
    // The move and the push on the bones both go to the vehicle's left.
    player->Self().SetParent(nullptr);
    player->Self().Move(-right);
    player->Die();
    if (const Ref<Object> corpse = player->GetCurrentRagdoll()) {
        for (const Ref<Body> bone : corpse->GetAllInChildren<Body>()) bone->AddForce(-right * CorpseVelocityPower);
    }
    Character::CameraManager& camera = Character::CameraManager::Instance();
    camera.SetMode(camera.CameraModeOnDead);
    camera.SetCameraTarget(wreck ? *wreck : player->Self());
    PlayerInteractionsManager::Instance()->ResetGetInOutButtons();
}

// Each added mark is remembered, so that RemoveCameraIgnoreCollision destroys these and leaves
// other marks on the same objects alone.
void VehicleStatus::SetCameraIgnoreCollision() {
    using Character::CollisionSystem::IgnoreCollision;
    ignoreCollisionsInstance.emplace_back(Self().Add<IgnoreCollision>());
    for (const Ref<Collider> collider : AdditionalColliders)
        ignoreCollisionsInstance.emplace_back(collider->Self().Add<IgnoreCollision>());
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const Ref<Component> mark : ignoreCollisionsInstance) Destroy(mark);
    ignoreCollisionsInstance.clear();
}

}  // namespace KavoGame::Vehicle
