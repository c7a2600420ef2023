/*
 * Sets up vehicles and drivers from the pool, and takes the player in and out of them with the
 * same key that a player would press. Getting in and out are waits on what the game offers and
 * reports, so a call returns once the state has changed and not after a fixed time.
 */
#include "support/driving.h"

#include <gtest/gtest.h>

#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"

using namespace engine;
using KavoGame::GlobalComponent::PoolManager;

KavoGame::Character::PlayerInteractionsManager& Driving::Hub() {
    return *KavoGame::Character::PlayerInteractionsManager::Instance();
}

Driving::DrivableVehicle& Driving::Park(const Template& vehicle, Vec3 position, float yaw) {
    DrivableVehicle& parked = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(vehicle);
    parked.Self().SetPositionAndRotation(position, Euler(0.f, yaw, 0.f));
    return parked;
}

Driving::DrivableVehicle& Driving::ParkSaloon(Vec3 position) {
    return Park(content::templates::DrivableCar(content::vehicles::Car::Saloon), position);
}

KavoGame::Vehicle::DummyDriverVehicle& Driving::Seat(Person person, DrivableVehicle& vehicle) {
    auto& driver = *PoolManager::Instance()->GetFromPool<KavoGame::Vehicle::DummyDriverVehicle>(
        content::templates::Driver(person));
    // As the traffic seats its drivers: the car takes the driver back with it, and the driver its model.
    PoolManager& pool = *PoolManager::Instance();
    pool.AddBeforeReturnEvent(driver, {driver, [&driver](Object&) { driver.DeInitDriver(); }});
    KavoGame::GlobalComponent::Utils::Mount(driver.Self(), vehicle.Self());
    pool.AddBeforeReturnEvent(vehicle, {driver, [&driver](Object& leaving) {
                                            // The driver may have left this car by then, and only
                                            // one that is still mounted on it goes back to the
                                            // pool with it.
                                            if (driver.Self().Parent() == leaving)
                                                PoolManager::Instance()->ReturnToPool(driver);
                                        }});
    driver.InitDriver(vehicle);
    return driver;
}

void Driving::GetIn() {
    WaitUntil([&] { return CanTap("GetIn"); });
    Press(Key::F);
    WaitUntil([] { return Hub().inVehicle; }, 12.f);
}

void Driving::Take(DrivableVehicle& vehicle) {
    GetIn();
    // The game decides which vehicle the key takes, so this checks that it was the one meant.
    EXPECT_EQ(Hub().LastDrivableVehicle, Ref{vehicle});
    WaitUntil([&] { return CanTap("GetOut"); });
    EXPECT_TRUE(Hub().IsPossibleGetOut());
}

void Driving::GetOut() {
    Press(Key::F);
    WaitUntil([&] { return Player().IsOnFoot(); }, 3.f);
}

bool Driving::CanWalk() {
    for (const Key key : {Key::S, Key::A, Key::D, Key::W}) {
        const Vec3 start = Position();
        Hold(key, 1.f);
        // One free direction is enough, since a car or a wall may block the others. Height is left
        // out of the distance, so that a drop does not pass for walking.
        if (Player().IsOnFoot() && Length(Flat(Position() - start)) > 1.5f) return true;
    }
    return false;
}
