/*
 * Takes a mission through its list of objectives. Each reported task raises a count; when that
 * reaches the objective's target, or a caller completes the objective outright, its action runs
 * and the next objective's object is shown. After the last one, the level manager is told to
 * finish the mission.
 */
#include "game/mission/level/level_controller.h"

#include "engine/scene/scene.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/objective_box.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kCompleted = "Objective Compelete";

}  // namespace

void LevelController::CompleteTask() {
    // This has to come first, because Current() throws once the index is past the last objective.
    if (IsOver()) return;
    // The counter goes on showing a completed objective until the first task of the next.
    UIManager::instance->OnObjectiveComplete(++taskCount, Current().Task);
    // The call both advances and tests, and runs only once the target is met: with a target of 3,
    // the first two tasks return here. Below this line Current() is the next objective.
    if (taskCount < Current().Task || !GoToNextObjective()) return;

    const bool hasDetails = !Current().TaskDetails.empty() && Current().TaskDetails != " ";
    if (hasDetails && levelManager->Level() != 0) {
        levelManager->objectiveBox->SetPopUpDetails(kCompleted, kCompleted, CompletedText());
        ShowMissionLine();
        levelManager->objectiveBox->Self().SetActive(true);
        time::SetScale(0.f);
    }
    Current().obj->SetActive(true);
}

void LevelController::CompleteObjective(bool whole) {
    if (IsOver()) return;
    ++taskCount;
    if (!whole || !GoToNextObjective()) return;
    AnnounceObjective();
    Current().obj->SetActive(true);
}

bool LevelController::GoToNextObjective() {
    // The action belongs to the objective just finished, so it must run before the index moves.
    Do(Current().DoAction);
    ++objectiveCount;
    if (IsOver()) {
        levelManager->CompleteSoon();
        return false;
    }
    taskCount = 0;
    return true;
}

void LevelController::Do(Actions action) const {
    switch (action) {
        case Actions::Null: return;
        case Actions::ActiveJoyStick: return levelManager->ShowJoyStick();
        case Actions::DisActiveJoyStick: return levelManager->HideJoyStick();
        case Actions::ActiveChild:
        case Actions::DisActiveChild:
            levelManager->Player->Get<PlayerAttack>()->Child->SetActive(action == Actions::ActiveChild);
            return;
    }
}

void LevelController::AnnounceObjective() const {
    ShowMissionLine();
    levelManager->ShowObjectiveBox(kCompleted, kCompleted, CompletedText());
}

std::string LevelController::CompletedText() const {
    // The count has already moved on, so the number is that of the finished objective, counted
    // from 1, while the details describe the next: after the first, "objective 1" appears with the
    // second's text.
    return fmt::format("You have compeleted the objective {} Successfully.\n{}", objectiveCount, Current().TaskDetails);
}

void LevelController::ShowMissionLine() const {
    UIManager::instance->UpdateMissionPause("Mission: " + Current().TaskDetails);
}

}  // namespace game
