/*
 * Sends the player of an ungraded machine from the menu to the performance test, runs that test
 * and turns its mean result into a stored quality level. StartTestGrop starts a group, each
 * finished test reports to EndTest, and that waits for the others or moves on until the run
 * concludes. The progress bar follows its own clock and has no say in when the tests end.
 */
#include "game/core/quality/performance_detecting.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/analytics/analytics_manager.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_names.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/scene_flow/load_scene_controller.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using game::BaseProfile;
using game::SystemSettingsList;
using Quality::QualityManager;
using UITemplate::Analytics::BaseAnalyticsManager;

void Analytics::InitialQualitySet(std::string_view qualityName, int qualityValue) {
    if (const auto hub = BaseAnalyticsManager::Instance)
        hub->SendIntEvent("set-initial-quality", qualityName, qualityValue);
}

void Analytics::PlayBonusGame() {
    if (const auto hub = BaseAnalyticsManager::Instance) hub->SendEvent("play-bonus-game");
}

void PerformanceDetectingManager::OnStart() {
    // The flag becomes true only with a grade. Until then the first panel is taken from the panel
    // manager, which would otherwise open it, and hidden.
    if (BaseProfile::ResolveValue(NameOf(SystemSettingsList::PerformanceDetected), false)) return;
    if (const Ref<Animator> first = std::exchange(MenuPanelManager->FirstOpen, nullptr)) first->Self().SetActive(false);
    Self().Get<game::LoadSceneController>()->Load();
}

void PerformanceDetecting::OnStart() {
    StartTestGrop();
    detectingTime = ExpectedSeconds();
    ProgressBar->SetRange(0.f, detectingTime);
}

float PerformanceDetecting::ExpectedSeconds() const {
    float sum = 0.f;
    // Carried from group to group.
    float longest = TestGroups.empty() ? 0.f : TestGroups.front().PerformanceTests.front()->DetectingTime;
    for (const TestGroup& group : TestGroups) {
        for (const Ref<PerformanceTest>& test : group.PerformanceTests)
            longest = std::max(longest, test->DetectingTime);
        // Groups whose longest tests take 5 and 3 seconds add up to 10, since the 5 is carried on.
        sum += longest;
    }
    return sum;
}

void PerformanceDetecting::OnStep() {
    detectingTime -= time::Delta();
    // Returning here also avoids dividing by a range of zero, which is what no groups give.
    if (detectingTime <= 0.f) {
        ProgressText->SetValue("100%");
        ProgressBar->SetValue(ProgressBar->Max());
        ProgressBar->Self().SetActive(false);
        return;
    }
    // With a range of 10 seconds and 2.5 left this is 0.75, shown as 75%.
    const float done = 1.f - detectingTime / ProgressBar->Max();
    ProgressBar->SetValue(ProgressBar->Max() * done);
    ProgressText->SetValue(fmt::format("{}%", static_cast<int>(done * 100.f)));
}

// Nothing differs from zero here: IsLagging then lets the run go on, while StartTestGrop concludes
// with minus infinity, which earns no grade.
std::optional<float> PerformanceDetecting::Score() const {
    if (testResults.empty()) return std::nullopt;
    float sum = 0.f;
    for (const auto& [test, result] : testResults) sum += result;
    return sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::StartTestGrop() {
    if (index >= TestGroups.size() || IsLagging()) return Сonclude(Score().value_or(-kInfinity));
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Add(*this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, Ref<PerformanceTest> test) {
    // A test may still report after the conclusion, when index can already be past the last group.
    if (testEnd) return;
    if (!test->IsNotReturnResults) {
        std::erase_if(testResults, [&](const auto& entry) { return entry.first == test; });
        testResults.emplace_back(test, result);
    }
    const auto hasEnded = [](const Ref<PerformanceTest>& each) { return each->IsEnd; };
    // A lag does not wait for the rest of the group: if the first result is 40 against a middle
    // threshold of 50, StartTestGrop concludes at once.
    if (!std::ranges::all_of(TestGroups[index].PerformanceTests, hasEnded) && !IsLagging()) return;
    ++index;
    StartTestGrop();
}

void PerformanceDetecting::Сonclude(float res) {
    testEnd = true;
    log::Info("{}", res);

    struct Grade {
        float least;
        int level;
        int farClip;
        std::string_view name;
        int value;
    };
    const std::array grades{
        Grade{ResultToUltraQuality, QualityManager::UltraQualityLevelIndex, QualityManager::UltraQualityClipPlane,
              "UltraQuality", 4},
        Grade{ResultToHighQuality, QualityManager::HighQualityLevelIndex, QualityManager::HighQualityClipPlane,
              "HighQuality", 3},
        Grade{ResultToMidQuality, QualityManager::MidQualityLevelIndex, QualityManager::MidQualityClipPlane,
              "MidQuality", 2},
        Grade{ResultToLowQuality, QualityManager::LowQualityLevelIndex, QualityManager::LowQualityClipPlane,
              "LowQuality", 1},
    };
    // The first threshold exceeded wins, so they must fall from ultra to low. By default 80 gives
    // HighQuality, and exactly 50 gives LowQuality.
    const auto grade = std::ranges::find_if(grades, [&](const Grade& each) { return res > each.least; });
    if (grade == grades.end()) {
        // PerformanceDetected is not stored on this path, so an ungraded machine is tested again
        // when the menu next starts.
        ResultPanel->SetActive(true);
        QualityManager::SetQuality(QualityManager::LowQualityLevelIndex, QualityManager::LowQualityClipPlane, false);
        Analytics::InitialQualitySet("ToSlow", 0);
        return;
    }

    QualityManager::SetQuality(grade->level, grade->farClip, false);
    Analytics::InitialQualitySet(grade->name, grade->value);
    // Must come before the load, or the menu would send the player back to the test.
    BaseProfile::StoreValue(true, NameOf(SystemSettingsList::PerformanceDetected));
    ResultPanel->SetActive(false);
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

}  // namespace KavoGame::GlobalComponent
