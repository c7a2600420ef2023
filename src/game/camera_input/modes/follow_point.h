#pragma once

#include "engine/scene/object.h"

namespace KavoGame::Character::Config {
class Config;
}

namespace KavoGame::Character::Modes {

/// The point that a following camera takes for its target. It trails the real one on the parameter "Spring", and
/// ignores movement within "DeadZone": x across the view, y along it.
class FollowPoint {
public:
    /// Whether the parameters ask for neither, so that the point may jump to the target every frame.
    static bool IsRigid(const Config::Config& config);

    /// One fixed step towards `goal`.
    void Follow(engine::Vec3 goal, const Config::Config& config, const engine::Object& camera);
    /// From now on it shows the dead zone, for a developer.
    void ShowRing();

    engine::Vec3 targetPos;

private:
    engine::Vec3 springVelocity;
    engine::Ref<engine::Object> debugRing;
};

}  // namespace KavoGame::Character::Modes
