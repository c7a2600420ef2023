/*
 * Keeps the health of whoever sits at a wheel and turns its loss into a death. `Init` tells a
 * dummy driver from the player and must run for each new driver, since it clears `Dead` and
 * replaces the references that the other methods choose by. Hits on the player's box also reach
 * the player, and a death goes to whichever side owns the driver.
 */
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"

#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/people/head_damage_reciever.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

namespace KavoGame::Enemy {
namespace {

using namespace engine;
using namespace Character::CharacterController;

constexpr float kCivilianHealth = 100.f;

}  // namespace

void DriverVehicleStatus::Init(Object& newDriver) {
    HitEntity::Initialization();
    Dead = false;
    driver = newDriver;
    dummyDriver = newDriver.Get<Vehicle::DummyDriverVehicle>();
    playerDriver = newDriver.Get<Player>();
    if (dummyDriver) {
        Health.Setup(kCivilianHealth, kCivilianHealth);
        Faction = Faction::Civilian;
        drivedByPlayer = false;
    } else if (playerDriver) {
        // Starts from the player's present health, so sitting down heals nothing.
        Health.Setup(playerDriver->Health.Current, playerDriver->Health.Max);
        Faction = playerDriver->Faction;
        drivedByPlayer = true;
    }
    if (!headDamageReciever) headDamageReciever = Self().GetInChildren<HeadDamageReciever>();
    // The receiver is looked up once and then kept, but is set up again for each driver.
    if (headDamageReciever) headDamageReciever->Init(*this, DummyNPC::headDamageRecieverRadius);
}

void DriverVehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                Vec3 hitVector) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector);
    // `Health` here is separate from the player's, which must be lowered as well.
    if (playerDriver) playerDriver->Health.Change(-damage);
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance().PlayerAttackHuman(*this);
}

void DriverVehicleStatus::OnDie() {
    HitEntity::OnDie();
    // A blast that has already knocked a motorcyclist off would otherwise have him die a second time, with no model.
    if (IsInPool()) return;
    if (drivedByPlayer) {
        Character::PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        dummyDriver->DriverDie();
    }
    // For a dummy driver this also runs `OnHitBoxReturned`, so the corpse left in the seat has no
    // hit box.
    GlobalComponent::PoolManager::Instance()->ReturnToPool(*this);
}

}  // namespace KavoGame::Enemy
