#pragma once

namespace game {
class LoadExamples;
class LoadSceneController;
class MenuPanelManager;
}  // namespace game
namespace KavoGame::GlobalComponent {
class PerformanceDetecting;
}

namespace content::screens {

/// All panels of the city's menu. What works them goes on the manager's object.
void AddCityMenu(game::MenuPanelManager& panels);
/// `anyway` leads a machine that failed the test into the city.
void AddPerformanceTestScreen(KavoGame::GlobalComponent::PerformanceDetecting& test, game::LoadSceneController& anyway);
void AddBonusScreen(game::LoadExamples& scenes);

}  // namespace content::screens
