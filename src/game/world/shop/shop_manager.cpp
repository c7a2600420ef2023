#include "game/world/shop/shop_manager.h"

#include "game/character/player/player_interactions_manager.h"
#include "game/world/shop/ammo_shop.h"

namespace KavoGame::Shop {

ShopManager& ShopManager::Instance() {
    if (!instance) throw std::runtime_error("Shop manager not find");
    return *instance;
}

void ShopManager::InitShop() {
    curentShop = Character::PlayerInteractionsManager::Instance()->LastVisibleShop;
    curentShop->InitShop(UiLinks, MyCameraMode);
}

void ShopManager::DeInitShop() {
    // The player's death closes the shop too, and would otherwise crash the game when no stand is open.
    if (!curentShop) return;
    curentShop->DeInitShop();
    curentShop = nullptr;
}

void ShopManager::NextWeapon() {
    curentShop->NextWeapon(true);
}

void ShopManager::PrevWeapon() {
    curentShop->NextWeapon(false);
}

void ShopManager::BuyWeapon() {
    curentShop->BuyWeapon();
}

void ShopManager::UpdateMoney() {
    curentShop->UpdateMoney();
}

}  // namespace KavoGame::Shop
