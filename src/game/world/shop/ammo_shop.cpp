#include "game/world/shop/ammo_shop.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/sensors/character_sensor.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Shop {
namespace {

using namespace engine;
using namespace GlobalComponent::HelpfulAds;
using Character::CameraManager;
using Character::PlayerInteractionsManager;

constexpr int kBlinks = 3;
constexpr float kBlinkTime = 0.1f;  // seconds on, and as many off
constexpr Color kRefusal{1.f, 0.f, 0.f};
constexpr float kNearEnough = 0.1f;  // to the end of a slide

void PutBack(Ref<Object> shown) {
    if (shown) shown->SetLocalPosition({0.f, shown->LocalPosition().y, shown->LocalPosition().z});
}

}  // namespace

void AmmoShop::OnTriggerEnter(Collider& other) {
    if (!other.Self().Get<Character::CharacterSensor>()) return;
    PlayerInteractionsManager::Instance()->LastVisibleShop = this;
    PlayerInteractionsManager::Instance()->GetInShopButton->SetActive(true);
}

void AmmoShop::OnTriggerExit(Collider& other) {
    if (other.Self().Get<Character::CharacterSensor>())
        PlayerInteractionsManager::Instance()->GetInShopButton->SetActive(false);
}

void AmmoShop::InitShop(const ShopManager::Links& newUilLinks, Ref<Character::Modes::CameraMode> newCameraMod) {
    // Without it, a stand opened again while its items still slide would leave one of them half out.
    StopMoving();
    playerController = PlayerInteractionsManager::Instance()->Player();
    playerProfile = playerController->Self().Get<PlayerStoreProfile>();
    UiLinks = newUilLinks;
    textColor = UiLinks.PriceText->color;
    cameraMode = newCameraMod;
    currentWeapIndex = 0;
    Present();
    InitCamera();
}

void AmmoShop::DeInitShop() {
    Withdraw();
    DeInitCamera();
}

void AmmoShop::InitCamera() {
    cameraManager = CameraManager::Instance();
    oldCameraMode = cameraManager->GetCameraMode();
    oldCameraTarget = cameraManager->CameraTarget;
    cameraManager->SetMode(cameraMode);
    cameraManager->SetCameraTarget(Item().WeaponObject);
}

void AmmoShop::DeInitCamera() {
    cameraManager = CameraManager::Instance();
    cameraManager->SetCameraTarget(oldCameraTarget);
    cameraManager->SetMode(oldCameraMode);
}

void AmmoShop::NextWeapon(bool right) {
    StopMoving();
    currentWeapIndex = (currentWeapIndex + (right ? 1 : Weapons.size() - 1)) % Weapons.size();
    Present();
    cameraManager->SetCameraTarget(lastMovableObject);
}

bool AmmoShop::IsOwned() const {
    return playerProfile->GetWeaponAvaible(NameOf(Item().WeaponName));
}

void AmmoShop::BuyWeapon() {
    const bool buysBullets = SellsBullets();
    const int price = buysBullets ? Item().BulletPrice : Item().Price;
    // Pressing for a club that is already owned is answered like a lack of money.
    if (playerController->stats.money.Current < static_cast<float>(price) || (IsOwned() && !buysBullets)) {
        Run(BlinkPrice());
        return;
    }

    const std::string_view name = NameOf(Item().WeaponName);
    buysBullets ? playerProfile->ChangeWeaponBullets(name, true) : playerProfile->ChangeWeaponStatus(name, true);
    playerController->ChangeMoney(-price);
    UpdateInfo();
    if (SellsBullets() && !buysBullets) ChangeWeaponOnBullet();
}

void AmmoShop::ChangeWeaponOnBullet() {
    Withdraw();
    Present();
    cameraManager->SetCameraTarget(lastMovableObject);
}

void AmmoShop::Present() {
    lastMovableObject = SellsBullets() ? Item().BulletsObject : Item().WeaponObject;
    UpdateInfo();
    sliding = Run(MoveWeapon(lastMovableObject, true));
}

void AmmoShop::Withdraw() {
    sliding.Stop();
    Run(MoveWeapon(lastMovableObject, false));
}

void AmmoShop::UpdateInfo() {
    const WeaponInSale& item = Item();
    UiLinks.WeaponNameText->SetValue(NameOf(item.WeaponName));
    UiLinks.DamageText->SetValue(fmt::format("Damage: {}", item.Damage));
    UiLinks.DamageSlider->SetValue(item.Damage);
    UiLinks.AttackSpeedText->SetValue(fmt::format("Attack speed: {}", item.AttackSpeed));
    UiLinks.AttackSpeedSlider->SetValue(item.AttackSpeed);
    UpdateMoney();
    UpdateCurrentAmmoInfo();

    if (SellsBullets()) return UiLinks.PriceText->SetNumber(item.BulletPrice);
    IsOwned() ? UiLinks.PriceText->SetValue("Bought") : UiLinks.PriceText->SetNumber(item.Price);
}

void AmmoShop::UpdateCurrentAmmoInfo() {
    ui::Text& ammo = *UiLinks.CurrentAmmoText;
    ammo.Self().Parent()->SetActive(SellsBullets());
    if (!SellsBullets()) return ammo.SetValue(" ");
    ammo.SetNumber(playerProfile->GetWeaponAmmo(NameOf(Item().WeaponName)));
}

void AmmoShop::UpdateMoney() {
    UiLinks.currentMoney->SetNumber(RoundToInt(playerController->stats.money.Current));
}

void AmmoShop::StopMoving() {
    StopRoutines();
    if (UiLinks.PriceText) UiLinks.PriceText->color = textColor;
    for (const WeaponInSale& item : Weapons) {
        PutBack(item.WeaponObject);
        PutBack(item.BulletsObject);
    }
}

Routine AmmoShop::MoveWeapon(Ref<Object> shown, bool forwards) {
    Vec3 target = shown->LocalPosition();
    target.x = forwards ? static_cast<float>(PushStrength) : 0.f;
    while (true) {
        shown->SetLocalPosition(MoveTowards(shown->LocalPosition(), target, PushSpeed));
        if (Distance(shown->LocalPosition(), target) < kNearEnough) co_return;
        co_await EndOfFrame();
    }
}

Routine AmmoShop::BlinkPrice() {
    HelpfullIntegrationManager::Offer(HelpfullAdsType::Money);
    for (int i = 0; i < kBlinks; ++i) {
        UiLinks.PriceText->color = kRefusal;
        co_await Seconds(kBlinkTime);
        UiLinks.PriceText->color = textColor;
        co_await Seconds(kBlinkTime);
    }
}

}  // namespace KavoGame::Shop
