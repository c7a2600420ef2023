#pragma once

#include "engine/scene/component.h"
#include "game/core/slow_update_proc.h"

namespace KavoGame::Character {

/// On the player: while it is on foot, looks round for vehicles and has one of them offered.
class VehicleSensor final : public engine::Component {
private:
    static constexpr float kPeriod = 0.1f;  // seconds

    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void LookRound();

    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { LookRound(); }, kPeriod};
};

}  // namespace KavoGame::Character
