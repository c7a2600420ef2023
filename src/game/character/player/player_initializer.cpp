#include "game/character/player/player_initializer.h"

#include "game/character/player/player.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Character {
namespace {

template <class... T>
void FindMissing(engine::Object& object, engine::Ref<T>&... parts) {
    ((parts = parts ? parts : object.GetInChildren<T>()), ...);
}

}  // namespace

void PlayerInitializer::OnCreate() {
    FindMissing(Self(), PlayerAm, PlayerWc, PlayerStatus, PlayerSp, WaterSensor);
    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization();
    PlayerSp->InitWeaponsProfile();
}

}  // namespace KavoGame::Character
