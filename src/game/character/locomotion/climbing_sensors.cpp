/*
 * Casts two rays forward to tell whether there is a wall and whether its top has been reached.
 * CheckWall remembers its last answer and bridges short losses through HoldLostWall. A jump off
 * the wall silences it until EnableSensors runs.
 */
#include "game/character/locomotion/climbing_sensors.h"

#include "engine/physics/queries.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    constexpr float kMemorySeconds = 0.5f;
    if (disabled || time::Now() - lastCheckTime > kMemorySeconds) prevHasWall = false;
    if (disabled) return {};

    const bool top = Feels(*TopPoint);
    const bool bottom = Feels(*BottomPoint);
    prevHasWall = (top && bottom) || (prevHasWall && HoldLostWall());
    lastCheckTime = time::Now();
    return {.hasWall = prevHasWall, .shouldClimbToTop = bottom && !top};
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter("EnableSensors", disableTime, [this] { EnableSensors(); });
}

bool ClimbingSensors::Feels(const Object& from) const {
    return physics::CastRay({from.Position(), playerTransform->Forward()}, RaycastLength, HookLayerMask).has_value();
}

// Finding a wall again gives no checks back: only running out does.
bool ClimbingSensors::HoldLostWall() {
    // With maxNoWallTick at 10, ten checks are bridged; the eleventh reports the loss and resets
    // the count.
    const bool held = timer < maxNoWallTick;
    timer = held ? timer + 1 : 0;
    return held;
}

}  // namespace game
