#include "game/mission/save/game_configration.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/store.h"

namespace game {
namespace {

using namespace engine;

constexpr std::string_view kSensitivity = "Sensitivity";
constexpr std::string_view kSound = "Sound";
constexpr std::string_view kSkin = "Skin";
constexpr std::string_view kSkinTry = "SkinTry";
constexpr std::string_view kCurrentLevel = "CurrentLevel";
constexpr std::string_view kLevelClear = "LevelClear";
constexpr std::string_view kCash = "Cash";

constexpr float kDefaultSensitivity = 1.f;

/// The indices into a table of `count`.
store::Range<int> IndexIn(int count) {
    return {0, std::max(count, 1) - 1};
}

std::string UnlockKey(int playerNumber) {
    return "UnlockPlayer " + std::to_string(playerNumber);
}

void Save(std::string_view key, int value) {
    store::SetInt(key, value);
    store::Flush();
}

}  // namespace

// A first run has no sensitivity yet, and one below what the slider allows brings back the defaults too.
void GameConfigration::OnStart() {
    const float stored = store::Float(kSensitivity);  // 0 for none, and for another kind of value, which is named
    if (stored >= kLeastSensitivity) return;
    if (store::Has(kSensitivity) && stored != 0.f) {
        log::Warning(
            "The saved setting \"{}\" holds {}, which the game cannot use, and the settings are set to their "
            "defaults",
            kSensitivity, stored);
    }
    // The sensitivity tells that the rest were stored, so a kill must keep all of them or none.
    const store::Transaction defaults;
    SetSensitivity(kDefaultSensitivity);
    SetSoundPlay(true);
    SetSkin(0);
    UnlockPlayer(0);
}

// None at all is 0, which reads as the least. Only a stored value is corrected in the store, so a profile erased in
// play still gets its defaults at the next start.
float GameConfigration::Sensitivity() {
    return store::Float(kSensitivity, kLeastSensitivity, {kLeastSensitivity, kMostSensitivity});
}

void GameConfigration::SetSensitivity(float value) {
    store::SetFloat(kSensitivity, value);
    store::Flush();
}

bool GameConfigration::SoundPlay() {
    return store::Int(kSound, 0, {0, 1}) == 1;
}

void GameConfigration::SetSoundPlay(bool value) {
    Save(kSound, value ? 1 : 0);
}

int GameConfigration::Skin(int characters) {
    return store::Int(kSkin, 0, IndexIn(characters));
}

int GameConfigration::Skin() {
    return store::Int(kSkin);
}

void GameConfigration::SetSkin(int index) {
    Save(kSkin, index);
}

int GameConfigration::SkinTry(int characters) {
    return store::Int(kSkinTry, 0, IndexIn(characters));
}

int GameConfigration::SkinTry() {
    return store::Int(kSkinTry);
}

void GameConfigration::SetSkinTry(int index) {
    Save(kSkinTry, index);
}

bool GameConfigration::PlayerUnlock(int PlayerNumber) {
    return store::Int(UnlockKey(PlayerNumber)) == 1;
}

void GameConfigration::SetPlayerUnlock(int PlayerNumber, bool value) {
    Save(UnlockKey(PlayerNumber), value ? 1 : 0);
}

int GameConfigration::CurrentLevel() {
    return store::Int(kCurrentLevel, 0, {0, kLevelCount});
}

int GameConfigration::CurrentLevel(int levels) {
    return store::Int(kCurrentLevel, 0, IndexIn(levels));
}

void GameConfigration::SetCurrentLevel(int index) {
    Save(kCurrentLevel, index);
}

int GameConfigration::LevelClear() {
    return store::Int(kLevelClear, 0, {0, kLevelCount});
}

void GameConfigration::SetLevelClear() {
    Save(kLevelClear, LevelClear() + 1);
}

bool GameConfigration::CheckLevelUnlock() {
    const bool isNew = CurrentLevel() >= LevelClear();
    if (isNew) SetLevelClear();
    return isNew;
}

void GameConfigration::SetCash(int value) {
    Save(kCash, value);
}

}  // namespace game
