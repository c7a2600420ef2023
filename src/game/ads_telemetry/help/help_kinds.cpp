/*
 * Carries out what each kind of help promises once its video has been watched. The manager calls
 * `HelpAccepted` on the kind it offered, and the effect goes straight to the player, the last
 * driven vehicle or the quest timer.
 */
#include "game/ads_telemetry/help/help_kinds.h"

#include <fmt/format.h>

#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/in_game_log_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"
#include "game/world/quests/qwest_timer_manager.h"
#include "game/world/shop/shop_manager.h"

namespace KavoGame::GlobalComponent::HelpfulAds {

using Character::PlayerInteractionsManager;

void HealingAds::HelpAccepted() {
    auto& player = *PlayerInteractionsManager::ScenePlayer();
    // The share is of the maximum and not of what is missing: with a maximum of 100, 0.25 adds 25
    // at any level of health.
    player.AddHealth(player.Health.Max * HealProcent);
    // Shows the share and not the points gained: 0.25 is shown as "25% ".
    InGameLogManager::Instance().RegisterNewMessage(MessageType::HealthPack,
                                                    fmt::format("{}% ", static_cast<int>(HealProcent * 100.f)));
}

void TimeAds::HelpAccepted() {
    // The timer gets the bare share and works out the time itself.
    Qwest::QwestTimerManager::Instance().AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

void SecondBreathAds::HelpAccepted() {
    auto& stamina = PlayerInteractionsManager::ScenePlayer()->stats.stamina;
    stamina.Change(stamina.Max * RecoveryProcent);
}

void RepairAds::HelpAccepted() {
    // Needs a vehicle that the player has driven, so offer this kind only when there is one.
    Vehicle::VehicleStatus& status = *PlayerInteractionsManager::Instance()->LastDrivableVehicle->GetVehicleStatus();
    status.Repair(status.Health.Max * RepairProcent);
}

void MoneyAds::HelpAccepted() {
    PlayerInteractionsManager::ScenePlayer()->ChangeMoney(AddedMoney);
    // Comes after the change, so that the shop refreshes with the new sum.
    Shop::ShopManager::Instance().UpdateMoney();
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
}

void AmmoAds::HelpAccepted() {
    PlayerInteractionsManager::ScenePlayer()->AddAmmoForCurrentWeapon();
}

}  // namespace KavoGame::GlobalComponent::HelpfulAds
