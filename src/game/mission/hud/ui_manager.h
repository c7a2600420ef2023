#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class ClipPlayer;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

/// The head-up display of "GamePlay": coins, the objective's count, wanted stars, and the rewards of the end panels.
class UIManager final : public engine::Component {
public:
    /// Every start writes a line that begins so, as an error. Nothing is wrong.
    static constexpr std::string_view kModeLine = "Mode = ";

    static inline engine::Ref<UIManager> instance;

    /// Adds to the saved coins, and shows them.
    void UpdateMoney(int amount);
    /// Flies money to the counter. When it arrives it is added both to the coins and to `totalReward`.
    void MoneyEffect(int reward) { FlyMoney(*moneyPositionStart, reward); }
    void MoneyEffectMission(int reward) { FlyMoney(*moneyPositionStartMission, reward); }

    void OnObjectiveComplete(int current, int target);
    void DeActiveObjectiveCount();
    void UpdateMissionPause(std::string_view text);
    /// Unfolds the first child of `submission`, in place of that object's own image.
    void ShowSubmission(bool shown);

    void IncreaseStarWanted();
    void DecreaseStarWanted();
    void EffectBlood();

    /// These fill in the end panel of a mission, and that of the free mode.
    void UpdateReward();
    void UpdateRewardFreeMode();
    /// A video pays three times `totalReward` at once, and leaves that as it is.
    void WatchAdsX3Reward();
    void WatchAdsX3RewardFreeMode();

    /// The parent of flying money.
    engine::Ref<engine::Object> canvas;
    engine::Template moneyEffect;
    engine::Ref<engine::Object> moneyPositionStart, moneyPositionStartMission, moneyPositionEnd;
    engine::Ref<engine::ui::Text> txtMoney;
    engine::Ref<engine::ui::Text> _countObjective;
    engine::Ref<engine::ui::Image> _fillObjective;
    engine::Ref<engine::ui::Text> missionInPause;
    engine::Ref<engine::Object> submission;
    engine::Ref<engine::ui::Text> txtCurReward, txtX3Reward, txtCurRewardFreeMode, txtX3RewardFreeMode;
    engine::Ref<engine::Object> buttonX3, buttonX3FreeMode;
    engine::Ref<engine::Object> wantedPanel;
    std::vector<engine::Ref<engine::Object>> listStarWanted;
    engine::Ref<engine::ClipPlayer> effectBlood;

    int starWanted = 0;
    /// The coins that leaving a won level pays; in the free mode, those collected.
    int totalReward = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void FlyMoney(const engine::Object& from, int reward);
    void ShowReward(engine::ui::Text& plain, engine::ui::Text& tripled) const;
    void OfferTripleReward(std::string_view placement, engine::Ref<engine::ui::Text> shown,
                           engine::Ref<engine::Object> button);
};

/// Keeps the text of its object showing the coins.
class CashUpdate final : public engine::Component {
public:
    /// Set, it leaves the text alone.
    bool WebCount = false;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::ui::Text> Cash;
};

}  // namespace game
