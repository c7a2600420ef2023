/*
 * Turns a pick-up while it lies about, and hands out what it holds when a character's sensor
 * enters its trigger. The overrides of `TakePickUp` give the money, health or cartridge and then
 * call the base version, which reports to the manager and sends the object back to the pool.
 */
#include "game/world/pick_ups/pick_up.h"

#include "engine/base/enum_names.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/sensors/character_sensor.h"
#include "game/core/in_game_log_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::PickUps {
namespace {

using namespace engine;
using namespace GlobalComponent;
using Character::PlayerInteractionsManager;

// At 60 frames a second, a full turn takes 6 seconds.
constexpr float kSpin = 1.f;  // degrees a frame

}  // namespace

void PickUp::OnFrame() {
    RotateCenter->Turn(AroundAxis(kUp, kSpin));
}

void PickUp::LeaveIfFarAway() {
    if (!SectorManager::Instance().IsInActiveSector(Self().Position())) ReturnPickup();
}

void PickUp::OnTriggerEnter(Collider& other) {
    if (other.Self().Get<Character::CharacterSensor>()) TakePickUp();
}

void PickUp::TakePickUp() {
    // Comes before the return, as the manager plays the sound at the pick-up's position.
    PickUpManager::Instance().OnTakedPickup(*this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    if (!PoolManager::Instance()->ReturnToPool(*this)) Destroy(Self());
}

void MoneyPickup::TakePickUp() {
    // The upper end of the range is left out, so the added 1 makes 120 possible.
    const int amount = Random().Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Money, std::to_string(amount));
    PlayerInteractionsManager::ScenePlayer()->ChangeMoney(amount);
    PickUp::TakePickUp();
}

void HealthPickup::TakePickUp() {
    auto& player = *PlayerInteractionsManager::ScenePlayer();
    // Leaves before the base call, so the pack is neither logged nor taken.
    if (player.Health.Current >= player.Health.Max) return;

    // `at` throws for `Random`, whose -1 becomes a huge index.
    const float share = healthPacksValue.at(static_cast<std::size_t>(HealthPackType));
    InGameLogManager::Instance().RegisterNewMessage(MessageType::HealthPack, std::to_string(FloorToInt(share * 100.f)));
    // Rounded down: with a maximum of 112, a small pack gives 22 and not 22.4.
    player.AddHealth(std::floor(share * player.Health.Max));
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    Shop::PlayerStoreProfile::Instance().ChangeWeaponBullets(NameOf(BulletType), true);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Bullets, NameOf(BulletType));
    PickUp::TakePickUp();
}

}  // namespace KavoGame::PickUps
