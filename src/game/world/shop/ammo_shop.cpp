/*
 * Runs a weapon stand, from the button shown in its trigger to browsing and buying. For each item
 * chosen, `CheckMovableObject` fills the screen and picks the object to show, `MoveWeapon` slides
 * it out frame by frame, and the camera turns to it. `lastMovableObject` remembers what is out, so
 * that the next change can send it back. `InitShop` has to run before the other public methods,
 * because it fetches the player, the profile, the screen's links and the camera mode that they
 * use.
 */
#include "game/world/shop/ammo_shop.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/storage/store.h"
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

// Clears only the axis of the slide, and keeps height and depth. An empty reference is fine, as a
// weapon that is no firearm may have no `BulletsObject`.
void PutBack(Ref<Object> shown) {
    if (shown) shown->SetLocalPosition({0.f, shown->LocalPosition().y, shown->LocalPosition().z});
}

}  // namespace

void AmmoShop::OnTriggerEnter(Collider& other) {
    if (!other.Self().Get<Character::CharacterSensor>()) return;
    PlayerInteractionsManager::Instance()->LastVisibleShop = this;
    PlayerInteractionsManager::Instance()->GetInShopButton->SetActive(true);
}

// Only the button goes; `LastVisibleShop` still names this stand.
void AmmoShop::OnTriggerExit(Collider& other) {
    if (other.Self().Get<Character::CharacterSensor>())
        PlayerInteractionsManager::Instance()->GetInShopButton->SetActive(false);
}

void AmmoShop::InitShop(const ShopManager::Links& newUilLinks, Ref<Character::Modes::CameraMode> newCameraMod) {
    // Without it, a stand opened again while its items still slide would leave one of them half out.
    MoveWeaponImmediatly(lastMovableObject, false);
    playerController = PlayerInteractionsManager::Instance()->Player();
    playerProfile = playerController->Self().Get<PlayerStoreProfile>();
    UiLinks = newUilLinks;
    // Read only after the call above has undone any blink. Otherwise a stand opened again in
    // mid-blink would take the red for the price's normal colour.
    textColor = UiLinks.PriceText->color;
    cameraMode = newCameraMod;
    currentWeapIndex = 0;
    // Needs the profile, the links and the index set above: it looks up ownership and writes to
    // the screen.
    lastMovableObject = CheckMovableObject();
    sliding = Run(MoveWeapon(lastMovableObject, true));
    InitCamera();
}

void AmmoShop::DeInitShop() {
    Withdraw();
    DeInitCamera();
}

void AmmoShop::InitCamera() {
    cameraManager = CameraManager::Instance();
    // Saved before the shop's own mode and target replace them. Each `InitShop` therefore needs
    // its `DeInitShop` before the next one, or the shop's mode would be saved as the old one.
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
    // Has to come before the new slide starts, because it stops every routine and would end that
    // one too.
    MoveWeaponImmediatly(lastMovableObject, false);
    // Adding size - 1 steps back without taking the unsigned index below zero: with 4 weapons,
    // left from 0 gives (0 + 3) % 4 = 3.
    currentWeapIndex = (currentWeapIndex + (right ? 1 : Weapons.size() - 1)) % Weapons.size();
    lastMovableObject = CheckMovableObject();
    cameraManager->SetCameraTarget(lastMovableObject);
    sliding = Run(MoveWeapon(lastMovableObject, true));
}

bool AmmoShop::IsOwned() const {
    return playerProfile->GetWeaponAvaible(NameOf(Item().WeaponName));
}

Ref<Object> AmmoShop::CheckMovableObject() {
    const WeaponInSale& item = Item();
    const bool owned = IsOwned();
    if (item.WeaponType != Weapon::WeaponType::Ranged) {
        UpdateInfo(!owned, true);
        return item.WeaponObject;
    }
    UpdateInfo(!owned, false);
    return owned ? item.BulletsObject : item.WeaponObject;
}

void AmmoShop::BuyWeapon() {
    const WeaponInSale& item = Item();
    const std::string_view name = NameOf(item.WeaponName);
    const float money = playerController->stats.money.Current;
    const bool isRanged = item.WeaponType == Weapon::WeaponType::Ranged;
    const bool owned = IsOwned();
    const store::Transaction purchase;  // a kill keeps both the weapon and the money that paid for it, or neither
    // At most one of the three sales applies, and the exact price is enough: with 20 left, a
    // cartridge at 20 is sold. A weapon that is owned and not ranged fits none of them, so it ends
    // in the blink however much money there is.
    if (isRanged && owned && money >= static_cast<float>(item.BulletPrice)) {
        playerProfile->ChangeWeaponBullets(name, true);
        playerController->ChangeMoney(-item.BulletPrice);
        // Comes after the payment, because it also redraws the money.
        return UpdateCurrentAmmoInfo();
    }
    if (isRanged && !owned && money >= static_cast<float>(item.Price)) {
        playerProfile->ChangeWeaponStatus(name, true);
        playerController->ChangeMoney(-item.Price);
        return ChangeWeaponOnBullet();
    }
    if (!isRanged && !owned && money >= static_cast<float>(item.Price)) {
        playerProfile->ChangeWeaponStatus(name, true);
        playerController->ChangeMoney(-item.Price);
        return UpdateInfo(false, true);
    }
    Run(BlinkPrice());
}

