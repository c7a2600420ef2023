#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/json/value.h"
#include "game/core/profile/profile_names.h"
#include "game/world/quests/quest_events.h"

namespace KavoGame::MiniMap {
class MarkForMiniMap;
}

namespace KavoGame::GlobalComponent::Qwest {

class Qwest;

struct FactionRelationReward {
    Character::CharacterController::Faction Faction{};
    float ChangeRelationValue = 0.f;

    static void Describe(game::json::Record<FactionRelationReward>& record);
};

/// One step of a quest. This plain kind waits for nothing; tasks.h has those that do. It is made once, and used again
/// each time that its quest runs.
class BaseTask : public engine::Referable, public IEvent {
public:
    std::string TaskText;
    /// None completes the quest.
    engine::Ref<BaseTask> NextTask;
    /// Where a task that needs a vehicle goes back to without one.
    engine::Ref<BaseTask> PrevTask;
    /// Seconds that a timed quest gains when this becomes current.
    float AdditionalTimer = 0.f;
    /// The JSON of the dialog with which it starts.
    std::string DialogData;

    /// Whenever it becomes current.
    virtual void TaskStart() { StartDialog(DialogData); }
    /// Whenever its quest starts.
    virtual void Init(Qwest& qwest) { CurrentQwest = qwest; }
    /// Whenever it stops being current.
    virtual void Finished() { Target = nullptr; }

    virtual std::string TaskStatus() const { return TaskText; }
    /// Where the map and the arrow lead, if anywhere.
    virtual engine::Ref<engine::Object> TaskTarget() const { return Target; }

    /// Ignores a text that is too short to be one.
    static void StartDialog(std::string_view dialog);
    static void Describe(game::json::Record<BaseTask>& record);

protected:
    void Advance() const;
    /// Without a `PrevTask` the quest is complete.
    void FallBack() const;

    engine::Ref<engine::Object> Target;
    engine::Ref<Qwest> CurrentQwest;
};

/// A titled chain of tasks, with its rewards.
class Qwest final : public engine::Referable {
public:
    static constexpr std::size_t MinCharDialogLength = 2;

    Qwest() = default;
    /// As the authoring builder makes it, on its first task.
    explicit Qwest(std::vector<engine::Ref<BaseTask>> tasks);

    /// Its name in the stored list of completed quests.
    std::string Name;
    std::string QwestTitle;
    int MoneyReward = 0;
    /// A table that does not say "None" gives this.
    Shop::WeaponNameList GunReward = Shop::WeaponNameList::Baton;
    std::vector<FactionRelationReward> RelationRewards;
    bool ShowQwestCompletePanel = false;
    /// Seconds; above 0 it is timed.
    float TimerValue = 0.f;
    /// Which of the manager's map marks shows its start; -1 for none.
    int MMMarkId = 0;
    /// That mark, once the manager has looked it up. The table never holds it.
    engine::Ref<MiniMap::MarkForMiniMap> MarkForMiniMap;
    /// It starts with the first.
    std::vector<engine::Ref<BaseTask>> TasksList;
    /// What must be completed first, and what it opens.
    engine::Ref<Qwest> ParentQwest;
    std::vector<engine::Ref<Qwest>> QwestTree;
    engine::Vec3 StartPosition{};
    float AdditionalStartPointRadius = 0.f;
    std::string StartDialog;

    bool IsTimeQwest() const { return TimerValue > 0.f; }

    /// Starts it.
    void Init();
    /// None completes it.
    void MoveToTask(engine::Ref<BaseTask> task);
    void GiveReward() const;

    std::string GetQwestStatus() const { return QwestTitle + ": " + currentTask->TaskStatus(); }
    engine::Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    engine::Ref<engine::Object> GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

    static void Describe(game::json::Record<Qwest>& record);

private:
    void Complete();

    engine::Ref<BaseTask> currentTask;
};

/// Every quest, each before its children, with the heap that they and their tasks live in.
struct QuestTable {
    game::json::Heap heap;
    std::vector<engine::Ref<Qwest>> quests;
    /// Those that could not be read, or have no task.
    std::size_t leftOut = 0;

    /// Throws `json::Error`, with the place, for a malformed text or an unbound reference.
    static QuestTable Read(std::string_view text);
    std::string Write() const;
};

}  // namespace KavoGame::GlobalComponent::Qwest
