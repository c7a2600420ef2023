/*
 * Moves quests between two lists, those on offer and those that run, and keeps the names of
 * completed ones in the profile. Creation reads the table and offers each quest that is open;
 * starting one makes it active; its end offers either its children or, after a failure, the quest
 * itself again. Events from the game go through Route to the current tasks of the active quests.
 * The marked quest supplies the target for the map mark and the arrow, so each change to the
 * active list has to keep it up to date.
 */
#include "game/world/quests/qwest_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "game/core/in_game_log_manager.h"
#include "game/core/json/document.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/world/map/marks.h"
#include "game/world/quests/qwest_timer_manager.h"
#include "game/world/quests/volumes.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;
using game::BaseProfile;
using MiniMap::MarkForMiniMap;
using Status = game::Dictionary<std::string, bool>;

namespace {

/// To a copy of the list, because a quest may end or start on the way.
void Route(const auto& deliver) {
    const QwestManager& manager = QwestManager::Instance();
    for (const Ref<Qwest>& quest : std::vector{manager.ActiveQwests}) {
        // The timed quest is looked up anew for each entry. If it ends during the loop, the quests
        // after it in the copy still receive this event, while those before it have been passed
        // over.
        if (!manager.TimeQwestActive() || quest == manager.CurrentTimeQwest) deliver(*quest->GetCurrentTask());
    }
}

}  // namespace

// A death or a ride in a scene without quests would otherwise stop the game.
IEvent& Events() {
    // Can be created with an empty body because IEvent leaves no handler pure. It is static so
    // that the returned reference stays valid.
    static struct Nobody final : IEvent {
    } nobody;
    return QwestManager::Exists() ? static_cast<IEvent&>(QwestManager::Instance().Event) : nobody;
}

Status QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(NameOf(QwestProfileList::QwestStatus), Status{});
}

void QwestProfile::SetQwestStatus(const Status& status) {
    BaseProfile::StoreValue(status, NameOf(QwestProfileList::QwestStatus));
}

bool QwestProfile::QwestArrow() {
    return BaseProfile::ResolveValue(NameOf(QwestProfileList::QwestArrow), true);
}

void QwestProfile::SetQwestArrow(bool shown) {
    BaseProfile::StoreValue(shown, NameOf(QwestProfileList::QwestArrow));
}

// The handlers below all work alike: the call made on the manager's Event is repeated, with the
// same arguments, on each current task that Route lets through.
void QwestManager::QwestEvent::PlayerDeadEvent() {
    Route([](IEvent& task) { task.PlayerDeadEvent(); });
}

void QwestManager::QwestEvent::NpcKilledEvent(Vec3 position, Faction npcFaction) {
    Route([&](IEvent& task) { task.NpcKilledEvent(position, npcFaction); });
}

void QwestManager::QwestEvent::PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType,
                                                    const BaseTask* relatedTask) {
    Route([&](IEvent& task) { task.PickedQwestItemEvent(position, pickupType, relatedTask); });
}

void QwestManager::QwestEvent::PointReachedEvent(Vec3 position, const BaseTask* reached) {
    Route([&](IEvent& task) { task.PointReachedEvent(position, reached); });
}

void QwestManager::QwestEvent::PointReachedByVehicleEvent(Vec3 position, const BaseTask* reached,
                                                          DrivableVehicle& vehicle) {
    Route([&](IEvent& task) { task.PointReachedByVehicleEvent(position, reached, vehicle); });
}

void QwestManager::QwestEvent::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    Route([&](IEvent& task) { task.GetIntoVehicleEvent(vehicle); });
}

void QwestManager::QwestEvent::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    Route([&](IEvent& task) { task.GetOutVehicleEvent(vehicle); });
}

QwestManager& QwestManager::Instance() {
    if (!instance) throw std::runtime_error("QwestManager is not initialized");
    return *instance;
}

