#include "game/character/player/player_initializer.h"

#include "game/character/player/player.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Character {

void PlayerInitializer::OnCreate() {
    Self().Get<CharacterController::AnimationController>()->Initialization();
    Self().Get<Weapon::WeaponController>()->Initialization();
    Self().Get<CharacterController::Player>()->Initialization();
    Self().Get<Shop::PlayerStoreProfile>()->InitWeaponsProfile();
}

}  // namespace KavoGame::Character
