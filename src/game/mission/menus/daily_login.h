#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

class CanvasManagment;

/// A coin that floats up and then flies to the purse.
class CoinEff final : public engine::Component {
public:
    engine::Ref<engine::Object> _target;

    void Init();

private:
    engine::Routine Fly();
};

/// The panel of seven daily rewards. A day lasts until it is claimed, and missed days neither count nor expire.
class UILogin7Day final : public engine::Component {
public:
    static constexpr int kDays = 7;
    static inline engine::Ref<UILogin7Day> instance;

    /// The login day, from 1; 0 before the first check.
    static int GetCountDayLogin();
    /// Whether today's reward has been claimed. It begins the next login day if that is due.
    static bool CheckClaimedLogin();
    /// Whether the last day's reward has been claimed, after which the calendar has nothing more to give.
    static bool IsOver();
    /// What a day pays, unless it gives a hero that is still locked.
    static int CoinsOf(int day);

    void ButtonClaim(int mul);
    void ButtonClaimX2Ads();
    void CloseLogin() { Self().SetActive(false); }

    /// By day. A tile's first child is its highlight.
    std::vector<engine::Ref<engine::Object>> listUIReward;
    std::vector<engine::Ref<engine::Object>> _listCheckClaim;
    engine::Ref<engine::Object> btnActiveClaim, btnActiveClaimX2, _btOk;
    engine::Ref<CanvasManagment> mainUI;
    std::vector<engine::Ref<CoinEff>> _coinEff;

private:
    void OnCreate() override;
    void OnEnable() override;

    void GiveReward(int mul);
    void ShowDay();

    int countLogin = 0;
    bool isReady = false;  // today's reward can be claimed
};

}  // namespace game
