/*
 * Runs a quest from its start to its reward. Init ties the tasks to the quest and starts the
 * first; a task later calls Advance or FallBack, which hand the linked task to MoveToTask. That
 * closes the current task and starts the given one, or completes the quest if there is none.
 * Completion ends the countdown, gives the reward and reports to the QwestManager.
 */
#include "game/world/quests/qwest.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/in_game_log_manager.h"
#include "game/world/quests/dialog_manager.h"
#include "game/world/quests/qwest_manager.h"
#include "game/world/quests/qwest_panels.h"
#include "game/world/quests/qwest_timer_manager.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;

namespace {

void Announce(MessageType type, std::string_view text) {
    InGameLogManager::Instance().RegisterNewMessage(type, text);
}

}  // namespace

void BaseTask::StartDialog(std::string_view dialog) {
    // Characters, not bytes: every byte but the first of one is 10xxxxxx.
    const auto characters = std::ranges::count_if(dialog, [](char byte) { return (byte & 0xC0) != 0x80; });
    // More than two characters are needed, so an empty object "{}" is ignored and never reaches
    // the parser.
    if (static_cast<std::size_t>(characters) > Qwest::MinCharDialogLength)
        DialogSystem::DialogManager::Instance().StartDialog(dialog);
}

void BaseTask::Advance() const {
    CurrentQwest->MoveToTask(NextTask);
}

void BaseTask::FallBack() const {
    CurrentQwest->MoveToTask(PrevTask);
}

// TasksList is declared before currentTask and so is filled first, which lets the second read from
// it. An empty list throws std::out_of_range.
Qwest::Qwest(std::vector<Ref<BaseTask>> tasks) : TasksList(std::move(tasks)), currentTask(TasksList.at(0)) {}

void Qwest::Init() {
    BaseTask::StartDialog(StartDialog);
    // Comes before TaskStart, because Advance and FallBack go through the CurrentQwest that is set
    // here. Tasks are reused, so this is repeated at every start.
    for (const Ref<BaseTask>& task : TasksList) task->Init(*this);
    if (IsTimeQwest()) QwestTimerManager::Instance().StartCountdown(TimerValue, *this);
    Announce(MessageType::QuestStart, QwestTitle);
    currentTask = TasksList.front();
    currentTask->TaskStart();
    log::Info("{}", GetQwestStatus());
}

// The old task is finished while it is still the current one, then the new one takes its place and
// starts. The arrow is refreshed last, when the new task can have its target. On completion
// currentTask keeps pointing at the finished task.
void Qwest::MoveToTask(Ref<BaseTask> task) {
    log::Info("Task done, next task");
    currentTask->Finished();
    if (!task) return Complete();

    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0.f)
        QwestTimerManager::Instance().AddAdditionalTime(task->AdditionalTimer);
    task->TaskStart();
    QwestManager::Instance().RefreshQwestArrow();
}

void Qwest::Complete() {
    // Lives until the end of the function, so it spans GiveReward and QwestResolved alike.
    const engine::store::Transaction reward;  // a kill keeps the reward and the quest's completion, or neither
    Announce(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest()) QwestTimerManager::Instance().EndCountdown();
    GiveReward();
    if (ShowQwestCompletePanel) QwestCompletePanel::Instance().ShowCompletedQwestInfo(*this);
    QwestManager::Instance().QwestResolved(*this);
}

// Opens no transaction itself; Complete holds one around it. Money of 0 or less is neither
// announced nor paid.
void Qwest::GiveReward() const {
    if (MoneyReward > 0) {
        Announce(MessageType::Money, std::to_string(MoneyReward));
        Character::PlayerInteractionsManager::ScenePlayer()->ChangeMoney(MoneyReward);
    }
    if (GunReward != Shop::WeaponNameList::None) {
        const std::string_view weaponName = NameOf(GunReward);
        Announce(MessageType::Gun, weaponName);
        Shop::PlayerStoreProfile& store = Shop::PlayerStoreProfile::Instance();
        // A weapon already owned is not unlocked again, but the call for its bullets is made
        // either way.
        if (!store.GetWeaponAvaible(weaponName)) store.ChangeWeaponStatus(weaponName, true);
        store.ChangeWeaponBullets(weaponName, true);
    }
    for (const FactionRelationReward& reward : RelationRewards) {
        auto& factions = Character::CharacterController::FactionsManager::Instance();
        factions.ChangePlayerRelations(reward.Faction, reward.ChangeRelationValue);
        // Saved after each change, so three relation rewards save three times.
        factions.SavePlayerRelations();
    }
}

}  // namespace KavoGame::GlobalComponent::Qwest
