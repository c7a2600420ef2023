#pragma once

#include "engine/scene/object.h"

namespace game {

/// The mission mode's settings and progress, each stored the moment that it changes. As a component, it stores the
/// defaults on a first run.
///
/// A stored value out of its range reads as its nearest bound, which is stored again.
class GameConfigration final : public engine::Component {
public:
    static constexpr float kLeastSensitivity = 0.2f;
    static constexpr float kMostSensitivity = 2.f;
    /// The levels that the menu offers: the campaign's, and one more that is still to come.
    static constexpr int kLevelCount = 20;

    static float Sensitivity();
    static void SetSensitivity(float value);
    static bool SoundPlay();
    static void SetSoundPlay(bool value);

    /// The index of the chosen character, among `characters`. Without them, as it is stored.
    static int Skin(int characters);
    static int Skin();
    static void SetSkin(int index);
    /// The index of the character to try in the next game, among `characters`; 0 for none.
    static int SkinTry(int characters);
    static int SkinTry();
    static void SetSkinTry(int index);
    static bool PlayerUnlock(int PlayerNumber);
    static void SetPlayerUnlock(int PlayerNumber, bool value);
    static void UnlockPlayer(int Number) { SetPlayerUnlock(Number, true); }

    /// The index of the level to play, from 0; `kLevelCount` is the one to come.
    static int CurrentLevel();
    /// The same, among the `levels` that a scene holds.
    static int CurrentLevel(int levels);
    static void SetCurrentLevel(int index);
    /// How many levels have been cleared.
    static int LevelClear();
    /// Counts one more.
    static void SetLevelClear();
    /// For a level that was won: counts it, and answers true, unless it had been cleared before.
    static bool CheckLevelUnlock();

    static void SetCash(int value);

private:
    void OnStart() override;
};

}  // namespace game
