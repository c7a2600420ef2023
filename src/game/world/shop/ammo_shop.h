#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/character/attack_state.h"
#include "game/core/profile/profile_names.h"
#include "game/world/shop/shop_manager.h"

namespace KavoGame::Character {
class CameraManager;
}
namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::Shop {

class PlayerStoreProfile;

struct WeaponInSale {
    WeaponNameList WeaponName = WeaponNameList::None;
    Weapon::WeaponType WeaponType = Weapon::WeaponType::Ranged;
    /// What the stand shows. They rest at a local x of 0; only a firearm needs the second.
    engine::Ref<engine::Object> WeaponObject;
    engine::Ref<engine::Object> BulletsObject;
    /// Only for show.
    float Damage = 0.f;
    float AttackSpeed = 0.f;
    int Price = 0;
    /// Of one cartridge.
    int BulletPrice = 0;
};

/// A stand of weapons, which the player browses one by one. For a firearm that is owned, it sells ammunition. While the
/// player is in the trigger on its object, the button that opens it shows.
class AmmoShop final : public engine::Component {
public:
    std::vector<WeaponInSale> Weapons;
    /// The local x to which the item on offer slides, and how far it does in a frame.
    int PushStrength = -1;
    float PushSpeed = 0.1f;

    void InitShop(const ShopManager::Links& newUilLinks, engine::Ref<Character::Modes::CameraMode> newCameraMod);
    void DeInitShop();
    /// Wraps round.
    void NextWeapon(bool right);
    /// A purchase that cannot be made blinks the price, and offers help with money.
    void BuyWeapon();
    void UpdateMoney();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const WeaponInSale& Item() const { return Weapons.at(currentWeapIndex); }
    bool IsOwned() const;

    /// Sets the screen for the item, and answers what of it to show.
    engine::Ref<engine::Object> CheckMovableObject();
    void Withdraw();
    void ChangeWeaponOnBullet();
    void UpdateInfo(bool weaponPrice, bool notHaveBullets);
    void UpdateCurrentAmmoInfo();
    void InitCamera();
    void DeInitCamera();
    /// Stops every slide and blink, and puts that item where it goes at once.
    void MoveWeaponImmediatly(engine::Ref<engine::Object> shown, bool forwards);
    engine::Routine MoveWeapon(engine::Ref<engine::Object> shown, bool forwards);
    engine::Routine BlinkPrice();

    ShopManager::Links UiLinks;
    std::size_t currentWeapIndex = 0;
    engine::Ref<Character::CameraManager> cameraManager;
    engine::Ref<Character::Modes::CameraMode> cameraMode;  // the shop's own
    engine::Ref<engine::Object> lastMovableObject;         // the one on offer
    engine::RunningRoutine sliding;
    engine::Ref<Character::Modes::CameraMode> oldCameraMode;
    engine::Ref<engine::Object> oldCameraTarget;
    engine::Ref<PlayerStoreProfile> playerProfile;
    engine::Ref<Character::CharacterController::Player> playerController;
    engine::Color textColor;  // the price's own
};

}  // namespace KavoGame::Shop
