#pragma once

#include "game/core/dictionary.h"
#include "game/world/quests/qwest.h"

namespace KavoGame::MiniMap {
class MarkForMiniMap;
}

namespace KavoGame::GlobalComponent::Qwest {

class DirectionArrow;

/// All that is stored of quests. One that runs is lost with the scene.
namespace QwestProfile {
/// By the names of the completed ones.
game::Dictionary<std::string, bool> QwestStatus();
void SetQwestStatus(const game::Dictionary<std::string, bool>& status);
/// Whether the player wants the arrow.
bool QwestArrow();
void SetQwestArrow(bool shown);
}  // namespace QwestProfile

/// Offers the quests that are open, starts and ends them, and passes the city's events on to those that run. While a
/// timed quest runs, no other starts, and no other hears anything.
class QwestManager final : public engine::Component {
    class QwestEvent final : public IEvent {
        void PlayerDeadEvent() override;
        void NpcKilledEvent(engine::Vec3 position, Faction npcFaction) override;
        void PickedQwestItemEvent(engine::Vec3 position, QwestPickupType pickupType,
                                  const BaseTask* relatedTask) override;
        void PointReachedEvent(engine::Vec3 position, const BaseTask* task) override;
        void PointReachedByVehicleEvent(engine::Vec3 position, const BaseTask* task, DrivableVehicle& vehicle) override;
        void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
        void GetOutVehicleEvent(DrivableVehicle& vehicle) override;
    };

public:
    /// After the map's marks have been created.
    static constexpr engine::Order kOrder = engine::Order::Late;

    /// Throws when the scene has none.
    static QwestManager& Instance();
    static bool Exists() { return static_cast<bool>(instance); }

    QwestEvent Event;

    /// The table's file, in the data folder. If it cannot be read, that is logged and the city has no quests.
    std::string SerializedQwests;
    /// These two may be empty. The mark follows the target of the marked quest.
    engine::Ref<DirectionArrow> QwestArrow;
    engine::Ref<MiniMap::MarkForMiniMap> MMMark;
    /// Its children are the marks of the quests' starts.
    engine::Ref<engine::Object> MapMarksListTransform;
    std::vector<engine::Template> questPickUps;
    engine::Template QwestStartPrefab, QwestPointPrefab, QwestVehiclePointPrefab;

    /// The one that the map and the arrow lead through.
    engine::Ref<Qwest> MarkedQwest;
    engine::Ref<Qwest> CurrentTimeQwest;
    /// In the order in which they started.
    std::vector<engine::Ref<Qwest>> ActiveQwests;
    std::vector<engine::Ref<Qwest>> availableQwests;

    const std::vector<engine::Ref<Qwest>>& AllQwests() const { return allQwests.quests; }
    bool TimeQwestActive() const { return static_cast<bool>(CurrentTimeQwest); }
    engine::Ref<engine::Object> MarkedTarget() const { return MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr; }

    void StartQwest(Qwest& qwest);
    /// It has paid already.
    void QwestResolved(Qwest& qwest);
    /// It can be started again, from its first task.
    void QwestFailed(Qwest& qwest);
    /// Fails it before its time is up.
    void Abandon(Qwest& qwest);
    void Mark(engine::Ref<Qwest> qwest);
    void RefreshQwestArrow() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReadTable();
    bool IsActive(const Qwest& qwest) const;
    void Offer(Qwest& qwest);
    /// When that quest is the marked one, the first of those that run takes its place.
    void MarkAnotherInsteadOf(const Qwest& qwest);
    void GenerateQwestStartPoint(Qwest& qwest);
    void ToggleQwestMark(Qwest& qwest, bool toggle) const;
    void EndTimedMusic(const Qwest& qwest);

    static inline engine::Ref<QwestManager> instance;

    QuestTable allQwests;
};

}  // namespace KavoGame::GlobalComponent::Qwest
