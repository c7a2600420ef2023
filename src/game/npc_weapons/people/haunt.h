#pragma once

#include "engine/scene/object.h"
#include "game/core/slow_update_proc.h"

namespace KavoGame::Enemy {

class DummyNPC;

/// A stretch of ground on which somebody is always to be found. Each time that the player comes into the area, it takes
/// a pedestrian from the pool, and sends it to and fro between its own place and `FarEnd`.
class Haunt final : public engine::Component {
public:
    engine::Template Pedestrian;
    engine::Vec3 FarEnd;

private:
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void BringSomebody();
    void OnVisitorGone(engine::Object&) { visitor = nullptr; }

    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1.f};
    engine::Ref<DummyNPC> visitor;
    engine::Vec3 goal;
    bool wasInActiveSector = false;
};

}  // namespace KavoGame::Enemy
