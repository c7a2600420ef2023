/*
 * Resolves the references to the player's components and then starts four of them in turn; the
 * water sensor is only looked up.
 */
#include "game/character/player/player_initializer.h"

#include "game/character/player/player.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/core/find_missing.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Character {

void PlayerInitializer::OnCreate() {
    // Has to come first, since the calls below go through these references.
    game::FindMissing(Self(), PlayerAm, PlayerWc, PlayerStatus, PlayerSp, WaterSensor);
    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization();
    PlayerSp->InitWeaponsProfile();
}

}  // namespace KavoGame::Character
