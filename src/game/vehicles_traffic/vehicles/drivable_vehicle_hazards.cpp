// What the world does to a vehicle: collisions and deep water.

#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::TypeOfSound;

// Impacts, in m/s.
constexpr float kKnock = 2.f;
constexpr float kThud = 7.f;
constexpr float kSmash = 30.f;

constexpr float kLightMass = 5.f;          // kg
constexpr float kHitTimerRate = 2.f;       // a second
constexpr float kWaterCheckPeriod = 0.5f;  // seconds

bool IsOn(const Collider& collider, int layer) {
    return collider.Self().Layer() == layer;
}

bool IsScenery(const Collider& collider) {
    return IsOn(collider, DrivableVehicle::staticObjectLayerNumber) ||
           IsOn(collider, DrivableVehicle::complexStaticObjectLayerNumber);
}

void Sound(const Contact& contact, TypeOfSound type) {
    GlobalComponent::PointSoundManager::Instance()->PlaySoundAtPoint(contact.Point(), type);
}

// The collider may sit above or below the status in the hierarchy, so this looks down first and
// then up. It is null when neither way has one.
Ref<VehicleStatus> StatusAround(Object& object) {
    const Ref<VehicleStatus> below = object.GetInChildren<VehicleStatus>();
    return below ? below : object.GetInParents<VehicleStatus>();
}

}  // namespace

void DrivableVehicle::OnStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    // From 1 the timer falls by 2 a second, so it passes 0 after about half a second. It stops
    // just past -1 instead of falling for as long as nothing is hit.
    if (hitTimer > -1.f) hitTimer -= kHitTimerRate * time::Delta();
    if (IsOnWater && DummyDriver) {
        // The surface is measured again first, because the ragdoll is placed by this height.
        // Without a disturber or a direction, nobody is alarmed and the body gets no push.
        CheckWaterHight();
        DummyDriver->DropRagdoll(nullptr, kZero, false, true, waterDepth);
    }
    CheckLocationOnGround();
}

void DrivableVehicle::OnContactEnter(const Contact& contact) {
    // Comes before the damage threshold, so that impacts too weak to harm are still heard, such as
    // 3 m/s against scenery.
    Effects(contact);
    const float impact = contact.ImpactSpeed();
    if (std::abs(impact) < SpeedForImpact) return;

    using enum HitEntity::DamageType;
    // With the default values, an impact of 10 m/s does 100 damage.
    const float damage = impact * DamagePerSpeed;
    const Vec3 point = contact.Point();
    if (IsOn(contact.other, bigDynamicLayerNumber)) {
        // Each of two vehicles harms only the other.
        if (const Ref<VehicleStatus> other = StatusAround(contact.other.Self()))
            other->OnHit(Collision, CurrentDriver, damage, point, Normalized(point - Self().Position()));
    } else if (IsScenery(contact.other) || IsOn(contact.other, terrainLayerNumber)) {
        // Scenery and ground have no status to harm, so the vehicle takes the damage itself.
        // `CurrentDriver` is empty unless the player drives, and then the hit has no owner.
        vehStatus->OnHit(Collision, CurrentDriver, damage, point, Normalized(contact.Normal()));
    }
}

void DrivableVehicle::Effects(const Contact& contact) {
    const Collider& other = contact.other;
    // A sound needs a contact point to be played at. Terrain stays silent here, though it can
    // still do damage.
    if (contact.points.empty() || IsOn(other, terrainLayerNumber)) return;
    const float impact = std::abs(contact.ImpactSpeed());
    if (impact > kThud && IsOn(other, chatacterLayerNumber)) {
        Sound(contact, TypeOfSound::CarHitHuman);
    } else if (IsScenery(other)) {
        Crash(contact, false);
    } else if ((impact > kThud && IsOn(other, bigDynamicLayerNumber)) || IsOn(other, defaultLayerNumber)) {
        Crash(contact, true);
    } else if (impact > kKnock && IsOn(other, smallDynamicLayerNumber)) {
        if (!contact.otherBody) {
            Crash(contact, false);
        } else if (contact.otherBody->Mass() < kLightMass && hitTimer < 0.f) {
            hitTimer = 1.f;
            Sound(contact, TypeOfSound::CarHitHuman);
        }
    }
}

void DrivableVehicle::Crash(const Contact& contact, bool withAVehicle) {
    const TypeOfSound plain = withAVehicle ? TypeOfSound::CarHitCar : TypeOfSound::CarHit;
    Sound(contact, std::abs(contact.ImpactSpeed()) < kSmash ? plain : TypeOfSound::StrongCarHit);
    if (controller) controller->Particles(contact);
}

void DrivableVehicle::OnTriggerEnter(Collider& other) {
    if (!IsOn(other, WaterLayerNumber)) return;
    CheckWaterHight();
    // One endless routine is enough, however many water triggers are entered. It only compares
    // `waterDepth`, so the height is measured before it starts.
    if (!waterCheck.IsRunning()) waterCheck = Run(CheckingIsOnWater());
}

void DrivableVehicle::CheckWaterHight() {
    const Vec3 roof = Self().Position() + kUp * Specific().MaxHeight;
    // When the ray finds no water, the last height is kept.
    if (const auto hit = physics::CastRay({roof, kDown}, kInfinity, LayerMask::Of({WaterLayerNumber})))
        waterDepth = hit->point.y;
}

Routine DrivableVehicle::CheckingIsOnWater() {
    while (true) {
        // With a `MaxHeight` of 2 and its position at a height of 10, the surface must be above
        // 11.
        IsOnWater = waterDepth > Self().Position().y + Specific().MaxHeight / 2.f;
        co_await Seconds(kWaterCheckPeriod);
    }
}

}  // namespace KavoGame::Vehicle
