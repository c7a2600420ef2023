#include "game/vehicles_traffic/police/autopilot.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;
using Traffic::TrafficManager;

constexpr std::string_view WaterAreaName = "Water";
constexpr float kWaterLookAhead = 50.f;  // metres of the path
constexpr float BrakeTorque = 10.f;      // N m

}  // namespace

void Autopilot::OnCreate() {
    navMeshAgent = Self().GetInChildren<NavigationAgent>();
    if (navMeshAgent) {
        navMeshAgent->movesObject = false;
        navMeshAgent->Self().SetActive(false);
    } else {
        log::Error("NavMeshAgent not found");
    }
    waterMask = navigation::Area(WaterAreaName);
    engineAudioSource = Self().Get<SoundSource>();
    FindSensors();
}

void Autopilot::Init(Tactic newTactic, Body& rigidBody) {
    tactic = newTactic;
    rootBody = &rigidBody;
    TakeCar(rigidBody, rigidBody.Self().Position());
    StartEngine(engineAudioSource);
    SetBrakes(0.f);
    SetUpSensors();
    navMeshAgent->speed = Car().MaxSpeed / kKmhPerMetreASecond;
    // Off the roads, a police car would not reach the player in some parts of the city, and no officer would get out.
    navMeshAgent->preferredAreas = navigation::Area(RoadAreaName);
    navMeshAgent->Self().SetActive(true);
    // A reused autopilot would have its first path refused for a second, and a tour would then have none at all.
    lastTimeSetDestination = -kInfinity;
    isWorking = true;
}

void Autopilot::InitChase(Body& rigidBody) {
    Init(Tactic::Chase, rigidBody);
    cruiseVel = Car().MaxSpeed;
    rigidBody.SetVelocity(CarObject().Forward() * (std::min(cruiseVel, SpeedLimit) / kKmhPerMetreASecond));
}

void Autopilot::InitWaypointTour(std::vector<Ref<Object>> tour, Body& rigidBody) {
    Init(Tactic::WaypointTour, rigidBody);
    DrawCruiseVel();
    waypoints = std::move(tour);
    waypointIndex = 0;
    if (waypoints.size() < 2) return;

    const auto distanceTo = [&](Ref<Object> waypoint) {
        return Distance(waypoint->Position(), CarObject().Position());
    };
    const auto nearest = std::ranges::min_element(waypoints, {}, distanceTo);
    waypointIndex = static_cast<std::size_t>(nearest - waypoints.begin());
    SetDestination((*nearest)->Position());
}

void Autopilot::DeInit() {
    if (HasCar()) SetBrakes(0.f);
    StraightenWheels();
    StopEngine(engineAudioSource);
    LeaveCar();
    speed = 0.f;
    navMeshAgent->Self().SetActive(false);
    navMeshAgent->Self().SetLocalPosition(kZero);
    target = nullptr;
    waypoints.clear();
    instanceDriver = nullptr;
    rootBody = nullptr;
    isWorking = isStacked = hadOfficer = DriverExit = DriverWasKilled = false;
    stackTimer = exitBlockTime = 0.f;
    stackSteerSign = 0;
}

void Autopilot::OnStep() {
    if (HasCar() && !Car().CurrentDriver) rangeCheck.ProceedOnFixedUpdate();
    if (!isWorking) return;
    if (Car().IsOnWater) return Park();
    ParkIfOfficerIsGone();
    if (!isWorking) return;
    slowUpdateProc.ProceedOnFixedUpdate();
    MeasureSpeed();
    DetectStack();
    tactic == Tactic::Chase ? Chase() : Tour();
    Stabilize();
    frontS = leftS = leftBlockS = rightS = rightBlockS = false;
}

/// Police cars that the player has left behind, chasing or parked, make room for the traffic where he is.
void Autopilot::ReturnIfOutOfRange() {
    if (IsOutOfRange()) PoolManager::Instance()->ReturnToPool(Car());
}

void Autopilot::Park() {
    isWorking = false;
    Car().MainRigidbody().SetVelocity(kZero);
    SetBrakes(BrakeTorque);
    navMeshAgent->Stop();
}

// The officer

/// Without it, a car whose officer the player drags out beside a wall drives on by itself with the player at the wheel.
void Autopilot::ParkIfOfficerIsGone() {
    const Ref<DummyDriverVehicle> seated = Car().DummyDriver;
    const bool hasOfficer = seated && !seated->GetInitedHuman();
    if (std::exchange(hadOfficer, hasOfficer) && !hasOfficer) DropPassangers();
}

bool Autopilot::CanOfficerGetOut() {
    Vec3 offset;
    return !Car().IsDoorBlockedOffset(DropPassengersBlockingLayer, CarObject(), offset) && !Car().IsOnWater &&
           (navMeshAgent->AreasAhead(kWaterLookAhead) & waterMask) == 0;
}

void Autopilot::DropPassangers() {
    Car().MainRigidbody().SetVelocity(kZero);
    isWorking = false;
    if (const Ref<DummyDriverVehicle> seated = Car().DummyDriver) {
        seated->InitOutOfVehicle(false, Character::PlayerInteractionsManager::ScenePlayer(), false);
        Car().OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        instanceDriver = seated->GetInitedHuman();
        // He goes back to the pool the moment that he dies, and also when he is left behind; else his slot stays taken.
        PoolManager::Instance()->AddBeforeReturnEvent(instanceDriver, {*this, &Autopilot::OnOfficerReturned});
    }
    SetBrakes(BrakeTorque);
    DriverExit = true;
    Car().AddObstacle();
    navMeshAgent->Stop();
}

void Autopilot::OnOfficerReturned(Object& officer) {
    if (instanceDriver && &instanceDriver->Self() == &officer) DropedCopKillEvent();
}

void Autopilot::DropedCopKillEvent() {
    if (!std::exchange(DriverWasKilled, true)) TrafficManager::Instance().FreeCopVehicleSlot();
}

void Autopilot::ChangeDropedCopKillEvent() {
    TrafficManager& manager = TrafficManager::Instance();
    PoolManager::Instance()->AddBeforeReturnEvent(std::exchange(instanceDriver, nullptr),
                                                  {manager, [&manager](Object&) { manager.FreeCopVehicleSlot(); }});
}

}  // namespace KavoGame::Vehicle
