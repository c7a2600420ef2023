#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace game {

/// Two rays, at the chest and at the knees, that feel for a wall in front of the player.
class ClimbingSensors final : public engine::Component {
public:
    struct Reading {
        /// Both rays hit, or did a moment ago.
        bool hasWall = false;
        /// The chest is above the wall's top, and the knees are not.
        bool shouldClimbToTop = false;
    };

    float RaycastLength = 1.f;
    /// Marks where the rays start, for whoever places them.
    bool DrawDebug = false;
    engine::Ref<engine::Object> TopPoint;
    engine::Ref<engine::Object> BottomPoint;
    /// The rays go the way that it faces.
    engine::Ref<engine::Object> playerTransform;
    engine::LayerMask HookLayerMask;
    /// For how many checks a wall that was lost is still reported.
    int maxNoWallTick = 10;
    /// Seconds without a wall after a jump off one.
    float disableTime = 1.f;

    Reading CheckWall();
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    bool Feels(const engine::Object& from) const;
    bool HoldLostWall();

    bool prevHasWall = false;
    int timer = 0;  // checks for which lost walls have been held
    bool disabled = false;
    float lastCheckTime = 0.f;
};

}  // namespace game
