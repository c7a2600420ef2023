/*
 * Builds the quests as a tree of scene nodes and has QwestMaker turn that tree into the table that
 * Bake writes. MakeTable hangs each quest under the one it follows, and AddQuest fills in its
 * rewards, timer and dialogs. NodeMaker then visits the goals in order, adding one node for each
 * and linking it to the one before. It remembers the nodes and the latest theft, so the order of
 * the tasks matters.
 */
#include "content/baked.h"
#include "content/quests/story.h"
#include "game/world/quests/qwest_maker.h"
#include "game/world/quests/qwest_manager.h"

namespace content::quests {

using namespace engine;
using namespace KavoGame::GlobalComponent::Qwest;

namespace {

constexpr float kFootPointRadius = 2.f;
constexpr float kVehiclePointRadius = 6.f;

// No lines give an empty string, not the JSON of a dialog without replicas.
std::string DialogOf(std::string name, const Lines& lines) {
    return lines.empty() ? ""
                         : KavoGame::DialogSystem::Dialog{.DialogName = std::move(name), .Replics = lines}.ToJson();
}

/// Adds the node of one goal after another to a quest.
struct NodeMaker {
    Object& quest;
    TaskNode::Nodes nodes;
    Ref<StealAVehicleTaskNode> theft;

    template <class Node>
    Node& Add(Vec3 point = kZero) {
        Node& node = quest.AddChild(fmt::format("Task {}", nodes.size() + 1)).SetPosition(point).template Add<Node>();
        // The link is set before the new node joins the list, or `back()` would be the node
        // itself. The last node gets no NextTask here.
        if (!nodes.empty()) nodes.back()->NextTask = node;
        nodes.emplace_back(node);
        return node;
    }

    // Needs a Steal earlier in the same quest, as the wanted vehicle is copied from it. After a
    // second Steal, later driving tasks follow that one.
    template <class Node>
    Node& AddDriving(Vec3 point) {
        Node& node = Add<Node>(point);
        node.PrevTask = theft;
        node.VehicleName = theft->VehicleName;
        node.VehicleType = theft->VehicleType;
        node.PointRadius = kVehiclePointRadius;
        return node;
    }

    void operator()(const Reach& goal) {
        // The field gets 2 - 1 = 1.
        Add<ReachPointTaskNode>(goal.point).AdditionalPointRadius = kFootPointRadius - 1.f;
    }
    void operator()(const Drive& goal) { AddDriving<DriveToPointTaskNode>(goal.point); }
    void operator()(const Leave& goal) {
        // Named apart from the task's own dialog: "CompanyCar arrival" beside "CompanyCar Task 3".
        AddDriving<LeaveACarAtPointTaskNode>(goal.point).AtPointDialog =
            DialogOf(quest.Name() + " arrival", goal.onArrival);
    }
    void operator()(const Collect& goal) {
        auto& node = Add<CollectItemTaskNode>();
        node.QwestPickupType = goal.item;
        node.ItemCount = goal.count;
        node.TagetFaction = IEvent::Faction::Gang;
    }
    void operator()(const Repeat& goal) {
        // Looked up before the counter joins the list, which would shift the count by one. With
        // two nodes and a loop of two tasks, this is the node at 0.
        const Ref<TaskNode> first = nodes.at(nodes.size() - static_cast<std::size_t>(goal.tasks));
        auto& node = Add<CounterTaskNode>();
        node.Counts = goal.times;
        node.ReturnTask = first;
    }
    void operator()(const Steal& goal) {
        theft = Add<StealAVehicleTaskNode>();
        theft->VehicleName = goal.vehicle.SpecificVehicleName;
        theft->VehicleType = goal.vehicle.VehicleType;
    }
};

void AddQuest(const Quest& quest, Object& parent, Object& mark) {
    Object& object = parent.AddChild(quest.name).SetPosition(quest.start);
    auto& node = object.Add<QwestNode>();
    node.QwestTitle = quest.title;
    node.MoneyReward = quest.money;
    node.GunReward = quest.gun;
    node.RelationRewards = quest.respect;
    node.ShowQwestCompletePanel = true;
    node.TimerValue = quest.seconds;
    node.MMMark = mark;
    node.AdditionalPointRadius = 0.2f;
    node.StartDialog = DialogOf(quest.name, quest.lines);

    NodeMaker maker{object};
    for (const Task& task : quest.tasks) {
        // The maker is passed as it stands, not copied, so its nodes and theft carry over to the
        // next task. Each overload adds exactly one node, which makes `back()` the node of this
        // task.
        std::visit(maker, task.goal);
        TaskNode& added = *maker.nodes.back();
        added.TaskText = task.text;
        added.AdditionalTimer = task.moreSeconds;
        added.DialogData = DialogOf(quest.name + " " + added.Self().Name(), task.lines);
    }
}

}  // namespace

QuestTable MakeTable(const std::vector<Quest>& quests) {
    Object& manager = CreateObject("QwestManager").SetActive(false);  // it is not to run
    manager.Add<QwestManager>();
    Object& marks = manager.AddChild("Marks");
    const auto& maker = manager.AddChild("QwestMaker").Add<QwestMaker>();
    Object& container = maker.Self().AddChild("QwestContainer");
    // A quest must come after the one it names in `after`, since only quests already added can be
    // found. The marks are added in the same order as the quests.
    for (const Quest& quest : quests) {
        AddQuest(quest, quest.after.empty() ? container : *container.FindInTree(quest.after), marks.AddChild("Mark"));
    }
    Destroy(manager);
    return maker.Rebuild();
}

void Bake(const std::filesystem::path& folder) {
    // Only "quests.json" is taken from the table's path, so the file lands directly in `folder`.
    WriteBaked(folder / std::filesystem::path{kTableFile}.filename(), MakeTable(Story()).Write());
}

}  // namespace content::quests
