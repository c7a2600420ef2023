#pragma once

#include "content/screens/city/city_hud.h"

namespace content::screens {

/// The list of quests, the countdown, the dialogs and the panel of rewards, each with its manager.
void AddQuestScreens(const CityHud& hud);
/// The testers' cheats, on the pause panel, and the frame rate. Only a development build shows them.
void AddDevelopmentAids(const CityHud& hud);

}  // namespace content::screens
