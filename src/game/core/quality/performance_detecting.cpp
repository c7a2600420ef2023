#include "game/core/quality/performance_detecting.h"

#include <algorithm>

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
    float longest = 0.f;  // carried from group to group
    for (const TestGroup& group : TestGroups) {
        for (const Ref<PerformanceTest>& test : group.PerformanceTests)
            longest = std::max(longest, test->DetectingTime);
        sum += longest;
    }
    return sum;
}

void PerformanceDetecting::OnStep() {
    detectingTime -= time::Delta();
    const float done = detectingTime > 0.f ? 1.f - detectingTime / ProgressBar->Max() : 1.f;
    ProgressBar->SetValue(ProgressBar->Max() * done);
    ProgressText->SetValue(fmt::format("{}%", static_cast<int>(done * 100.f)));
    if (detectingTime <= 0.f) ProgressBar->Self().SetActive(false);
}

std::optional<float> PerformanceDetecting::Score() const {
    if (testResults.empty()) return std::nullopt;
    float sum = 0.f;
    for (const auto& [test, result] : testResults) sum += result;
    return sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::StartTestGrop() {
    if (index >= TestGroups.size() || IsLagging()) return Conclude(Score().value_or(-kInfinity));
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Add(*this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, Ref<PerformanceTest> test) {
    if (testEnd) return;
    if (!test->IsNotReturnResults) {
        std::erase_if(testResults, [&](const auto& entry) { return entry.first == test; });
        testResults.emplace_back(test, result);
    }
    const auto hasEnded = [](const Ref<PerformanceTest>& each) { return each->IsEnd; };
    if (!std::ranges::all_of(TestGroups[index].PerformanceTests, hasEnded) && !IsLagging()) return;
    ++index;
    StartTestGrop();
}

void PerformanceDetecting::Conclude(float res) {
    constexpr std::array kGrades{"ToSlow", "LowQuality", "MidQuality", "HighQuality", "UltraQuality"};
    testEnd = true;
    log::Info("{}", res);

    const std::array thresholds{ResultToLowQuality, ResultToMidQuality, ResultToHighQuality, ResultToUltraQuality};
    const auto grade = static_cast<int>(std::ranges::count_if(thresholds, [&](float least) { return res > least; }));
    ResultPanel->SetActive(grade == 0);
    QualityManager::ChangeQuality(QualityManager::LowQualityLevelIndex + std::max(grade - 1, 0), false);
    Analytics::InitialQualitySet(kGrades[static_cast<std::size_t>(grade)], grade);
    if (grade == 0) return;

    BaseProfile::StoreValue(true, NameOf(SystemSettingsList::PerformanceDetected));
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

}  // namespace KavoGame::GlobalComponent
