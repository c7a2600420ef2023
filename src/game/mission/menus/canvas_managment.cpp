/*
 * Runs the main menu, from the choice of a level or free mode, through the choice of a hero, to
 * the loading panel. Two hero numbers are at work: indexSkin is the one last picked for a look,
 * and the saved skin is the chosen one, so they differ while a locked hero is inspected. Play and
 * FreeMode set the shared LevelManager::mode, which the way back and the telemetry read later.
 * OnStart must read indexSkin before it describes a hero, since that number indexes the table.
 */
#include "game/mission/menus/canvas_managment.h"

#include "engine/audio/audio.h"
#include "engine/host/platform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/menus/daily_login.h"
#include "game/mission/save/database.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"

namespace game {

using namespace engine;

namespace {

// Where the hero stands for each screen.
constexpr Vec3 kBesideMainPanel{-0.45f, 0.66f, 33.f};
constexpr Vec3 kBehindLevelPanel{-0.45f, 0.66f, 36.f};
constexpr Vec3 kBesideSelection{-0.25f, 0.66f, 33.f};

constexpr float kLevelListLead = 1500.f;  // points
constexpr float kBarSeconds = 0.4f;
constexpr int kGiftSession = 2;
constexpr int kGiftCharacter = 2;

// A type it does not know is coloured like the rarest. The colour tag is left open, and
// InformationCharacter closes it after the type's name.
std::string_view TypeOpening(std::string_view type) {
    if (type == "Common") return "Type : <color=#FFFFFFFF>";
    return type == "Rare" ? "Type : <color=#F4C500FF>" : "Type : <color=#FF0000FF>";
}

}  // namespace

void CanvasManagment::OnCreate() {
    LevelHeader->SetValue("LEVEL 1");
    LevelDetail->SetValue(LevelInfo.at(0));
}

void CanvasManagment::OnStart() {
    time::SetFrameRateTarget(time::kDefaultFrameRate);
    time::SetScale(1.f);
    // Every hero is free from the first start on.
    for (int n = 0; n < std::ssize(characters); ++n) GameConfigration::UnlockPlayer(n);

    ShowProgress();
    ApplySound();
    SetTextCash();
    indexSkin = GameConfigration::Skin(static_cast<int>(characters.size()));
    LoadCharacter();
    InformationCharacter();
    OfferDailyLogin();
    if (store::Int("session") == kGiftSession && !GameConfigration::PlayerUnlock(kGiftCharacter)) ClickFirstGift();
}

// Levels count from 0, so the number of cleared levels is also the number of the next one to play.
// With 3 cleared, levels 0 to 2 look played, 3 is being played, and 4 onwards are locked and
// cannot be pressed.
void CanvasManagment::ShowProgress() {
    const int cleared = GameConfigration::LevelClear();
    for (int level = 0; const ImageRef& image : _levelImage) {
        image->artwork = level < cleared ? _played : (level == cleared ? _playing : _locking);
        image->UseNativeSize();
        image->Self().Get<ui::Button>()->SetInteractive(level++ <= cleared);
    }
    GameConfigration::SetCurrentLevel(cleared);
    DescribeLevel(cleared);
}

// Players see levels counted from 1: level 4 reads "LEVEL 5" and pays 3000. LevelInfo must have a
// line at that index, or at() throws.
void CanvasManagment::DescribeLevel(int level) {
    LevelHeader->SetValue(fmt::format("LEVEL {}", level + 1));
    LevelDetail->SetValue(LevelInfo.at(static_cast<std::size_t>(level)));
    txtRewardMission->SetValue(std::to_string(RewardOf(level)));
}

// IsOver is asked first because CheckClaimedLogin can begin a new day. Once day 7 is claimed the
// second call is skipped, so the menu does not move the count on to 8. If today's reward is
// already claimed, neither branch runs.
void CanvasManagment::OfferDailyLogin() {
    // Until the last day is claimed, a player who closed its panel must still find its button.
    if (UILogin7Day::IsOver()) {
        button7Day->SetActive(false);
    } else if (!UILogin7Day::CheckClaimedLogin()) {
        uiLogin7Day->SetActive(true);
    }
}

void CanvasManagment::Play() {
    _skeinmanControl->SetPosition(kBehindLevelPanel);
    ui::Box& list = ui::Box::Of(LevelPanel->Child(0));
    Object& current = _levelImage.at(static_cast<std::size_t>(GameConfigration::CurrentLevel()))->Self();
    list.SetOffset(list.Offset() - Vec2{ui::Box::Of(current).Offset().x + kLevelListLead, 0.f});
    LevelPanel->SetActive(true);
    mainMenu->SetActive(false);
    *LevelManager::mode = LevelManager::kMissionMode;
    AdsManager::instance->LogEventCloud("click_mission");
}

void CanvasManagment::SetLevel(int level) {
    GameConfigration::SetCurrentLevel(level);
    DescribeLevel(level);
    LevelSelection_oK();
}

void CanvasManagment::LevelSelection_oK() {
    // Turned away before anything moves, so the level list stays open. When SetLevel is the
    // caller, the level has already been stored and described.
    if (GameConfigration::CurrentLevel() >= kComingSoonLevel) return ComingSoon();
    _skeinmanControl->SetPosition(kBesideSelection);
    MenuPanel->SetActive(false);
    LevelPanel->SetActive(false);
    ChrachterSelection->SetActive(true);
    // The chosen hero goes on view, whichever was looked at last. InformationCharacter chooses
    // only unlocked heroes, so the purchase button is hidden.
    Present(GetSkin());
    PurchaseButton->SetActive(false);
    buttonGift->SetActive(false);
    LoadCharacter();
}

void CanvasManagment::FreeMode() {
    _skeinmanControl->SetPosition(kBesideSelection);
    MenuPanel->SetActive(false);
    ChrachterSelection->SetActive(true);
    buttonGift->SetActive(false);
    *LevelManager::mode = LevelManager::kFreeMode;
    Present(GetSkin());
    LoadCharacter();
    PurchaseButton->SetActive(false);
}

void CanvasManagment::BackFromSelectMap() {
    LevelPanel->SetActive(false);
    _skeinmanControl->SetPosition(kBesideMainPanel);
    buttonGift->SetActive(true);
    MenuPanel->SetActive(true);
    Present(GetSkin());
}

// The mode tells which way the player came in: free mode opens from the main panel, a mission from
// the level list.
void CanvasManagment::BackCharacterSelection() {
    if (LevelManager::IsFreeMode()) {
        _skeinmanControl->SetPosition(kBesideMainPanel);
        buttonGift->SetActive(true);
        MenuPanel->SetActive(true);
    } else {
        LevelPanel->SetActive(true);
        _skeinmanControl->SetPosition(kBehindLevelPanel);
    }
    ChrachterSelection->SetActive(false);
    Present(GetSkin());
}

void CanvasManagment::ClickCharacter(int index) {
    indexSkin = index;
    InformationCharacter();
}

// Looking at an unlocked hero is enough to choose it. A locked one shows its price instead, and
// the earlier choice stands.
void CanvasManagment::InformationCharacter() {
    const Character& shown = characters.at(static_cast<std::size_t>(indexSkin));
    characterName->SetValue(shown.Name);
    characterNorvale->SetValue(shown.norvale);
    characterType->SetValue(fmt::format("{}{}</color>", TypeOpening(shown.type), shown.type));
    characterHP->TweenFill(shown.health / 100.f, {.seconds = kBarSeconds});
    characterEN->TweenFill(shown.energy / 100.f, {.seconds = kBarSeconds});
    characterST->TweenFill(shown.stamina / 100.f, {.seconds = kBarSeconds});
    Present(indexSkin);

    PurchaseButton->SetActive(!SkinStatus());
    if (SkinStatus()) {
        SetSkin(indexSkin);
    } else {
        skinAmount->SetValue(std::to_string(shown.price));
    }
}

void CanvasManagment::Present(int index) {
    for (int n = 0; const Character& character : characters) character.skinsObject->SetActive(n++ == index);
    // A single marker moves from tile to tile. It keeps its local pose under the new parent, so
    // its offset is then cleared to line it up with that tile.
    _selecting->SetParent(listAvaTransform.at(static_cast<std::size_t>(index)), Keep::LocalPose);
    ui::Box::Of(*_selecting).SetOffset({});
}

void CanvasManagment::LoadCharacter() {
    // The first hero is everybody's.
    for (int n = 1; n < std::ssize(_lockIcon); ++n) {
        _lockIcon[static_cast<std::size_t>(n)]->SetActive(!GameConfigration::PlayerUnlock(n));
    }
    const int slots = static_cast<int>(listAvaTransform.size());
    // The first hero is counted without being asked about, hence the start at 1. With five tiles
    // and heroes 1 and 3 unlocked, the label reads "UNLOCKED 3/5".
    int unlocked = 1;
    for (int n = 1; n < slots; ++n) unlocked += GameConfigration::PlayerUnlock(n);
    if (slots >= 2) characterUnlocked->SetValue(fmt::format("UNLOCKED {}/{}", unlocked, slots));
}

void CanvasManagment::ChrachterSelection_Purchase() {
    Database& record = *Manager::database;
    const int price = characters.at(static_cast<std::size_t>(indexSkin)).price;
    if (record.Coin() < price) {
        watchvideoNotEnough->SetActive(true);
        _skeinmanControl->SetActive(false);
        return;
    }
    // The price comes off before the save, so the balance is already the lower one by then. The
    // redraw that follows finds the hero unlocked, hides the purchase button and makes it the
    // chosen one.
    record.SetCoin(record.Coin() - price);
    Manager::SaveDataWith([this] { GameConfigration::UnlockPlayer(indexSkin); });
    SetTextCash();
    LoadCharacter();
    InformationCharacter();
    Manager::instance->ShowMessage("Buy Successful!");
}

void CanvasManagment::PlayGame() {
    AdsManager::instance->ShowInterstitial({*this, &CanvasManagment::StartGame}, "start_level");
}

void CanvasManagment::VideoTrySkin() {
    const auto startTrial = [this] {
        // The trial is recorded apart from the chosen skin, and before StartGame, so that it is in
        // place when loading begins.
        GameConfigration::SetSkinTry(indexSkin);
        StartGame();
    };
    AdsManager::instance->ShowReward({*this, startTrial}, "click_try_skin");
}

void CanvasManagment::StartGame() {
    _skeinmanControl->SetPosition(kBehindLevelPanel).SetActive(false);
    ChrachterSelection->SetActive(false);
    // Showing the loading panel for the first time starts the load of the game scene, so mode,
    // level and hero must be settled by now.
    Loading->SetActive(true);
    AdsManager::instance->LogEventCloud(LevelManager::IsFreeMode() ? "play_free_mode" : "play_mission");
}

int CanvasManagment::GetSkin() {
    return GameConfigration::Skin();
}

int CanvasManagment::SetSkin(int index) {
    GameConfigration::SetSkin(index);
    return GetSkin();
}

bool CanvasManagment::SkinStatus() const {
    return GameConfigration::PlayerUnlock(indexSkin);
}

void CanvasManagment::SetTextCash() {
    txtCash->SetValue(std::to_string(Manager::database->Coin()));
}

void CanvasManagment::WatchAdsGetMoney(bool isPlayerActive) {
    // The flag is captured by value because the reward may be paid after this call has returned.
    // It decides whether the heroes' models come back once the offers are closed.
    const auto pay = [this, isPlayerActive] {
        Manager::database->SetCoin(Manager::database->Coin() + kFreeCoins);
        Manager::instance->SaveData();
        SetTextCash();
        popupWatchVideo->SetActive(false);
        watchvideoNotEnough->SetActive(false);
        _skeinmanControl->SetActive(isPlayerActive);
    };
    AdsManager::instance->ShowReward({*this, pay}, "click_free_gift");
}

void CanvasManagment::Sound() {
    GameConfigration::SetSoundPlay(!GameConfigration::SoundPlay());
    ApplySound();
}

void CanvasManagment::ApplySound() {
    const bool on = GameConfigration::SoundPlay();
    audio::SetVolume(on ? 1.f : 0.f);
    // Were the other icon left up, both would be shown once the sound is switched back.
    soundOn->SetActive(on);
    soundOff->SetActive(!on);
}

void CanvasManagment::SensitivitySlide() {
    GameConfigration::SetSensitivity(Senstivity->Value());
}

void CanvasManagment::ShowSettings(bool show) {
    _skeinmanControl->SetActive(!show);
    Settings->SetActive(show);
}

void CanvasManagment::OpenGarage() {
    scenes::Load("Garage");
}

void CanvasManagment::Exit_yes() {
    platform::Quit();
}

void CanvasManagment::ComingSoon() {
    Manager::instance->ShowMessage("Coming Soon");
}

void CanvasManagment::ClickFirstGift() {
    _popupRewardSkin->SetActive(true);
    GameConfigration::UnlockPlayer(kGiftCharacter);
}

void CanvasManagment::ClosePopupRewardSkin() {
    _popupRewardSkin->SetActive(false);
    ClickRate();
}

void CanvasManagment::ShowFullAds(std::string_view str) {
    AdsManager::instance->ShowInterstitial({}, str);
}

Routine CanvasManagment::FillImagePower(ImageRef img, float value) {
    img->SetFill(0.f);
    for (float fill = 0.f; fill <= value;) {
        // Growth is scaled by the target, so every bar takes the same time: with frames of 0.1 s,
        // a target of 0.8 grows by 0.08 a frame and one of 0.4 by 0.04.
        fill += time::Delta() * value;
        img->SetFill(fill);
        co_await NextFrame();
    }
}

}  // namespace game
