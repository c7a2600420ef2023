/*
 * Turns a tree of authored objects into the quest table. Rebuild starts at the first child of its
 * own object and goes down depth first, so a quest enters the table before the quests below it.
 * For each quest node the tasks are made first and linked second, because a link may point to a
 * task further down the list. Nodes and tasks are matched by position alone, so both lists must
 * keep the same order until the links are resolved.
 */
#include "game/world/quests/qwest_maker.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/world/quests/qwest_manager.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;
using game::json::Heap;

namespace {

// Looks at direct children only, in sibling order, and skips those without the component. Quests
// are gathered with activeOnly set, tasks without it, so a task on a switched-off child still
// becomes part of its quest.
template <class Node>
std::vector<Ref<Node>> NodesBelow(const Object& parent, bool activeOnly) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Object>& child : parent.Children()) {
        const Ref<Node> node = child->Get<Node>();
        if (node && (child->IsActiveItself() || !activeOnly)) nodes.push_back(node);
    }
    return nodes;
}

// The recursion goes through the nodes it finds, so a switched-off quest, or a child without a
// QwestNode, takes everything below it out of the table too. A null parent marks the top level,
// whose quests have no ParentQwest.
void AddQuestsBelow(const Object& object, Ref<Qwest> parent, QuestTable& table) {
    for (const Ref<QwestNode>& node : NodesBelow<QwestNode>(object, true)) {
        const Ref<Qwest> quest = table.quests.emplace_back(node->ToPo(table.heap));
        quest->Name = node->Self().Name();
        quest->ParentQwest = parent;
        if (parent) parent->QwestTree.push_back(quest);
        AddQuestsBelow(node->Self(), quest, table);
    }
}

}  // namespace

// The position of a link among the nodes is the position of its task: a link to nodes[2] gives
// tasks[2]. An empty link is valid and gives null.
Ref<BaseTask> TaskNode::Resolve(Ref<TaskNode> link, const Tasks& tasks, const Nodes& nodes) const {
    if (!link) return nullptr;
    const auto found = std::ranges::find(nodes, link);
    if (found != nodes.end()) return tasks[static_cast<std::size_t>(found - nodes.begin())];
    // Whichever link failed, the text names the next task.
    throw std::runtime_error(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", Self().Name(),
                                         Self().SiblingIndex(), NextTask->Self().Name(),
                                         NextTask->Self().SiblingIndex(), Self().Parent()->Name()));
}

// Both links are assigned even when they are empty, so a node without a NextTask yields a task
// without one.
void TaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const {
    task.NextTask = Resolve(NextTask, tasks, nodes);
    task.PrevTask = Resolve(PrevTask, tasks, nodes);
}

BaseTask& CollectItemTaskNode::ToPo(Heap& heap) const {
    auto& task = Make<CollectItemsTask>(heap);
    task.InitialCountToCollect = ItemCount;
    task.PickupType = QwestPickupType;
    task.TargetFaction = TagetFaction;
    return task;
}

BaseTask& CounterTaskNode::ToPo(Heap& heap) const {
    auto& task = Make<CounterTask>(heap);
    task.TaskChecksCount = Counts;
    return task;
}

// The cast holds because QwestNode::ToPo hands each node the task at its own index, which this
// node's ToPo made as a CounterTask.
void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    static_cast<CounterTask&>(task).ReturnTask = Resolve(ReturnTask, tasks, nodes);
}

BaseTask& ReachPointTaskNode::ToPo(Heap& heap) const {
    auto& task = Make<ReachPointTask>(heap);
    task.PointPosition = Point();
    task.AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

BaseTask& StealAVehicleTaskNode::ToPo(Heap& heap) const {
    auto& task = Make<StealAVehicleTask>(heap);
    task.SpecificVehicleName = VehicleName;
    task.VehicleType = VehicleType;
    return task;
}

// Takes the common base of both vehicle tasks, so that the derived node can set its own fields and
// leave the shared ones to this.
BaseTask& DriveToPointTaskNode::Fill(VehiclePointTask& task) const {
    task.PointPosition = Point();
    task.PointRadius = PointRadius;
    task.SpecificVehicleName = VehicleName;
    task.VehicleType = VehicleType;
    return task;
}

BaseTask& LeaveACarAtPointTaskNode::ToPo(Heap& heap) const {
    auto& task = Make<LeaveACarAtPointTask>(heap);
    task.AtPointDialog = AtPointDialog;
    task.Range = LeaveRange;
    return Fill(task);
}

// Name, ParentQwest and QwestTree are not set here but by AddQuestsBelow, which knows the place in
// the tree.
Qwest& QwestNode::ToPo(Heap& heap) const {
    const TaskNode::Nodes nodes = NodesBelow<TaskNode>(Self(), false);
    TaskNode::Tasks tasks;
    for (const Ref<TaskNode>& node : nodes) tasks.emplace_back(node->ToPo(heap));
    auto& quest = heap.Make<Qwest>(std::move(tasks));
    for (std::size_t i = 1; i < quest.TasksList.size(); ++i) {
        quest.TasksList[i - 1]->NextTask = quest.TasksList[i];
        quest.TasksList[i]->PrevTask = quest.TasksList[i - 1];
    }
    // Needs every task to exist already, since Resolve looks them up in the finished list. The
    // local list was moved into the quest, hence quest.TasksList.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->ProceedTaskLinks(*quest.TasksList[i], quest.TasksList, nodes);

    quest.QwestTitle = QwestTitle;
    quest.MoneyReward = MoneyReward;
    quest.GunReward = GunReward;
    quest.RelationRewards = RelationRewards;
    quest.ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest.TimerValue = TimerValue;
    // The manager finds the mark again by this index among the children of its
    // MapMarksListTransform, so the order of the marks there must stay as it was when the table
    // was built. It takes -1 to mean no mark.
    quest.MMMarkId = MMMark ? MMMark->SiblingIndex() : -1;
    quest.StartPosition = (StartPosition ? *StartPosition : Self()).Position();
    quest.AdditionalStartPointRadius = AdditionalPointRadius;
    quest.StartDialog = StartDialog;
    return quest;
}

QuestTable QwestMaker::Rebuild() const {
    if (!Self().GetInParents<QwestManager>()) throw std::runtime_error("QwestManager not found");
    if (Self().ChildCount() == 0) throw std::runtime_error("QwestContainer not found");
    QuestTable table;
    AddQuestsBelow(Self().Child(0), nullptr, table);
    return table;
}

}  // namespace KavoGame::GlobalComponent::Qwest
