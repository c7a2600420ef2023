#pragma once

#include "engine/scene/object.h"

namespace engine {
class Body;
}

namespace KavoGame::GlobalComponent {

/// A prop that stands fast, and costs the simulation nothing, until it is hit hard or pushed. Once its object has been
/// switched off it stands in its place again.
class PseudoDynamicObject final : public engine::Component {
public:
    int BodyMass = 100;  // kg
    /// The impulse, in N s, that tears it loose.
    float StayImpulse = 1000.f;
    bool IsDebug = false;

    /// Makes it loose, and pushes it with `force` and turns it with `direction`, each times its mass.
    engine::Body& ReplaceOnDynamic(engine::Vec3 force = engine::kZero, engine::Vec3 direction = engine::kZero);

private:
    void OnCreate() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnDisable() override;

    engine::Vec3 initialPosition;
    engine::Quat initialRotation;
    engine::Ref<engine::Body> ownRigidbody;
    bool alreadyDynamic = false;
};

}  // namespace KavoGame::GlobalComponent