// The order matters: all marks are hidden first, because Offer then shows those of the open
// quests, and the table must be read before there is anything to offer.
void QwestManager::OnCreate() {
    if (!instance) instance = this;
    for (const Ref<MarkForMiniMap>& mark : MapMarksListTransform->GetAllInChildren<MarkForMiniMap>()) mark->HideIcon();
    ReadTable();

    const Status completed = QwestProfile::QwestStatus();
    for (const Ref<Qwest>& quest : allQwests.quests) {
        // Only the presence of a name counts, not the value stored with it. With a chain of three
        // quests of which the first is completed, the second is offered, and the third waits until
        // QwestResolved offers it.
        const bool isOpen = !quest->ParentQwest || completed.Contains(quest->ParentQwest->Name);
        if (isOpen && !completed.Contains(quest->Name)) Offer(*quest);
    }
    if (QwestArrow) QwestArrow->Self().SetActive(false);
}

void QwestManager::ReadTable() {
    const std::optional<std::string> text = files::ReadData(SerializedQwests);
    if (!text) return log::Error("{} cannot be read, so there are no quests", SerializedQwests);
    // When Read throws, the assignment does not happen, so allQwests stays empty and the rest of
    // OnCreate simply finds nothing to offer.
    try {
        allQwests = QuestTable::Read(*text);
    } catch (const game::json::Error& error) {
        return log::Error("{} is broken, so there are no quests: {}", SerializedQwests, error.what());
    }
    if (allQwests.leftOut > 0) {
        log::Error("{} has {} quests that cannot be played, which are left out", SerializedQwests, allQwests.leftOut);
    }
}

// Runs each frame because the target may move or change with the task. MarkedTarget is null both
// when no quest is marked and when the marked one has no target just now; then only the icon goes,
// and the object stays active.
void QwestManager::OnFrame() {
    if (!MMMark) return;
    MMMark->Self().SetActive(true);
    const Ref<Object> target = MarkedTarget();
    if (!target) return MMMark->HideIcon();
    MMMark->Self().SetPosition(target->Position());
    MMMark->ShowIcon();
}

// Compares addresses, so it is the object that counts and not the quest's name.
bool QwestManager::IsActive(const Qwest& qwest) const {
    return std::ranges::find(ActiveQwests, &qwest, &Ref<Qwest>::Pointer) != ActiveQwests.end();
}

// The list entry and the start point belong together: StartQwest refuses a quest that is not in
// availableQwests, even if its start point is in the world.
void QwestManager::Offer(Qwest& qwest) {
    availableQwests.emplace_back(qwest);
    GenerateQwestStartPoint(qwest);
}

void QwestManager::GenerateQwestStartPoint(Qwest& qwest) {
    const Ref<QwestStart> start = PoolManager::Instance()->GetFromPool<QwestStart>(QwestStartPrefab);
    // Start points are reused, so the link to the quest is cut before the object goes back to the
    // pool.
    PoolManager::Instance()->AddBeforeReturnEvent(start, [start](Object&) { start->Qwest = nullptr; });
    start->Qwest = qwest;
    start->Self().SetParent(Self());
    // The radius is added to a base scale of 1: an additional radius of 0 gives scale 1, and 1.5
    // gives 2.5.
    start->Self().SetPosition(qwest.StartPosition).SetLocalScale(Vec3{qwest.AdditionalStartPointRadius + 1.f});
    ToggleQwestMark(qwest, true);
}

// The mark is looked up on first use and then kept on the quest. It is activated before its icon
// is shown, and its icon is hidden before it is deactivated.
void QwestManager::ToggleQwestMark(Qwest& qwest, bool toggle) const {
    if (qwest.MMMarkId == -1) return;
    if (!qwest.MarkForMiniMap)
        qwest.MarkForMiniMap = MapMarksListTransform->Child(qwest.MMMarkId).Get<MarkForMiniMap>();
    Object& mark = qwest.MarkForMiniMap->Self();
    if (toggle) {
        mark.SetPosition(qwest.StartPosition).SetActive(true);
        qwest.MarkForMiniMap->ShowIcon();
    } else {
        qwest.MarkForMiniMap->HideIcon();
        mark.SetActive(false);
    }
}

