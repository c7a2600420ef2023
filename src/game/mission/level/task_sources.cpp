/*
 * Turns kills, pick-ups and zones reached into progress reports to the level manager. HeroTrigger
 * lets only the hero through to OnReached, where the derived classes act.
 */
#include "game/mission/level/task_sources.h"

#include "engine/base/log.h"
#include "game/mission/hero_contact.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/level/level_manager.h"

namespace game {
namespace {

using namespace engine;

void ReportProgress(bool wholeObjective) {
    if (wholeObjective) {
        LevelManager::Instance->TaskCompelete(true);
    } else {
        LevelManager::Instance->TaskCompelete();
    }
}

}  // namespace

void TaskCompelete::Report(const Object& source) {
    if (source.Get<TaskCompelete>()) ReportProgress(false);
}

void TaskCompelete::ReportKill(const Object& enemy) {
    if (const Ref<TaskCompelete> marker = enemy.Get<TaskCompelete>()) ReportProgress(marker->ObjectiveTask);
}

void HeroTrigger::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) OnReached();
}

void OnTriggerTask::OnReached() {
    // The flag is read and set in one step; without it, a zone that is not destroyed would count
    // again at each entry.
    if (std::exchange(once, true)) return;
    ReportProgress(ObjectiveTask);
    if (DestroyObject) Destroy(Self());
}

void ChildTempor::OnReached() {
    TaskCompelete::Report(Self());
    Destroy(Self());
}

void Pickups::OnReached() {
    constexpr float kHealing = 0.5f;
    // Health stops at 1, so at 0.8 the kit adds only 0.2. It is used up even when the hero's state
    // makes UpdateHealth ignore it.
    StatusBar::instance->UpdateHealth(kHealing, false);
    TaskCompelete::Report(Self());
    Destroy(Self());
}

void Checkpoint::OnTriggerEnter(Collider& /*other*/) {
    log::Info("Activate");
    CheckpointActivated();
}

}  // namespace game
