#pragma once

#include <optional>

#include "engine/base/per_run.h"
#include "engine/physics/queries.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace game {

/// The hero's aiming service. It remembers, for the whole run, what a storing cast last hit; a miss forgets it.
class RayShoot final : public engine::Component {
public:
    using Hit = std::optional<engine::physics::Hit>;
    static constexpr float kFullReach = 1000.f;  // metres

    static inline engine::Ref<RayShoot> instance;

    /// Through the crosshair, against the shooting layers. It stores its hit whatever the flag says.
    Hit GetHit(bool storeTransform);
    /// Along the main camera's view, like all that follow. This one stores its hit too.
    Hit GetHit(float distance, bool storeTransform);
    Hit GetHit(float distance = kFullReach);
    engine::Ref<engine::Object> GetHitObject(float distance = kFullReach);
    /// Zero for a miss.
    engine::Vec3 GetHitPoint(float distance = kFullReach);

    /// While nothing is stored, these two first cast through the crosshair.
    engine::Ref<engine::Object> GetStaticTarget();
    engine::Vec3 GetStaticPoint();
    static void SetStaticTarget(engine::Ref<engine::Object> target) { _targetTransform = target; }
    static void SetStaticPoint(engine::Vec3 point) { *_targetPoint = point; }

    engine::Ref<engine::Camera> camMain;
    /// The crosshair.
    engine::Ref<engine::Object> imgRec;

private:
    void OnCreate() override;
    static Hit Stored(Hit hit);
    void AimIfNothingIsStored();

    static inline engine::Ref<engine::Object> _targetTransform;
    static inline engine::PerRun<engine::Vec3> _targetPoint;  // zero while nothing is stored
};

}  // namespace game
