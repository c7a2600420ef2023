#pragma once

#include "game/world/quests/tasks.h"

// For authors: quests as a tree of objects, which `QwestMaker` turns into a table.
namespace KavoGame::GlobalComponent::Qwest {

/// A task, on a child of a `QwestNode`. Only its two links say what comes before and after it.
class TaskNode : public engine::Component {
public:
    using Tasks = std::vector<engine::Ref<BaseTask>>;
    using Nodes = std::vector<engine::Ref<TaskNode>>;

    std::string TaskText;
    engine::Ref<TaskNode> PrevTask, NextTask;
    float AdditionalTimer = 0.f;
    std::string DialogData;
    /// For authors' eyes in an editor view, which the game has none of.
    bool IsDebug = false;

    virtual BaseTask& ToPo(game::json::Heap& heap) const { return Make<BaseTask>(heap); }
    /// `tasks` were made from `nodes`, in their order. Throws for a link that leads out of them.
    virtual void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const;

protected:
    template <class Task>
    Task& Make(game::json::Heap& heap) const {
        Task& task = heap.Make<Task>();
        task.TaskText = TaskText;
        task.AdditionalTimer = AdditionalTimer;
        task.DialogData = DialogData;
        return task;
    }
    engine::Ref<BaseTask> Resolve(engine::Ref<TaskNode> link, const Tasks& tasks, const Nodes& nodes) const;
};

class CollectItemTaskNode final : public TaskNode {
public:
    int ItemCount = 0;
    enum QwestPickupType QwestPickupType {};
    IEvent::Faction TagetFaction{};

    BaseTask& ToPo(game::json::Heap& heap) const override;
};

class CounterTaskNode final : public TaskNode {
public:
    int Counts = 0;
    engine::Ref<TaskNode> ReturnTask;

    BaseTask& ToPo(game::json::Heap& heap) const override;
    void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const override;
};

/// A task with a place.
class PointTaskNode : public TaskNode {
public:
    /// Its own object, unless it is set.
    engine::Ref<engine::Object> PointPosition;

protected:
    engine::Vec3 Point() const { return (PointPosition ? *PointPosition : Self()).Position(); }
};

class ReachPointTaskNode final : public PointTaskNode {
public:
    float AdditionalPointRadius = 0.f;

    BaseTask& ToPo(game::json::Heap& heap) const override;
};

class StealAVehicleTaskNode final : public TaskNode {
public:
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;

    BaseTask& ToPo(game::json::Heap& heap) const override;
};

class DriveToPointTaskNode : public PointTaskNode {
public:
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    float PointRadius = 2.f;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;

    BaseTask& ToPo(game::json::Heap& heap) const override { return Fill(Make<DriveToPointTask>(heap)); }

protected:
    BaseTask& Fill(VehiclePointTask& task) const;
};

class LeaveACarAtPointTaskNode final : public DriveToPointTaskNode {
public:
    std::string AtPointDialog;
    float LeaveRange = 10.f;

    BaseTask& ToPo(game::json::Heap& heap) const override;
};

/// A quest, named after its object. Its children are its tasks and the quests that it opens.
class QwestNode final : public engine::Component {
public:
    std::string QwestTitle;
    int MoneyReward = 0;
    Shop::WeaponNameList GunReward = Shop::WeaponNameList::None;
    std::vector<FactionRelationReward> RelationRewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0.f;
    /// One of the manager's map marks, if any.
    engine::Ref<engine::Object> MMMark;
    /// Its own object, unless it is set.
    engine::Ref<engine::Object> StartPosition;
    float AdditionalPointRadius = 0.f;
    std::string StartDialog;
    /// For authors' eyes in an editor view, which the game has none of.
    bool IsDebug = false;

    Qwest& ToPo(game::json::Heap& heap) const;
};

/// Below a `QwestManager`. Its first child holds the quests that are open from the start.
class QwestMaker final : public engine::Component {
public:
    /// Throws without the manager or that child.
    QuestTable Rebuild() const;
};

}  // namespace KavoGame::GlobalComponent::Qwest
