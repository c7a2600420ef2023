#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/artwork.h"
#include "game/core/profile/profile_names.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace KavoGame::Character::Stats {

/// The tabs of the upgrade screen.
enum class PanelsList { none = -1, MeleeWeapon, RangeWeapon, Fists, Personage, Car };

/// The button of one tab, and its looks when it is chosen and when it is not.
struct UpgradePanel {
    std::string name;
    PanelsList type = PanelsList::none;
    engine::Ref<engine::ui::Image> background;
    engine::ui::Artwork onButton;
    engine::ui::Artwork offButton;
};

/// The row of one stat on the upgrade screen.
class UpgradeElement final : public engine::Component {
public:
    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    engine::Ref<engine::ui::Image> ButtonImage;
    /// Shows the stat's level.
    engine::Ref<engine::ui::Slider> progressBar;

    /// The action of its button.
    void Upgrade();
    /// Dims the button while the player's level is too low.
    void UpdateButtonImage();
    /// The action of its tab's button.
    void SwitchButton();

private:
    void OnStart() override;
    void OnEnable() override { UpdateButtonImage(); }
};

/// The upgrade screen, on which points raise stats.
class UpgradeManager final : public engine::Component {
public:
    static constexpr engine::Order kOrder = engine::Order::Early;

    /// The first that was created. Throws when there is none.
    static UpgradeManager& Instance();

    engine::Ref<engine::ui::Text> level;
    engine::Ref<engine::ui::Text> skillPoints;
    engine::Ref<engine::ui::Text> experienceCurrent;
    engine::Ref<engine::ui::Text> experienceTarget;
    engine::Ref<engine::ui::Slider> experienceSlider;
    std::vector<UpgradePanel> panels;
    /// The player's level that it takes to raise a stat from each of its levels. Beyond the end, the last one counts.
    std::vector<int> LevelPerStatLevel;

    /// Spends a point, and the player feels it at once. What cannot be bought is only logged.
    void Upgrade(UpgradeElement& element);
    void UpgradeStat(UpgradeElement& element) { Upgrade(element); }
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;

    /// Shows level, points and experience: for whatever opens the screen.
    void UpdatePanels();
    void UpdateSP();
    static void LoadCurrentUpgrades(UpgradeElement& element);
    void SwitchBackground(PanelsList panel);

private:
    void OnCreate() override;

    static inline engine::Ref<UpgradeManager> instance;
};

}  // namespace KavoGame::Character::Stats
