#pragma once

#include "engine/scene/object.h"
#include "game/ads_telemetry/ads/reward_result.h"
#include "game/core/slow_update_proc.h"

namespace engine::ui {
class Text;
}

namespace KavoGame::GlobalComponent {

/// Pays the city's player for a video. It may be asked as often as the player likes: the time of the last press is
/// kept, and nothing waits for it.
class FreeMoneyManager final : public engine::Component {
public:
    int RewardedMoneyCount = 100;
    engine::Ref<engine::Object> MoneyButton;
    float UpdateTime = 120.f;  // seconds
    /// Game time of the last press.
    float lastWatchTime = 0.f;

    void ButtonClick();
    void Callback(game::RewardResult result) const;

private:
    static constexpr float kSlowUpdatePeriod = 1.f;  // seconds

    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    SlowUpdateProc slowUpdateProc{[] {}, kSlowUpdatePeriod};
};

}  // namespace KavoGame::GlobalComponent

namespace KavoGame::FollowUs {

/// Opens the maker's pages, and pays for the first visit. That goes to the stored money, which a running city would
/// overwrite, so it belongs in a menu.
class FollowUs final : public engine::Component {
public:
    static bool BonusUsed();
    static void SetBonusUsed(bool used);

    int bonus = 2000;
    engine::Ref<engine::ui::Text> bonusText;

    void openVkPage() { Open("communityPage"); }
    void openFBPage() { Open("socialPage"); }
    void ChangeText() const;

private:
    void OnStart() override { ChangeText(); }

    void Open(std::string_view setting) const;
};

}  // namespace KavoGame::FollowUs
