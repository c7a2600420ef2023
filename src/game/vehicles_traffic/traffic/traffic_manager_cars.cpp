#include "engine/math/random.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/pool/pool_manager.h"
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
    pool.InitPoolingPrefab(TrafficPedestrtianPrefab);
    for (const Template& model : VehiclesPrefab) pool.InitPoolingPrefab(model);
    for (const Template& model : CopVehiclesPrefab) pool.InitPoolingPrefab(model);
}

bool TrafficManager::SpawnCar(RoadPoint& point) {
    RoadPoint* const next = ChooseDestination(point);
    if (!next) return false;
    const float relation = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    if (relation < 0.f) maxCopsVehicle = static_cast<int>(std::abs(relation) * kPoliceCarsPerPoint);
    const bool isPolice = relation < 0.f && currentCopsVehicleCount < maxCopsVehicle;
    const std::vector<Template>& models = isPolice ? CopVehiclesPrefab : VehiclesPrefab;
    if (models.empty()) return false;
    const Template& model = Random().Pick(models);
    const float clearance = model.Prototype().Get<DrivableVehicle>()->Specific().MaxLength;
    const std::optional<Route> route = FindFreeRoute(point, *next, &TrafficManager::CalcTargetPoint, clearance);
    if (!route) return false;
    const Template person = VehicleDriversWeight->GetVehicleDriver(model);
    if (!person) return false;

    PoolManager& pool = *PoolManager::Instance();
    const Ref<Object> car = pool.GetFromPool(model);
    const Ref<Object> driver = pool.GetFromPool(isPolice ? AutopilotPrefab : TrafficDriverPrefab);
    const Ref<Object> seated = pool.GetFromPool(person);
    if (!KeepAllOrNone({car, driver, seated})) return false;

    PutOnLane(*car, CalcTargetPoint(*route));
    Carry(*car, *driver);
    DrivableVehicle& vehicle = *car->Get<DrivableVehicle>();
    if (isPolice) {
        StartChase(*driver->Get<Autopilot>(), vehicle);
    } else {
        StartTrip(*driver->Get<TrafficDriver>(), vehicle, *route);
    }
    ++currentVehicleCount;
    pool.AddBeforeReturnEvent(driver, {*this, [this](Object&) { --currentVehicleCount; }});
    seated->Get<DummyDriverVehicle>()->InitDriver(vehicle);
    return true;
}

void TrafficManager::StartTrip(TrafficDriver& driver, DrivableVehicle& car, const Route& route) {
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {driver, [&driver](Object&) { driver.DeInit(); }});
    driver.Init(car.MainRigidbody(), *car.VehiclePoints.TrafficDriverPosition, route);
}

void TrafficManager::StartChase(Autopilot& autopilot, DrivableVehicle& car) {
    ++currentCopsVehicleCount;
    PoolManager::Instance()->AddBeforeReturnEvent(autopilot, {*this, &TrafficManager::OnAutopilotReturned});
    const Object& mount = *car.VehiclePoints.TrafficDriverPosition;
    autopilot.Self().SetPositionAndRotation(mount.Position(), mount.Rotation());
    autopilot.InitChase(car.MainRigidbody());
}

void TrafficManager::OnAutopilotReturned(Object& object) {
    Autopilot& autopilot = *object.Get<Autopilot>();
    if (autopilot.HasOfficerOnFoot()) {
        autopilot.ChangeDropedCopKillEvent();
    } else if (!autopilot.DriverWasKilled) {
        FreeCopVehicleSlot();
    }
    autopilot.DeInit();
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle) {
    PoolManager::Instance()->ReturnToPool(vehicle);
}

}  // namespace KavoGame::Traffic
