#include "game/mission/save/game_configration.h"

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

/// A lower sensitivity is taken for a first run, so a slider must not go below it.
constexpr float kLeastSensitivity = 0.2f;

std::string UnlockKey(int playerNumber) {
    return "UnlockPlayer " + std::to_string(playerNumber);
}

void Save(std::string_view key, int value) {
    store::SetInt(key, value);
    store::Flush();
}

}  // namespace

void GameConfigration::OnStart() {
    if (Sensitivity() >= kLeastSensitivity) return;
    // The sensitivity tells that the rest were stored, so a kill must keep all of them or none.
    const store::Transaction defaults;
    SetSensitivity(1.f);
    SetSoundPlay(true);
    SetSkin(0);
    UnlockPlayer(0);
}

float GameConfigration::Sensitivity() {
    return store::Float(kSensitivity);
}

void GameConfigration::SetSensitivity(float value) {
    store::SetFloat(kSensitivity, value);
    store::Flush();
}

bool GameConfigration::SoundPlay() {
    return store::Int(kSound) == 1;
}

void GameConfigration::SetSoundPlay(bool value) {
    Save(kSound, value ? 1 : 0);
}

int GameConfigration::Skin() {
    return store::Int(kSkin);
}

void GameConfigration::SetSkin(int index) {
    Save(kSkin, index);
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
    return store::Int(kCurrentLevel);
}

void GameConfigration::SetCurrentLevel(int index) {
    Save(kCurrentLevel, index);
}

int GameConfigration::LevelClear() {
    return store::Int(kLevelClear);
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
