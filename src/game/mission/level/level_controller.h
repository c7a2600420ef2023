#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class LevelManager;

/// One mission: its objectives, and how far the player has come. It sits on the level's root, which is inactive unless
/// that level is played.
class LevelController final : public engine::Component {
public:
    enum class Actions { Null, ActiveJoyStick, DisActiveJoyStick, ActiveChild, DisActiveChild };

    struct Objectives {
        /// Shown when the objective becomes current. The first must be authored active, and none is hidden again.
        engine::Ref<engine::Object> obj;
        /// How many tasks it takes.
        int Task = 0;
        /// Done when it is complete.
        Actions DoAction = Actions::Null;
        /// Empty, or a single space, for none.
        std::string TaskDetails;
    };

    // Both are ignored once the last objective is complete.

    void CompleteTask();
    /// Counts a task without showing it and, if `whole`, completes the objective whatever its count.
    void CompleteObjective(bool whole);

    /// The briefing.
    std::string LevelInformation;
    std::vector<Objectives> objectives;

    engine::Ref<LevelManager> levelManager;
    /// How many objectives are complete, and how many tasks of the current one.
    int objectiveCount = 0;
    int taskCount = 0;

private:
    void OnStart() override { ShowMissionLine(); }

    bool IsOver() const { return objectiveCount >= std::ssize(objectives); }
    const Objectives& Current() const { return objectives.at(static_cast<std::size_t>(objectiveCount)); }
    /// False when there is no next one.
    bool GoToNextObjective();
    void Do(Actions action) const;
    void AnnounceObjective() const;
    std::string CompletedText() const;
    void ShowMissionLine() const;
};

}  // namespace game
