#pragma once

#include "engine/scene/object.h"

namespace game {

/// A web in flight to what `RayShoot` last aimed at. It kills whoever that is, or bursts a barrel.
class WebMovement final : public engine::Component {
public:
    /// Metres a second.
    float speedWeb = 0.f;

private:
    void OnStart() override;
    void OnFrame() override;
    void Strike();

    engine::Ref<engine::Object> tempTransform;
    engine::Vec3 tempPoint;
};

/// Marks the picture of a web. It does nothing.
class WebEffectScript final : public engine::Component {};

}  // namespace game
