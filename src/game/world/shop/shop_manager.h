#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
namespace KavoGame::Character::Modes {
class CameraMode;
}

namespace KavoGame::Shop {

class AmmoShop;

/// Owns the shop's screen, and passes its buttons on to the stand that is open.
class ShopManager final : public engine::Component {
public:
    struct Links {
        engine::Ref<engine::ui::Text> WeaponNameText;
        engine::Ref<engine::ui::Text> DamageText;
        engine::Ref<engine::ui::Slider> DamageSlider;
        engine::Ref<engine::ui::Text> AttackSpeedText;
        engine::Ref<engine::ui::Slider> AttackSpeedSlider;
        engine::Ref<engine::ui::Text> PriceText;
        /// Its parent is hidden for a weapon that is not owned.
        engine::Ref<engine::ui::Text> CurrentAmmoText;
        engine::Ref<engine::ui::Text> currentMoney;
    };

    /// Throws when the scene has none.
    static ShopManager& Instance();

    Links UiLinks;
    engine::Ref<Character::Modes::CameraMode> MyCameraMode;

    /// Opens the stand that the player is at.
    void InitShop();
    /// Does nothing unless one is open.
    void DeInitShop();

    // These throw unless a stand is open.
    void NextWeapon();
    void PrevWeapon();
    void BuyWeapon();
    void UpdateMoney();

private:
    void OnCreate() override { instance = this; }

    static inline engine::Ref<ShopManager> instance;
    engine::Ref<AmmoShop> curentShop;
};

}  // namespace KavoGame::Shop