// Does nothing while a timed quest runs or when the quest is not on offer, so a second call for a
// running quest has no effect.
void QwestManager::StartQwest(Qwest& qwest) {
    if (TimeQwestActive() || std::ranges::find(availableQwests, Ref{qwest}) == availableQwests.end()) return;
    // Listed before Init, so that whatever Init sets off already finds the quest among the active
    // ones. Marking waits until after Init, because Mark reads the quest's target to decide about
    // the arrow.
    ActiveQwests.emplace_back(qwest);
    qwest.Init();
    if (!MarkedQwest) Mark(qwest);
    std::erase(availableQwests, Ref{qwest});
    ToggleQwestMark(qwest, false);

    // An ordinary quest is marked only if no other is. A timed one takes the mark over in any
    // case, and once CurrentTimeQwest is set, Route delivers to it alone.
    if (!qwest.IsTimeQwest()) return;
    Mark(qwest);
    CurrentTimeQwest = qwest;
    game::BackgroundMusic::instance->PlayTimeQuestClip();
}

// The profile is written only for a name it does not hold yet. The quest leaves ActiveQwests
// before another is marked, as it could otherwise be chosen again: with A and B running and A
// marked, the end of A leaves B in front, and B gets the mark.
void QwestManager::QwestResolved(Qwest& qwest) {
    EndTimedMusic(qwest);
    if (Status completed = QwestProfile::QwestStatus(); !completed.Contains(qwest.Name)) {
        completed[qwest.Name] = true;
        QwestProfile::SetQwestStatus(completed);
    }
    std::erase(ActiveQwests, Ref{qwest});
    for (const Ref<Qwest>& child : qwest.QwestTree) Offer(*child);
    MarkAnotherInsteadOf(qwest);
}

// The check makes a repeated failure harmless: the quest is neither offered twice nor reported
// twice. Finished comes first so that the current task can clear up, as a point task does by
// giving its point back to the pool.
void QwestManager::QwestFailed(Qwest& qwest) {
    if (!IsActive(qwest)) return;
    qwest.GetCurrentTask()->Finished();
    availableQwests.emplace_back(qwest);
    std::erase(ActiveQwests, Ref{qwest});
    MarkAnotherInsteadOf(qwest);
    GenerateQwestStartPoint(qwest);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestFailed, qwest.QwestTitle);
    PointSoundManager::Instance()->PlaySoundAtPoint(kZero, "QwestFailed");
    EndTimedMusic(qwest);
}

// The countdown has to be stopped here because QwestFailed does not touch it.
void QwestManager::Abandon(Qwest& qwest) {
    if (qwest.IsTimeQwest()) QwestTimerManager::Instance().QwestCanceled(qwest);
    QwestFailed(qwest);
}

// Null goes to Mark when no quest runs any more, which also hides the arrow.
void QwestManager::MarkAnotherInsteadOf(const Qwest& qwest) {
    if (MarkedQwest.Pointer() == &qwest) Mark(ActiveQwests.empty() ? nullptr : ActiveQwests.front());
}

void QwestManager::EndTimedMusic(const Qwest& qwest) {
    if (CurrentTimeQwest.Pointer() != &qwest) return;
    CurrentTimeQwest = nullptr;
    game::BackgroundMusic::instance->StopTimeQuestClip();
}

void QwestManager::Mark(Ref<Qwest> qwest) {
    MarkedQwest = qwest;
    RefreshQwestArrow();
}

// Needs both a target and the player's consent. OnFrame does not touch the arrow, so a change in
// either shows once this is called.
void QwestManager::RefreshQwestArrow() const {
    if (QwestArrow) QwestArrow->Self().SetActive(MarkedTarget() && QwestProfile::QwestArrow());
}

}  // namespace KavoGame::GlobalComponent::Qwest
