#pragma once

#include "game/camera_input/collision/view_collision.h"

namespace engine {
class Camera;
}

namespace KavoGame::Character::CollisionSystem {

/// Tells the camera modes how much room the walls leave them. It needs a `CollisionConfig` on its object, and must be
/// created before the camera manager, whose first mode looks for it.
class CameraCollision final : public engine::Component {
public:
    struct Room {
        /// The share of the way from the head to the camera's target that is free.
        float collisionTarget = 1.f;
        /// How far behind that point the camera may stand.
        float collisionDistance = 0.f;
    };

    static engine::Ref<CameraCollision> Instance() { return instance; }

    /// Off, it reports that nothing is in the way.
    bool Enabled = true;
    void Enable(bool status) { Enabled = status; }

    /// `dir` is the viewing direction, and `distance` what the mode would like.
    Room ProcessCollision(engine::Vec3 cameraTarget, engine::Vec3 targetHead, engine::Vec3 dir, float distance) const;
    /// Null for an unknown name.
    const ViewCollision* GetCollisionAlgorithm(std::string_view algorithm) const;
    ViewCollision::CollisionClass GetCollisionClass(engine::Collider& collider) const;

    /// The share of the way that the camera covers in one step, when it is pulled in and when it goes back out.
    float GetClipSpeed() const { return config->GetFloat("ClipSpeed"); }
    float GetReturnSpeed() const { return config->GetFloat("ReturnSpeed"); }
    /// The same two for the point that it looks at, as smoothing times.
    float GetTargetClipSpeed() const { return config->GetFloat("TargetClipSpeed"); }
    float GetReturnTargetSpeed() const { return config->GetFloat("ReturnTargetSpeed"); }
    float GetHeadOffset() const { return config->GetFloat("HeadOffset"); }
    float GetRaycastTolerance() const { return config->GetFloat("RaycastTolerance"); }

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::Ref<CameraCollision> instance;
    engine::Ref<engine::Camera> engineCamera;
    engine::Ref<Config::Config> config;
    TargetCollision targetCollision{nullptr};
    SimpleCollision simpleCollision{nullptr};
    VolumetricCollision volumetricCollision{nullptr};
    SphericalCollision sphericalCollision{nullptr};
};

}  // namespace KavoGame::Character::CollisionSystem
