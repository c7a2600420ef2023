#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/quality/performance_tests.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
namespace game {
class LoadSceneController;
class MenuPanelManager;
}  // namespace game

namespace KavoGame::GlobalComponent {

/// The city kit's analytics events. Without a hub, nothing is sent.
namespace Analytics {
void InitialQualitySet(std::string_view qualityName, int qualityValue);
void PlayBonusGame();
}  // namespace Analytics

/// In the menu, beside a `LoadSceneController`: sends the player to the test until that has chosen a level.
class PerformanceDetectingManager final : public engine::Component {
public:
    /// Before the panel manager opens its first panel.
    static constexpr engine::Order kOrder = engine::Order::Early;

    engine::Ref<game::MenuPanelManager> MenuPanelManager;

private:
    void OnStart() override;
};

/// Runs groups of tests, one group after another for as long as the machine does well, and stores a quality level by
/// the mean of their results.
class PerformanceDetecting final : public engine::Component {
public:
    struct TestGroup {
        std::string Name;
        /// At least one.
        std::vector<engine::Ref<PerformanceTest>> PerformanceTests;
    };

    /// Each must be exceeded.
    float ResultToUltraQuality = 95.f;
    float ResultToHighQuality = 70.f;
    float ResultToMidQuality = 50.f;
    float ResultToLowQuality = 20.f;
    std::vector<TestGroup> TestGroups;
    /// Shown to a machine that is too slow for any level.
    engine::Ref<engine::Object> ResultPanel;
    engine::Ref<game::LoadSceneController> MainMenuLoader, BonusGameLoader;
    engine::Ref<engine::ui::Slider> ProgressBar;
    engine::Ref<engine::ui::Text> ProgressText;

    void PlayBonusGame();
    void EndTest(float result, engine::Ref<PerformanceTest> test);

private:
    void OnStart() override;
    void OnStep() override;

    std::optional<float> Score() const;
    bool IsLagging() const { return Score().value_or(ResultToMidQuality) < ResultToMidQuality; }
    float ExpectedSeconds() const;
    void StartTestGrop();
    /// It begins with a Cyrillic capital Es, not a Latin C, as it always has.
    void Сonclude(float res);

    float detectingTime = 0.f;  // what is left of the bar
    std::size_t index = 0;
    std::vector<std::pair<engine::Ref<PerformanceTest>, float>> testResults;
    bool testEnd = false;
};

}  // namespace KavoGame::GlobalComponent
