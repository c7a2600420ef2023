#pragma once

#include "game/camera_input/input/filters.h"
#include "game/camera_input/modes/follow_point.h"
#include "game/camera_input/modes/overhead_camera_mode.h"

namespace KavoGame::Character::Modes {

/// Follows its target from above.
class RPGCameraMode final : public OverheadCameraMode {
public:
    bool dbgRing = false;

    Modes::Type Type() const override { return Type::RPG; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;

private:
    void UpdateTarget(bool turning) override;
    /// The follow point and its filter begin where the look-at point is, and the camera is placed.
    void StartAtTarget();

    /// A change of parameter set takes the distance along, from wherever the player had zoomed to.
    void OnTransitStartMode(engine::Symbol oldMode, engine::Symbol newMode);
    void OnTransitMode(engine::Symbol newMode, float t);

    FollowPoint follow;
    Input::PositionFilter targetFilter{10, 1.f};
    float transitDistance = 0.f;
};

}  // namespace KavoGame::Character::Modes
