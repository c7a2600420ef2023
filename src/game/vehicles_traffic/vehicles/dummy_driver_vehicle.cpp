#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/people/npc.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/vehicles_traffic/police/autopilot.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using namespace Character::CharacterController;
using GlobalComponent::PoolManager;
using GlobalComponent::Utils::Mount;

constexpr float kFloatingDepth = 1.6f;  // metres from the surface down to a swimmer's feet

/// A frozen NPC only plays its animation, wherever it is put.
void Freeze(Human& human, bool frozen) {
    human.Self().Get<NPC>()->Activate(!frozen);
    human.Self().Get<CapsuleCollider>()->SetTrigger(frozen);
    human.MainRigidbody()->SetKinematic(frozen);
}

void PutAt(Human& human, const Object& point) {
    human.Self().SetPositionAndRotation(point.Position(), point.Rotation());
}

void KnockDown(Human& human, bool canWakeUp, bool isOnWater, Vec3 push) {
    if (const Ref<Object> ragdoll = human.ReplaceOnRagdoll(canWakeUp, isOnWater))
        Human::GetHipsTransform(*ragdoll)->Get<Body>()->AddForce(push * DummyDriverVehicle::DropForce);
}

}  // namespace

void DummyDriverVehicle::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel) return;
    PoolManager& pool = *PoolManager::Instance();
    driverOnVehicle = true;
    initDriver = pool.GetFromPool(DriverModel);
    initDriver->SetParent(Self());
    if (!DriverVehicleStatus) TakeHitBox();
    DriverVehicleStatus->Init(Self());
    vehicle.SetDummyDriver(*this);
    pool.AddBeforeReturnEvent(*this, {*this, &DummyDriverVehicle::OnReturned});
    DriverDead = false;
    localDrivableVehicle = vehicle;
    driverIdeal = vehicle.Specific().Skeleton;
    CopyTransformRecurse(*driverIdeal, *initDriver);
}

void DummyDriverVehicle::TakeHitBox() {
    PoolManager& pool = *PoolManager::Instance();
    DriverVehicleStatus = pool.GetFromPool<Enemy::DriverVehicleStatus>(DriverVehStatusPrefab);
    driverStatus = DriverVehicleStatus->Self();
    Mount(*driverStatus, *Human::GetHipsTransform(*initDriver));
    pool.AddBeforeReturnEvent(DriverVehicleStatus, {*this, &DummyDriverVehicle::OnHitBoxReturned});
}

void DummyDriverVehicle::CopyTransformRecurse(const Object& idealModelTransform, Object& newModel) {
    GlobalComponent::Utils::CopyTransforms(idealModelTransform, newModel);
}

void DummyDriverVehicle::DeInitDriver() {
    if (!initDriver) return;
    PoolManager::Instance()->ReturnToPool(std::exchange(initDriver, nullptr));
    initedHuman = nullptr;
    driverIdeal = nullptr;
}

void DummyDriverVehicle::DeInitTrafficDriver() {
    localDrivableVehicle->DismissTrafficDriver();
}

void DummyDriverVehicle::OnReturned(Object&) {
    // Taken back in the middle of its exit, with its car, the NPC would stay frozen on that car in the pool for good.
    if (isNpcFrozen) PoolManager::Instance()->ReturnToPool(initedHuman);
    PoolManager::Instance()->ReturnToPool(DriverVehicleStatus);
    DummyExitEvent.Clear();  // else a siren that heard of no exit would be switched off by the next driver's
}

void DummyDriverVehicle::OnNpcReturned(Object& npc) {
    if (!initedHuman || &initedHuman->Self() != &npc) return;
    if (std::exchange(isNpcFrozen, false)) Freeze(*initedHuman, false);
    initedHuman = nullptr;
}

void DummyDriverVehicle::DriverDie() {
    CopyTransformRecurse(*localDrivableVehicle->Specific().SkeletonDead, *initDriver);
    DriverDead = true;
    DeInitTrafficDriver();
    if (const Ref<Autopilot> autopilot = localDrivableVehicle->Self().GetInChildren<Autopilot>()) {
        autopilot->DropedCopKillEvent();
        autopilot->DropPassangers();
    }
    localDrivableVehicle->StopVehicle();
}

