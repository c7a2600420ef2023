#pragma once

#include "game/ads_telemetry/help/helpfull_integration_manager.h"

// Each "procent" is a share, in 0..1, of the most that there can be.
namespace KavoGame::GlobalComponent::HelpfulAds {

class HealingAds final : public HelpfulAds {
public:
    float HealProcent = 0.25f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

/// More time for a quest.
class TimeAds final : public HelpfulAds {
public:
    float ProcentTime = 0.25f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

class SecondBreathAds final : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

/// For the player's vehicle.
class RepairAds final : public HelpfulAds {
public:
    float RepairProcent = 0.5f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

/// Only for a shop that is open.
class MoneyAds final : public HelpfulAds {
public:
    int AddedMoney = 300;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Money; }
    void HelpAccepted() override;
};

/// A cartridge for the gun in hand.
class AmmoAds final : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

}  // namespace KavoGame::GlobalComponent::HelpfulAds
