/*
 * Puts the player into busy streets and compares the traffic manager's counts with the objects
 * that are in the scene. Roam is the long run: it moves the player about, changes the police
 * relation and kills at random, then checks the counts after each second. The constructor sets the
 * caps on cars and walkers that the manager fills up to.
 */
#include "support/in_traffic.h"

#include "content/city/layout.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/npc_weapons/people/npc.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using KavoGame::GlobalComponent::Quality::QualityManager;

namespace {

template <class Entity>
void KillOne(const Player& player) {
    std::vector<Ref<Entity>> victims = FindComponents<Entity>();
    // The player can be among the entities found, and must not be picked.
    std::erase_if(victims, [&](Ref<Entity> victim) { return victim->Dead || &victim->Self() == &player.Self(); });
    if (!victims.empty()) Random().Pick(victims)->Die();
}

}  // namespace

InTraffic::InTraffic(int cars, int walkers, const RunSettings& settings) : Armed(settings) {
    DoWithoutHelp();
    Player().Immortal = true;
    QualityManager::ChangeQuality(QualityManager::HighQualityLevelIndex, true);
    DoWithoutTraffic();
    Traffic().MaxCountVehicles = cars;
    Traffic().MaxCountPedestrians = walkers;
}

void InTraffic::TakeOver(DrivableVehicle& car) {
    Wait(1.5f);
    const auto holdCar = [&] { car.MainRigidbody().SetVelocity(kZero); };
    holdCar();
    Teleport(car.Self().PointToWorld(kLeft * 2.5f));
    // The car is stopped again at each check, because its driver goes on driving until the player
    // has taken the seat.
    WaitUntil([&] { return holdCar(), CanTap("GetIn"); });
    Tap("GetIn");
    WaitUntil([&] { return holdCar(), static_cast<bool>(car.CurrentDriver); });
}

void InTraffic::SetPoliceRelation(float value) {
    FactionsManager& factions = FactionsManager::Instance();
    factions.PlayerAttackHuman(*FindComponent<KavoGame::Character::CharacterController::Player>());
    // The manager takes a change and not a value: from -3 to a wanted -10 it is given -7.
    factions.ChangePlayerRelations(Faction::Police, value - factions.GetPlayerRelationsValue(Faction::Police));
}

bool InTraffic::AreCountsTrue() {
    const auto walkers = std::ranges::count_if(FindComponents<TrafficPedestrtian>(Search::InactiveToo),
                                               &TrafficPedestrtian::IsControlled);
    const std::vector<Ref<Autopilot>> autopilots = FindComponents<Autopilot>();
    // A police car counts only while its driver is neither out nor killed; police on foot are
    // added below. The total of vehicles, in contrast, takes in each autopilot found.
    const auto inCars = std::ranges::count_if(
        autopilots, [](Ref<Autopilot> autopilot) { return !autopilot->DriverExit && !autopilot->DriverWasKilled; });
    const auto onFoot = std::ranges::count_if(FindComponents<NPC>(), [](Ref<NPC> npc) {
        const Ref<DrivableVehicle> car = npc->Self().GetInParents<DrivableVehicle>();
        if (car && car->DummyDriver->DriverDead) return false;  // it is only falling out
        // The name's ending picks out instances made from a template.
        return npc->Self().Name().ends_with("(Clone)") && !npc->dummyNpc && npc->Human->Faction == Faction::Police;
    });
    return Traffic().CurrentPedestrianCount() == walkers && Traffic().CurrentCopsVehicleCount() == inCars + onFoot &&
           Traffic().CurrentVehicleCount() == std::ssize(autopilots) + std::ssize(FindComponents<TrafficDriver>());
}

int InTraffic::Roam(int minutes) {
    constexpr int kSecondsAtEachPlace = 20;
    int wrongCounts = 0;
    for (int second = 0; second < minutes * 60; ++second) {
        if (second % kSecondsAtEachPlace == 0) {
            Teleport(Random().Pick(content::city::TheLayout().sidewalks.corners));
            SetPoliceRelation(Random().Range(-20.f, 0.f));
        }
        // Rolled once a second, so a chance of 0.05 means about one kill in 20 seconds.
        if (Random().Chance(0.05f)) KillOne<KavoGame::Enemy::DriverVehicleStatus>(Player());
        if (Random().Chance(0.03f)) KillOne<KavoGame::Vehicle::VehicleStatus>(Player());
        if (Random().Chance(0.15f)) KillOne<Human>(Player());
        Wait(1.f);
        // Adds 1 for a second that ends with wrong counts, and 0 otherwise.
        wrongCounts += !AreCountsTrue();
    }
    return wrongCounts;
}
