/*
 * Maps quests, their rewards and their tasks to JSON, and loads and saves the whole table. The
 * Describe functions pair each key with a member. Read builds the graph of quests and tasks
 * through them, then removes what cannot be played; Write puts the remaining quests out again. The
 * keys are the stored format: one renamed here no longer matches the tables already written.
 */
#include <algorithm>

#include "game/core/json/describe.h"
#include "game/core/json/document.h"
#include "game/core/json/torvel_serializier.h"
#include "game/world/quests/tasks.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;
using game::json::Record;

void FactionRelationReward::Describe(Record<FactionRelationReward>& record) {
    record.Field("Faction", &FactionRelationReward::Faction)
        .Field("ChangeRelationValue", &FactionRelationReward::ChangeRelationValue);
}

// Two members have no entry, as they belong to the running game: MarkForMiniMap, and currentTask,
// which Init sets. ParentQwest and QwestTree can point at each other, so the quests form a graph
// with cycles and not a plain tree.
void Qwest::Describe(Record<Qwest>& record) {
    record.Field("Name", &Qwest::Name)
        .Field("QwestTitle", &Qwest::QwestTitle)
        .Field("MoneyReward", &Qwest::MoneyReward)
        .Field("GunReward", &Qwest::GunReward)
        .Field("RelationRewards", &Qwest::RelationRewards)
        .Field("ShowQwestCompletePanel", &Qwest::ShowQwestCompletePanel)
        .Field("TimerValue", &Qwest::TimerValue)
        .Field("MMMarkId", &Qwest::MMMarkId)
        .Field("TasksList", &Qwest::TasksList)
        .Field("ParentQwest", &Qwest::ParentQwest)
        .Field("QwestTree", &Qwest::QwestTree)
        .Field("StartPosition", &Qwest::StartPosition)
        .Field("AdditionalStartPointRadius", &Qwest::AdditionalStartPointRadius)
        .Field("StartDialog", &Qwest::StartDialog);
}

// NextTask and PrevTask refer to other tasks, whose concrete type may be any of the kinds listed
// at the end. The kinds add their own fields and take over these through Extends.
void BaseTask::Describe(Record<BaseTask>& record) {
    record.Field("TaskText", &BaseTask::TaskText)
        .Field("NextTask", &BaseTask::NextTask)
        .Field("PrevTask", &BaseTask::PrevTask)
        .Field("AdditionalTimer", &BaseTask::AdditionalTimer)
        .Field("DialogData", &BaseTask::DialogData)
        .Kinds<CollectItemsTask, CounterTask, DriveToPointTask, LeaveACarAtPointTask, ReachPointTask,
               StealAVehicleTask>();
}

void CollectItemsTask::Describe(Record<CollectItemsTask>& record) {
    record.Field("InitialCountToCollect", &CollectItemsTask::InitialCountToCollect)
        .Field("PickupType", &CollectItemsTask::PickupType)
        .Field("TargetFaction", &CollectItemsTask::TargetFaction)
        .Extends<BaseTask>();
}

// ReturnTask is a further link between tasks, besides the two that BaseTask describes.
void CounterTask::Describe(Record<CounterTask>& record) {
    record.Field("TaskChecksCount", &CounterTask::TaskChecksCount)
        .Field("ReturnTask", &CounterTask::ReturnTask)
        .Extends<BaseTask>();
}

void DriveToPointTask::Describe(Record<DriveToPointTask>& record) {
    record.Field("PointPosition", std::mem_fn(&DriveToPointTask::PointPosition))
        .Field("SpecificVehicleName", std::mem_fn(&DriveToPointTask::SpecificVehicleName))
        .Field("PointRadius", std::mem_fn(&DriveToPointTask::PointRadius))
        .Field("VehicleType", std::mem_fn(&DriveToPointTask::VehicleType))
        .Extends<BaseTask>();
}

// Range and PointRadius are separate values under separate keys, and AtPointDialog comes on top of
// the DialogData that BaseTask describes.
void LeaveACarAtPointTask::Describe(Record<LeaveACarAtPointTask>& record) {
    record.Field("PointPosition", std::mem_fn(&LeaveACarAtPointTask::PointPosition))
        .Field("SpecificVehicleName", std::mem_fn(&LeaveACarAtPointTask::SpecificVehicleName))
        .Field("VehicleType", std::mem_fn(&LeaveACarAtPointTask::VehicleType))
        .Field("Range", &LeaveACarAtPointTask::Range)
        .Field("PointRadius", std::mem_fn(&LeaveACarAtPointTask::PointRadius))
        .Field("AtPointDialog", &LeaveACarAtPointTask::AtPointDialog)
        .Extends<BaseTask>();
}

void ReachPointTask::Describe(Record<ReachPointTask>& record) {
    record.Field("PointPosition", std::mem_fn(&ReachPointTask::PointPosition))
        .Field("AdditionalPointRadius", &ReachPointTask::AdditionalPointRadius)
        .Extends<BaseTask>();
}

void StealAVehicleTask::Describe(Record<StealAVehicleTask>& record) {
    record.Field("SpecificVehicleName", std::mem_fn(&StealAVehicleTask::SpecificVehicleName))
        .Field("VehicleType", std::mem_fn(&StealAVehicleTask::VehicleType))
        .Extends<BaseTask>();
}

// Strict about references, as an unbound one throws, but lenient about unknown types, which are
// ignored. The steps after the parse then clear away the gaps.
QuestTable QuestTable::Read(std::string_view text) {
    auto graph = TorvelSerializier::JSONDeserialize<std::vector<Ref<Qwest>>>(
        text, {.unboundReferenceIsError = true, .ignoreUnknownTypes = true});
    // Copies the list of references out, so that the heap can be moved into the result separately.
    // A result without a graph gives an empty table.
    std::vector<Ref<Qwest>> quests = graph ? *graph : std::vector<Ref<Qwest>>{};

    // What could not be read is empty, and a quest without a task could never be played: a damaged table would
    // otherwise stop the game as the city opens.
    const auto isUnplayable = [](const Ref<Qwest>& quest) { return !quest || quest->TasksList.empty(); };
    for (const Ref<Qwest>& quest : quests) {
        // Must come before the test for playability: a list that holds one empty entry has the
        // size 1 and would pass as playable. Here it becomes empty, and its quest is removed
        // below.
        if (quest) std::erase(quest->TasksList, Ref<BaseTask>{});
    }
    // Counts entries of the main list: of ten quests with one unread and one without tasks, eight
    // stay and this is 2.
    const std::size_t leftOut = std::erase_if(quests, isUnplayable);
    // The main list and the trees hold separate references, so a quest dropped above has to be
    // taken out of its parent's tree too. These removals are not counted in leftOut.
    for (const Ref<Qwest>& quest : quests) std::erase_if(quest->QwestTree, isUnplayable);
    // The heap goes along because the quests and tasks live in it, and the references would be
    // left without their objects if it ended here.
    return {std::move(graph.heap), std::move(quests), leftOut};
}

// Writes what Read kept, so quests that were left out on loading are missing from the new text.
std::string QuestTable::Write() const {
    return game::json::Write(quests, game::json::RootTag::Omitted);
}

}  // namespace KavoGame::GlobalComponent::Qwest
