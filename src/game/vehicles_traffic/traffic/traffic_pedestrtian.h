#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles_traffic/roads/lanes.h"

namespace KavoGame::Enemy {
class DummyNPC;
}

namespace KavoGame::Traffic {

/// Rides below a pedestrian and leads it along the sidewalks, until it leaves the active sectors.
class TrafficPedestrtian final : public engine::Component {
public:
    /// Metres within which a point is reached.
    static constexpr float ToPointDistance = 1.f;
    /// Seconds for which it waits before it turns back.
    static constexpr float StayTimeout = 4.f;

    /// Along the link from `fromPoint` to `toPoint`, in lane `line`.
    void Init(Enemy::DummyNPC& pedestrian, engine::Object& pedestrianRoot, RoadPoint& fromPoint, RoadPoint& toPoint,
              int line);
    void DeInit();
    bool IsControlled() const { return isControlled; }
    const Route& CurrentRoute() const { return route; }
    /// Sends the pedestrian to the end of its lane.
    void RecalcTargetPoint();

private:
    void OnStep() override;
    void SlowUpdate();

    engine::Ref<Enemy::DummyNPC> npc;
    bool isControlled = false;
    engine::Ref<engine::Object> rootTransform;  // the pedestrian's
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
    Route route;
    engine::Vec3 targetPoint;
    float stayingTime = 0.f;
};

}  // namespace KavoGame::Traffic
