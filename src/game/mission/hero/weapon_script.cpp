/*
 * Turns the blade each frame while it is activated, until a trigger on the ComplexStaticObject
 * layer freezes its body and ends the spin.
 */
#include "game/mission/hero/weapon_script.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace game {

using namespace engine;

void WeaponScript::OnFrame() {
    // At 720 degrees a second, a frame of 0.02 seconds turns it by 14.4 degrees.
    if (activated) Self().Turn(AroundAxis(kForward, rotationSpeed * time::Delta()));
}

void WeaponScript::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() != layers::Named("ComplexStaticObject")) return;
    log::Info("{}", other.Self().Name());
    Body& body = *Self().Get<Body>();
    body.Sleep();
    body.SetKinematic(true);
    activated = false;
}

}  // namespace game
