/*
 * Throws the wheels off a wreck and, after a delay, puts them back where they were before the
 * wreck returns to the pool.
 */
#include "game/vehicles_traffic/vehicles/destroyed_car.h"

#include "engine/physics/body.h"
#include "game/core/pool/pool_manager.h"

namespace KavoGame::Vehicle {

using namespace engine;

void DestroyedCar::Init() {
    ThrowOff(LeftWheels, -Self().Right());
    ThrowOff(RightWheels, Self().Right());
}

void DestroyedCar::ThrowOff(const std::vector<Ref<Body>>& wheels, Vec3 direction) {
    for (const Ref<Body> wheel : wheels) {
        Object& object = wheel->Self();
        // The place has to be noted while the wheel still has its parent, because local values
        // mean something else once it is detached.
        startedTranforms.push_back({object, object.LocalPosition(), object.LocalRotation()});
        object.SetParent(nullptr);
        wheel->AddForce(direction * WheelPushStrength);
    }
}

Routine DestroyedCar::DeInit(float delay) {
    co_await Seconds(delay);
    for (const StartedTranform& wheel : startedTranforms) {
        // The parent comes first, since the noted position and rotation are relative to it.
        wheel.Object->SetParent(Self());
        wheel.Object->SetLocalPosition(wheel.LocalPosition).SetLocalRotation(wheel.LocalRotation);
    }
    startedTranforms.clear();
    GlobalComponent::PoolManager::Instance()->ReturnToPool(*this);
}

}  // namespace KavoGame::Vehicle
