/*
 * Puts cars on the road and counts them while they are out. A spawn settles its route first and
 * then takes three pooled objects: the car, a driver that steers it and a figure seated at the
 * wheel. The counts go up during the spawn and are settled by callbacks tied to the return of the
 * steering driver, so a path that gives the driver back needs no bookkeeping of its own.
 * PrepareCars registers the car and driver prefabs beforehand.
 */
#include "engine/math/random.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/police/autopilot.h"
#include "game/vehicles_traffic/traffic/traffic_driver.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/traffic/vehicle_drivers_weight.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using namespace Vehicle;
using Character::CharacterController::Faction;
using Character::CharacterController::FactionsManager;
using GlobalComponent::PoolManager;

/// For each point by which the player's standing with the police is below 0.
constexpr float kPoliceCarsPerPoint = 0.25f;

}  // namespace

void TrafficManager::PrepareCars() {
    PoolManager& pool = *PoolManager::Instance();
    pool.InitPoolingPrefab(TrafficDriverPrefab);
    pool.InitPoolingPrefab(AutopilotPrefab);
    // The walkers' guide is registered here too; PrepareWalkers adds just the pedestrians' own
    // prefabs.
    pool.InitPoolingPrefab(TrafficPedestrtianPrefab);
    for (const Template& model : VehiclesPrefab) pool.InitPoolingPrefab(model);
    for (const Template& model : CopVehiclesPrefab) pool.InitPoolingPrefab(model);
}

bool TrafficManager::SpawnCar(RoadPoint& point) {
    RoadPoint* const next = ChooseDestination(point);
    if (!next) return false;
    const float relation = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    // The cast drops the fraction: a relation of -3 gives 0.75 and so no police car, -4 gives 1
    // and -10 gives 2. At 0 or above the old cap stays, but isPolice is false then anyway.
    if (relation < 0.f) maxCopsVehicle = static_cast<int>(std::abs(relation) * kPoliceCarsPerPoint);
    const bool isPolice = relation < 0.f && currentCopsVehicleCount < maxCopsVehicle;
    const Template& model = Random().Pick(isPolice ? CopVehiclesPrefab : VehiclesPrefab);
    // The length comes from the prototype, so a blocked road is found out before anything leaves
    // the pool.
    const float clearance = model.Prototype().Get<DrivableVehicle>()->Specific().MaxLength;
    const std::optional<Route> route = FindFreeRoute(point, *next, &TrafficManager::CalcTargetPoint, clearance);
    if (!route) return false;

    PoolManager& pool = *PoolManager::Instance();
    const Ref<Object> car = pool.GetFromPool(model);
    if (!car) return false;
    TakeIn(*car);
    const Ref<Object> driver = pool.GetFromPool(isPolice ? AutopilotPrefab : TrafficDriverPrefab);
    if (!KeepAllOrNone({car, driver})) return false;
    if (isPolice) {
        ++currentCopsVehicleCount;
        pool.AddBeforeReturnEvent(driver, {*this, &TrafficManager::OnAutopilotReturned});
    } else {
        TrafficDriver& trafficDriver = *driver->Get<TrafficDriver>();
        pool.AddBeforeReturnEvent(driver, {trafficDriver, [&trafficDriver](Object&) { trafficDriver.DeInit(); }});
    }
    ++currentVehicleCount;
    // Added before the figure is asked for, because the failure exit below hands the driver back
    // and relies on this callback.
    pool.AddBeforeReturnEvent(driver, {*this, [this](Object&) { --currentVehicleCount; }});
    GlobalComponent::Utils::Mount(*driver, *car);

    const Ref<DummyDriverVehicle> seated =
        pool.GetFromPool<DummyDriverVehicle>(VehicleDriversWeight->GetVehicleDriver(model));
    // Its callbacks put the counts right again.
    if (!seated) return KeepAllOrNone({driver, car, Ref<Object>{}});
    pool.AddBeforeReturnEvent(seated, {*seated, [&seated = *seated](Object&) { seated.DeInitDriver(); }});
    GlobalComponent::Utils::Mount(seated->Self(), *car);

    PutOnLane(*car, CalcTargetPoint(*route));
    pool.AddBeforeReturnEvent(car, {*this, [seat = Ref<Object>{seated->Self()}, driver](Object& leaving) {
                                        // A passenger that no longer hangs directly below the car
                                        // is not returned with it.
                                        for (const Ref<Object> passenger : {seat, driver}) {
                                            if (passenger->Parent() == leaving)
                                                PoolManager::Instance()->ReturnToPool(passenger);
                                        }
                                    }});
    DrivableVehicle& vehicle = *car->Get<DrivableVehicle>();
    const Object& mount = *vehicle.VehiclePoints.TrafficDriverPosition;
    if (isPolice) {
        driver->SetPositionAndRotation(mount.Position(), mount.Rotation());
        driver->Get<Autopilot>()->InitChase(vehicle.MainRigidbody());
    } else {
        driver->Get<TrafficDriver>()->Init(vehicle.MainRigidbody(), mount, *route->fromPoint, *route->toPoint,
                                           route->line);
    }
    seated->InitDriver(vehicle);
    return true;
}

// The police slot is freed here just when no officer is on foot and the driver was not killed.
// With an officer on foot ChangeDropedCopKillEvent is called instead, and after a kill the count
// is left alone. The checks read the autopilot's state, so DeInit comes last.
void TrafficManager::OnAutopilotReturned(Object& object) {
    Autopilot& autopilot = *object.Get<Autopilot>();
    if (autopilot.HasOfficerOnFoot()) {
        autopilot.ChangeDropedCopKillEvent();
    } else if (!autopilot.DriverWasKilled) {
        FreeCopVehicleSlot();
    }
    autopilot.DeInit();
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle, TrafficDriver&) {
    // Returning the car is enough: its own callback sends back the driver, whose callbacks then
    // settle the counts.
    PoolManager::Instance()->ReturnToPool(vehicle);
}

}  // namespace KavoGame::Traffic