void AmmoShop::ChangeWeaponOnBullet() {
    // Goes before the assignment below, since it slides back whatever `lastMovableObject` names.
    // The weapon then moves in while its cartridges move out.
    Withdraw();
    lastMovableObject = Item().BulletsObject;
    sliding = Run(MoveWeapon(lastMovableObject, true));
    cameraManager->SetCameraTarget(lastMovableObject);
    UpdateInfo(false, false);
}

void AmmoShop::Withdraw() {
    // Without it, the slide out would go on against the slide back, and the item would stay where they meet.
    sliding.Stop();
    // Deliberately left out of `sliding`: the next slide is kept there, and stopping that one must
    // not cut this one short. `StopRoutines` still ends both.
    Run(MoveWeapon(lastMovableObject, false));
}

// `weaponPrice` wins over the other flag. Without it, `notHaveBullets` tells a weapon that is
// bought for good from a firearm that now sells cartridges.
void AmmoShop::UpdateInfo(bool weaponPrice, bool notHaveBullets) {
    const WeaponInSale& item = Item();
    UiLinks.WeaponNameText->SetValue(NameOf(item.WeaponName));
    UiLinks.DamageText->SetValue(fmt::format("Damage: {}", item.Damage));
    UiLinks.DamageSlider->SetValue(item.Damage);
    UiLinks.AttackSpeedText->SetValue(fmt::format("Attack speed: {}", item.AttackSpeed));
    UiLinks.AttackSpeedSlider->SetValue(item.AttackSpeed);
    UpdateMoney();

    ui::Text& ammo = *UiLinks.CurrentAmmoText;
    if (weaponPrice) {
        UiLinks.PriceText->SetNumber(item.Price);
        ammo.SetValue(" ");
        ammo.Self().Parent()->SetActive(false);
    } else if (notHaveBullets) {
        UiLinks.PriceText->SetValue("Bought");
        // Without it, a club would show the ammunition of the firearm shown before it.
        ammo.SetValue(" ");
        ammo.Self().Parent()->SetActive(false);
    } else {
        UiLinks.PriceText->SetNumber(item.BulletPrice);
        UpdateCurrentAmmoInfo();
    }
}

void AmmoShop::UpdateCurrentAmmoInfo() {
    ui::Text& ammo = *UiLinks.CurrentAmmoText;
    // The item shown before may have hidden it.
    ammo.Self().Parent()->SetActive(true);
    ammo.SetNumber(playerProfile->GetWeaponAmmo(NameOf(Item().WeaponName)));
    UpdateMoney();
}

void AmmoShop::UpdateMoney() {
    UiLinks.currentMoney->SetValue(fmt::format("{}", playerController->stats.money.Current));
}

void AmmoShop::MoveWeaponImmediatly(Ref<Object> shown, bool forwards) {
    StopRoutines();
    // Every item, and the price's colour: without that, one that was stopped on its way back would stay half out,
    // and a price stopped in a blink would stay red.
    if (UiLinks.PriceText) UiLinks.PriceText->color = textColor;
    for (const WeaponInSale& item : Weapons) {
        PutBack(item.WeaponObject);
        PutBack(item.BulletsObject);
    }
    // With `forwards` false, the work is done once everything is back at 0.
    if (!shown || !forwards) return;
    const Vec3 place = shown->LocalPosition();
    shown->SetLocalPosition({static_cast<float>(PushStrength), place.y, place.z});
}

// `PushSpeed` is a distance per frame, so the frame rate decides how long a slide lasts: from 0 to
// -1 at 0.1 takes about ten frames. It may end up to `kNearEnough` short of the target, which
// `MoveWeaponImmediatly` later evens out.
Routine AmmoShop::MoveWeapon(Ref<Object> shown, bool forwards) {
    Vec3 target = shown->LocalPosition();
    target.x = forwards ? static_cast<float>(PushStrength) : 0.f;
    while (true) {
        shown->SetLocalPosition(MoveTowards(shown->LocalPosition(), target, PushSpeed));
        if (Distance(shown->LocalPosition(), target) < kNearEnough) co_return;
        co_await EndOfFrame();
    }
}

// Lasts 3 × 0.2 = 0.6 s. Refusals in quick succession blink side by side, but each ends by setting
// `textColor`, so the price does not stay red.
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
