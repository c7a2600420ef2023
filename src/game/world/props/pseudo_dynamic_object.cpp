/*
 * A prop starts without a body of its own and gets one when a moving body hits it with enough
 * impulse, or when other code calls ReplaceOnDynamic. Both ways share that method, and
 * alreadyDynamic keeps a second body from being added. OnDisable takes the body away and restores
 * the pose noted in OnCreate, so the prop can be torn loose again.
 */
#include "game/world/props/pseudo_dynamic_object.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

void PseudoDynamicObject::OnCreate() {
    initialPosition = Self().Position();
    initialRotation = Self().Rotation();
    if (const Ref<MeshCollider> mesh = Self().Get<MeshCollider>()) mesh->SetConvex(true);
}

void PseudoDynamicObject::OnContactEnter(const Contact& contact) {
    if (alreadyDynamic || !contact.otherBody) return;
    const float impulse = Length(contact.impulse);
    if (IsDebug) log::Info("PDO collision impule = {0}", impulse);
    if (impulse < StayImpulse) return;
    contact.otherBody->SetVelocity(contact.relativeVelocity);  // it goes on as if the prop had given way at once
    ReplaceOnDynamic();
}

Body& PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 direction) {
    const auto mass = static_cast<float>(BodyMass);
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        ownRigidbody = Self().Add<Body>(mass);
    }
    // Scaled by the mass, the arguments act alike on light and heavy props: 5 on 100 kg becomes a
    // force of 500.
    ownRigidbody->AddForce(force * mass);
    ownRigidbody->AddTorque(direction * mass);
    return *ownRigidbody;
}

void PseudoDynamicObject::OnDisable() {
    // Nothing is reset while the object itself is still active, as when this component alone is
    // switched off.
    if (Self().IsActive() || !ownRigidbody) return;
    Destroy(std::exchange(ownRigidbody, nullptr));
    alreadyDynamic = false;
    Self().SetPositionAndRotation(initialPosition, initialRotation);
}

}  // namespace KavoGame::GlobalComponent
