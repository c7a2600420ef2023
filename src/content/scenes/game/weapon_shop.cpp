/*
 * Places the weapon stand by the shop's wall and connects the shop's manager to the camera, the
 * screen and the player of a visit, which must have been added before.
 */
#include "content/scenes/game/weapon_shop.h"

#include "content/city/layout.h"
#include "content/screens/city/shop_screen.h"
#include "content/templates/weapons/weapon_stand.h"
#include "game/camera_input/modes/simple_modes.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/world/shop/shop_manager.h"

namespace content {

using namespace engine;
using namespace KavoGame::Character;
using KavoGame::Shop::ShopManager;

void AddWeaponShop(const city::Layout& layout, const Visit& visit) {
    const city::Place& customer = layout.PlaceNamed("Weapon Shop");
    // Plan y is world z, so this is where the first tier ends towards +z. The stand takes its x
    // and height from the customer's place and only its z from the wall.
    const float front = layout.BuildingNamed("Weapon Shop").tiers.front().plan.max.y;
    Place(templates::WeaponStand())
        .SetPositionAndRotation({customer.position.x, customer.position.y, front},
                                Euler(0.f, customer.yaw - 90.f, 0.f));

    auto& shop = CreateObject("ShopManager").Add<ShopManager>();
    shop.MyCameraMode = visit.services.camera.shopMode;
    shop.MyCameraMode->As<Modes::ShopCameraMode>()->CameraSpeed = 0.15f;
    FindComponent<PlayerInteractionsManager>(Search::InactiveToo)->GetInShopButton =
        screens::AddShopScreen(visit.hud, shop);
    // Dying ends the visit to the shop too.
    visit.player.DiedEvent.Add(shop, &ShopManager::DeInitShop);
}

}  // namespace content