Ref<Human> DummyDriverVehicle::TakeNpc() const {
    const Ref<Human> human = PoolManager::Instance()->GetFromPool<Human>(DriverNPC);
    if (human && DriverVehicleStatus) human->Health.Set(DriverVehicleStatus->Health.Current);
    return human;
}

void DummyDriverVehicle::AlarmAround(HitEntity& disturber) const {
    Character::Extras::EntityManager::Instance().OverallAlarm(disturber, Self().Position(), GetOutAlarmRange);
    if (disturber.Faction == Faction::Player) FactionsManager::Instance().CommitedACrime();
}

void DummyDriverVehicle::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (!initDriver || !std::exchange(driverOnVehicle, false)) return;
    initedHuman = TakeNpc();
    // With every NPC of the pool in use the driver just goes: else the player's carjacking would stop the game.
    if (!initedHuman) return Leave();
    PoolManager::Instance()->AddBeforeReturnEvent(initedHuman, {*this, &DummyDriverVehicle::OnNpcReturned});

    NPC& mind = *initedHuman->Self().Get<NPC>();
    if (disturber) {
        initedHuman->OnHitAlarm(*disturber);
        mind.NpcActionType = ActionType::Agressive;
        AlarmAround(*disturber);
    }
    mind.IsAggessive = true;
    Freeze(*initedHuman, true);
    isNpcFrozen = true;
    initedHuman->Self().SetParent(Self().Parent());
    Run(GetOut(force, isReplaceOnRagdoll));
}

Routine DummyDriverVehicle::GetOut(bool force, bool isReplaceOnRagdoll) {
    initedHuman->animController->StartInCar(localDrivableVehicle->GetVehicleType(), force, DriverDead);
    initedHuman->weaponController->HideWeapon();
    co_await NextFrame();  // for the animator to take the seated pose
    if (initedHuman) StepOut(force);
    // Both go now, and are forgotten: else the model, handed to another car, would carry this hit box along, and be
    // taken from that car when this driver is done.
    PoolManager::Instance()->ReturnToPool(DriverVehicleStatus);
    PoolManager::Instance()->ReturnToPool(std::exchange(initDriver, nullptr));

    const float dragTime = localDrivableVehicle->Specific().forceGetOutAnimationLength;
    co_await Seconds(DriverDead ? CorpseFallAnimationLength : force ? dragTime : getOutAnimationLength);
    if (initedHuman) ReleaseNpc(isReplaceOnRagdoll);  // unless it has been killed on the way
    DummyExitEvent();
    DummyExitEvent.Clear();
    Leave();
}

void DummyDriverVehicle::StepOut(bool force) {
    using enum VehiclePointsContainer::Entry;
    PutAt(*initedHuman, localDrivableVehicle->VehiclePoints.At(force ? DraggedDriver : DriverDead ? Corpse : Door));
}

void DummyDriverVehicle::ReleaseNpc(bool isReplaceOnRagdoll) {
    Human& human = *initedHuman;
    human.weaponController->ShowWeapon();
    if (DriverDead) {
        human.ReplaceOnRagdoll(false, false);
        // Nothing lies down in its place: kept, the dead driver would stand by the car and ride along with it.
        PoolManager::Instance()->ReturnToPool(human);
        return;
    }
    Freeze(human, false);
    isNpcFrozen = false;
    human.Self().SetParent(nullptr);
    if (isReplaceOnRagdoll) KnockDown(human, true, false, -Self().Forward());
}

void DummyDriverVehicle::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                                     float waterHight) {
    if (!initDriver || !std::exchange(driverOnVehicle, false)) return;
    // With every NPC of the pool in use the rider just goes: else a knock off the bike would stop the game.
    if (const Ref<Human> human = TakeNpc()) {
        if (disturber) {
            human->OnHitAlarm(*disturber);
            AlarmAround(*disturber);
        }
        CopyTransformRecurse(*localDrivableVehicle->Specific().Skeleton, *human->rootModel);
        human->Self().SetPositionAndRotation(initDriver->Position(), initDriver->Rotation());
        human->rootModel->SetLocalPosition(kZero);
        human->WaterHight = waterHight - kFloatingDepth;
        KnockDown(*human, canWakeUp, isOnWater, direction);
    }
    Leave();
}

void DummyDriverVehicle::Leave() {
    localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    PoolManager::Instance()->ReturnToPool(*this);
}

}  // namespace KavoGame::Vehicle
