/*
 * Implements what each kind of task does when it starts and how it answers the events that the
 * manager passes on. A task that has met its condition calls Advance; the vehicle point tasks call
 * FallBack when the player is not driving at their start. Places to reach are pooled objects that
 * refer to their task, and the events carry that task back, so that each task can tell its own
 * point or item from another's.
 */
#include "game/world/quests/tasks.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"
#include "game/world/quests/qwest_manager.h"
#include "game/world/quests/volumes.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;
using Character::PlayerInteractionsManager;
using PickUps::QuestPickUp;

namespace {

bool IsPlayerDriving() {
    return PlayerInteractionsManager::Instance()->IsDrivingAVehicle();
}

// ReturnToPool reports whether it took the object; a vehicle that it does not take is destroyed
// instead.
void TakeAway(Object& vehicle) {
    if (!PoolManager::Instance()->ReturnToPool(vehicle)) Destroy(vehicle);
}

}  // namespace

// The count begins anew at each start, so items from an earlier attempt do not carry over.
void CollectItemsTask::TaskStart() {
    BaseTask::TaskStart();
    itemsCollected = 0;
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction npcFaction) {
    if (npcFaction != TargetFaction) return;
    QwestManager& manager = QwestManager::Instance();
    // Finds the template by the type on its prototype. If none has the wanted type, the kill
    // leaves no item.
    const auto kind = std::ranges::find(manager.questPickUps, PickupType,
                                        [](const Template& each) { return each.Prototype().Get<QuestPickUp>()->type; });
    if (kind == manager.questPickUps.end()) return;
    const Ref<QuestPickUp> item = PoolManager::Instance()->GetFromPool<QuestPickUp>(*kind);
    if (!item) return;  // the pool has given all it may: a kill would otherwise stop the game

    PoolManager::Instance()->AddBeforeReturnEvent(item, [item](Object&) { item->DeInit(); });
    item->Self().SetParent(manager.Self());
    // Ties the item to this task, so that picking it up does not count for another task that wants
    // the same type.
    item->RelatedTask = this;
    const Vec2 scatter = Random().InCircle();
    item->Self().SetPosition(position + Vec3{scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y});
}

// The increment stands last in the chain, so only an item of this task and type is counted. With
// three to collect, the third one advances.
void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType pickupType, const BaseTask* relatedTask) {
    if (relatedTask == this && pickupType == PickupType && ++itemsCollected >= InitialCountToCollect) Advance();
}

// Reset here and not in TaskStart, because TaskStart runs once for every lap and has to keep the
// count.
void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    checkedCount = 0;
}

// Each start is one check. With a count of 3, the first two send the quest back to ReturnTask and
// the third advances without starting the task; a count of 1 or less advances at once.
void CounterTask::TaskStart() {
    if (++checkedCount >= TaskChecksCount) return Advance();
    BaseTask::TaskStart();
    CurrentQwest->MoveToTask(ReturnTask);
}

Ref<Object> PointTask::PlacePoint(const Template& volume) {
    const Ref<Object> point = PoolManager::Instance()->GetFromPool(volume);
    // Cuts the references on both sides whichever way the point returns to the pool. The reused
    // object then names no old task, and the task keeps no target that has left the world.
    PoolManager::Instance()->AddBeforeReturnEvent(point, [task = Ref{*this}](Object& returned) {
        returned.Get<TaskPoint>()->Task = nullptr;
        task->Target = task->point = nullptr;
    });
    point->Get<TaskPoint>()->Task = this;
    point->SetParent(QwestManager::Instance().Self());
    this->point = point;
    return Target = point->SetPosition(PointPosition);
}

// The point may be missing, either because none was placed or because it went back earlier; the
// callback from PlacePoint has then cleared it, so it is not returned twice.
void PointTask::Finished() {
    if (point) PoolManager::Instance()->ReturnToPool(point);
    BaseTask::Finished();
}

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<Object> point = PlacePoint(QwestManager::Instance().QwestPointPrefab);
    point->SetLocalScale(Vec3{AdditionalPointRadius + 1.f});
    log::Info("Quest point of scale {} and additional radius {}", point->LocalScale().x, AdditionalPointRadius);
}

void ReachPointTask::PointReachedEvent(Vec3, const BaseTask* task) {
    if (task == this) Advance();  // which takes the point back
}

// None stands for any name, just as Any does for the type in Matches, so a task with both defaults
// accepts every vehicle.
bool WantedVehicle::MatchesName(const Vehicle::DrivableVehicle& vehicle) const {
    return SpecificVehicleName == Vehicle::VehicleList::None || SpecificVehicleName == vehicle.Specific().Name;
}

bool WantedVehicle::Matches(const Vehicle::DrivableVehicle& vehicle) const {
    return MatchesName(vehicle) &&
           (VehicleType == Vehicle::VehicleType::Any || VehicleType == vehicle.GetVehicleType());
}

void StealAVehicleTask::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    if (Matches(vehicle)) Advance();
}

void VehiclePointTask::PlaceVehiclePoint() {
    PlacePoint(QwestManager::Instance().QwestVehiclePointPrefab)->Get<QwestVehiclePoint>()->SetRadius(PointRadius);
}

// Falls back before the base start and before a point is placed, so there is nothing to take back.
void DriveToPointTask::TaskStart() {
    if (!IsPlayerDriving()) return FallBack();
    BaseTask::TaskStart();
    PlaceVehiclePoint();
}

// Returning the point also clears it through the callback, so a later Finished finds nothing to
// return.
void DriveToPointTask::PointReachedByVehicleEvent(Vec3, const BaseTask* task, DrivableVehicle& vehicle) {
    if (task != this || !Matches(vehicle)) return;
    PoolManager::Instance()->ReturnToPool(point);
    Advance();
}

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    if (!IsPlayerDriving()) return FallBack();
    PlaceVehiclePoint();
}

// Arriving only starts a dialog, and by name alone; the type is checked on getting out, which is
// what completes the task.
void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, const BaseTask* task, DrivableVehicle& vehicle) {
    if (task == this && MatchesName(vehicle)) StartDialog(AtPointDialog);
}

// The distance is taken from the vehicle, not the player, and must be below Range: with a range of
// 10, a car left at 9.9 counts and one at exactly 10 falls back. A car that does not match falls
// back too, even at the point.
void LeaveACarAtPointTask::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    if (Distance(vehicle.MainRigidbody().Self().Position(), PointPosition) >= Range || !Matches(vehicle))
        return FallBack();
    TakeAway(vehicle.Self());
    Advance();
}

}  // namespace KavoGame::GlobalComponent::Qwest
