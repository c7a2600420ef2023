#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/core/profile/profile_names.h"
#include "game/core/slow_update_proc.h"
#include "game/world/pick_ups/pick_up_manager.h"

namespace KavoGame::PickUps {

/// Something that spins in a trigger volume until the player walks into it, or leaves the area.
class PickUp : public engine::Component {
public:
    engine::Ref<engine::Object> RotateCenter;

    /// An override gives what it holds, and then calls this.
    virtual void TakePickUp();
    /// One that did not come from the pool is destroyed.
    void ReturnPickup();

protected:
    void OnFrame() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void LeaveIfFarAway();

    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { LeaveIfFarAway(); }, 2.f};
};

class MoneyPickup final : public PickUp {
public:
    void TakePickUp() override;
};

/// A player at full health leaves it where it is.
class HealthPickup final : public PickUp {
public:
    /// Shares of full health, by size.
    static constexpr std::array healthPacksValue{0.2f, 0.4f, 0.8f};

    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;

    void TakePickUp() override;
};

/// One cartridge, whether or not the player owns the weapon.
class BulletsPickup final : public PickUp {
public:
    Shop::WeaponNameList BulletType = Shop::WeaponNameList::None;

    void TakePickUp() override;
};

}  // namespace KavoGame::PickUps
