#pragma once

#include "game/core/constants.h"

namespace game {

/// What the city kit carries from one scene to the next. Its first use also keeps the screen from sleeping.
class MApplication {
public:
    /// The level that was chosen in the level list, counted from 1.
    static int CurrentLevel() { return instance().currentLevel; }
    static void SetCurrentLevel(int level) { instance().currentLevel = level; }

    /// How the menu opens next time.
    static Constants::MenuState MenuState() { return instance().menuState; }
    static void SetMenuState(Constants::MenuState state) { instance().menuState = state; }

private:
    MApplication();
    static MApplication& instance();

    int currentLevel = 1;
    Constants::MenuState menuState = Constants::MenuState::None;
};

}  // namespace game
