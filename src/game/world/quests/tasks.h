#pragma once

#include "game/core/vehicle_type.h"
#include "game/vehicles_traffic/vehicles/vehicle_list.h"
#include "game/world/quests/qwest.h"

namespace KavoGame::GlobalComponent::Qwest {

/// Each death in a faction drops an item, and the player gathers some. Dying loses them.
class CollectItemsTask final : public BaseTask {
public:
    int InitialCountToCollect = 0;
    QwestPickupType PickupType{};
    Faction TargetFaction{};

    void TaskStart() override;
    std::string TaskStatus() const override;
    void NpcKilledEvent(engine::Vec3 position, Faction npcFaction) override;
    void PickedQwestItemEvent(engine::Vec3, QwestPickupType pickupType, const BaseTask* relatedTask) override;
    void PlayerDeadEvent() override { itemsCollected = 0; }

    static void Describe(game::json::Record<CollectItemsTask>& record);

private:
    int itemsCollected = 0;
};

/// The end of a loop: sends the quest back until it has come here often enough.
class CounterTask final : public BaseTask {
public:
    int TaskChecksCount = 0;
    engine::Ref<BaseTask> ReturnTask;

    void Init(Qwest& qwest) override;
    void TaskStart() override;

    static void Describe(game::json::Record<CounterTask>& record);

private:
    int checkedCount = 0;
};

/// A task that has a volume from the pool standing somewhere while it is current. That is its `Target` too.
class PointTask : public BaseTask {
public:
    engine::Vec3 PointPosition{};

    void Finished() override;

protected:
    /// Empty when the pool is used up.
    engine::Ref<engine::Object> PlacePoint(const engine::Template& volume);

    /// The volume that stands while it is current.
    engine::Ref<engine::Object> point;
};

class ReachPointTask final : public PointTask {
public:
    float AdditionalPointRadius = 0.f;

    void TaskStart() override;
    void PointReachedEvent(engine::Vec3, const BaseTask* task) override;

    static void Describe(game::json::Record<ReachPointTask>& record);
};

/// Which vehicles will do.
struct WantedVehicle {
    /// `None` takes any.
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;

    bool MatchesName(const Vehicle::DrivableVehicle& vehicle) const;
    bool Matches(const Vehicle::DrivableVehicle& vehicle) const;
};

class StealAVehicleTask final : public BaseTask, public WantedVehicle {
public:
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;

    static void Describe(game::json::Record<StealAVehicleTask>& record);
};

/// A place to drive to. It falls back when the player starts it on foot, or dies.
class VehiclePointTask : public PointTask, public WantedVehicle {
public:
    float PointRadius = 0.f;

    void PlayerDeadEvent() override { FallBack(); }

protected:
    void PlaceVehiclePoint();
};

class DriveToPointTask final : public VehiclePointTask {
public:
    void TaskStart() override;
    void PointReachedByVehicleEvent(engine::Vec3, const BaseTask* task, DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle&) override { FallBack(); }

    static void Describe(game::json::Record<DriveToPointTask>& record);
};

/// The vehicle is taken away once the player has left it near enough.
class LeaveACarAtPointTask final : public VehiclePointTask {
public:
    float Range = 0.f;
    /// Played on arrival.
    std::string AtPointDialog;

    void TaskStart() override;
    void PointReachedByVehicleEvent(engine::Vec3, const BaseTask* task, DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle& vehicle) override;

    static void Describe(game::json::Record<LeaveACarAtPointTask>& record);
};

}  // namespace KavoGame::GlobalComponent::Qwest
