#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/artwork.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

/// One of the heroes on offer. Its place in the table is its number in the saved game.
struct Character {
    std::string Name;
    /// "Common", "Rare", or anything else for the rarest.
    std::string type;
    /// A line about it.
    std::string norvale;
    /// Of 100, and only for show.
    float health = 0.f;
    float energy = 0.f;
    float stamina = 0.f;
    int price = 0;
    engine::Ref<engine::Object> skinsObject;
};

/// Runs the main menu: the choice of a level and of a hero, the settings, and the offers. The public methods are what
/// its buttons call.
class CanvasManagment final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using TextRef = engine::Ref<engine::ui::Text>;
    using ImageRef = engine::Ref<engine::ui::Image>;

    static constexpr int kFreeCoins = 1500;
    static constexpr int RewardOf(int level) { return level * 500 + 1000; }
    /// Choosing this level or one beyond it is "Coming Soon".
    static constexpr int kComingSoonLevel = 20;

    // Choosing a level
    void Play();
    void FreeMode();
    void SetLevel(int level);
    void LevelSelection_oK();
    void CloseLevelSelection() { LevelPanel->SetActive(false); }
    void BackFromSelectMap();

    // Choosing a hero, and setting out
    void ClickCharacter(int index);
    void ChrachterSelection_Purchase();
    void BackCharacterSelection();
    void VideoTrySkin();
    void PlayGame();
    /// Shows which heroes are locked.
    void LoadCharacter();
    static int GetSkin();
    static int SetSkin(int index);
    bool SkinStatus() const;

    // The rest
    void SetTextCash();
    void WatchAdsGetMoney(bool isPlayerActive);
    void Sound();
    void SensitivitySlide();
    void OpenSetting() { ShowSettings(true); }
    void CloseSetting() { ShowSettings(false); }
    void OpenGarage();
    void Exit_yes();
    void ComingSoon();
    void ClickRate() { rate5stars->SetActive(true); }
    void ClickFirstGift();
    void ClosePopupRewardSkin();
    void ClickLatter() { characterBG->SetActive(true); }
    void ShowFullAds(std::string_view str);
    /// Fills a bar up to `value`, in a second, and a frame's growth beyond.
    static engine::Routine FillImagePower(ImageRef img, float value);

    std::vector<Character> characters;
    /// Holds the heroes' models.
    ObjectRef _skeinmanControl;

    ObjectRef mainMenu, MenuPanel, buttonGift, button7Day;
    TextRef txtCash;

    /// Its first child holds the buttons.
    ObjectRef LevelPanel;
    TextRef LevelHeader, LevelDetail, txtRewardMission;
    /// One each for every level, and one more for what comes after the last.
    std::vector<ImageRef> _levelImage;
    std::vector<std::string> LevelInfo;
    engine::ui::Artwork _played, _playing, _locking;

    ObjectRef ChrachterSelection, _selecting, PurchaseButton, VideoTrySkinButton, characterBG;
    TextRef characterName, characterType, characterNorvale, characterUnlocked, skinAmount;
    ImageRef characterHP, characterEN, characterST;
    std::vector<ObjectRef> listAvaTransform, _lockIcon;

    ObjectRef Settings, soundOn, soundOff;
    engine::Ref<engine::ui::Slider> Senstivity;

    ObjectRef Loading, popupWatchVideo, watchvideoNotEnough, _popupRewardSkin, rate5stars, uiLogin7Day;

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowProgress();
    void DescribeLevel(int level);
    void OfferDailyLogin();
    void InformationCharacter();
    /// Shows that hero's model alone, and marks its tile.
    void Present(int index);
    void StartGame();
    void ApplySound();
    void ShowSettings(bool show);

    int indexSkin = 0;  // the hero that is shown
};

}  // namespace game
