/*
 * Shows the running quests and the rewards of a completed one. The list copies its rows from the
 * manager's ActiveQwests whenever it is refreshed, and clicks on a row go back to the manager as a
 * mark or an abandonment. The arrow toggle works on the stored setting, not on a state of its own.
 * The reward panel builds its lines from pooled templates and holds the game paused until it has
 * faded out.
 */
#include "game/world/quests/qwest_panels.h"

#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/ui/ui.h"
#include "game/core/gameplay_utils.h"
#include "game/core/menus/back_button.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/weapons/weapon.h"
#include "game/world/quests/qwest_manager.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::GlobalComponent::Qwest {

using namespace engine;
using game::BackButton;
using game::GameplayUtils;

// Sets the toggle without notifying, as this only displays the stored choice.
void QwestArrowToggle::OnEnable() {
    // Otherwise a switch turned off in an earlier game would show on, beside a hidden arrow.
    Self().Get<ui::Toggle>()->SetOn(QwestProfile::QwestArrow(), ui::Notify::No);
}

// Stored first, because RefreshQwestArrow reads the choice back from the profile.
void QwestArrowToggle::Toggle(bool isOn) {
    QwestProfile::SetQwestArrow(isOn);
    QwestManager::Instance().RefreshQwestArrow();
}

// Rows without a quest hold null, so a click on one is ignored here and in CancelQwest.
void QwestUIRecord::RecordClick() {
    if (Qwest) QwestManager::Instance().Mark(Qwest);
}

void QwestUIRecord::CancelQwest() {
    if (Qwest) QwestManager::Instance().Abandon(*Qwest);
}

void QwestPanelManager::Refresh() {
    if (!QwestManager::Exists()) return;
    const QwestManager& manager = QwestManager::Instance();
    Records.front()->Self().SetActive(manager.ActiveQwests.empty());
    // Row 0 is the message for an empty list, so row n shows ActiveQwests[n - 1]. With four
    // records and two quests, rows 1 and 2 are filled and row 3 is cleared and hidden. Quests
    // beyond the last record are not listed.
    for (std::size_t row = 1; row < Records.size(); ++row) {
        const Ref<Qwest> quest = row <= manager.ActiveQwests.size() ? manager.ActiveQwests[row - 1] : nullptr;
        Records[row]->Qwest = quest;
        Object& object = Records[row]->Self().SetActive(static_cast<bool>(quest));
        if (!quest) continue;
        object.GetInChildren<ui::Text>()->SetValue(quest->GetQwestStatus());
        object.Get<ui::Image>()->artwork = quest == manager.MarkedQwest ? markSprite : defaultSprite;
    }
}

QwestCompletePanel& QwestCompletePanel::Instance() {
    if (!instance) throw std::runtime_error("Qwest Complete Panel Not Find");
    return *instance;
}

// The scale is set back to one because the line is put under a new parent and may have been used
// before.
QwestCompleteLineContent& QwestCompletePanel::AddLine(const Template& sample) const {
    Object& line = *PoolManager::Instance()->GetFromPool(sample);
    line.SetParent(ContentContainer, Keep::LocalPose);
    return *line.SetLocalScale(kOne).Get<QwestCompleteLineContent>();
}

void QwestCompletePanel::AddText(const std::string& text, Color color) const {
    ui::Text& label = *AddLine(LineWithTextSample).TextSample;
    label.SetValue(text);
    label.color = color;
}

void QwestCompletePanel::ShowCompletedQwestInfo(const Qwest& qwest) {
    constexpr Color kGreen = Color::Hex(0x4CD97B);
    constexpr Color kRed = Color::Hex(0xFF4D4D);
    MissionCompletePanel->SetActive(true);
    BackButton::ChangeBackButtonsStatus(false);
    // Lines from an earlier showing go back to the pool first, or the rewards of two quests would
    // stand together.
    for (const Ref<Object>& line : ContentContainer->Children()) PoolManager::Instance()->ReturnToPool(line);

    if (qwest.MoneyReward > 0) AddText(fmt::format("+{} $", qwest.MoneyReward), kWhite);
    if (qwest.GunReward != Shop::WeaponNameList::None) {
        AddLine(LineWithImageSample).ImageSample->artwork =
            Shop::PlayerStoreProfile::Instance().GetWeaponByName(qwest.GunReward)->image;
    }
    // Only the direction of a change is shown, not its size: 0.5 gives a green line with a plus,
    // -2 a red one with a minus, and 0 none.
    for (const auto& [faction, change] : qwest.RelationRewards) {
        if (change != 0.f)
            AddText(fmt::format("{}{} respect", change > 0.f ? "+" : "-", NameOf(faction)),
                    change > 0.f ? kGreen : kRed);
    }

    // If something else has paused the game already, timeWasFreezed stays as it is, so that hiding
    // this panel does not end a pause that it did not begin.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void QwestCompletePanel::HideQwestInfo() {
    Run(HideOnceFaded());
}

// Checks the opacity once a frame and goes on when it is 0.1 or less; it does not change the
// opacity itself.
Routine QwestCompletePanel::HideOnceFaded() {
    while (Opacity->opacity > 0.1f) co_await NextFrame();
    // The exchange clears the flag as it reads it, so if two of these routines overlap, the game
    // is resumed only once.
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    BackButton::ChangeBackButtonsStatus(true);
    MissionCompletePanel->SetActive(false);
}

}  // namespace KavoGame::GlobalComponent::Qwest
