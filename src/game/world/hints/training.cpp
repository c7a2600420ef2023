#include "game/world/hints/training.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/gameplay_utils.h"
#include "game/core/menus/back_button.h"
#include "game/core/profile/base_profile.h"

namespace KavoGame::GlobalComponent::Training {

using namespace engine;
using game::BackButton;
using game::BaseProfile;
using game::GameplayUtils;

namespace {

constexpr std::string_view CompletedTrainingsArrayName = BaseProfile::kCompletedTrainings;

bool IsInUse(const TrainingInput::TestAxis& axis) {
    if (axis.IsButton) return Controls::GetButton(axis.AxisName);
    const float value = Controls::GetAxis(axis.AxisName);
    return value > 0.f || (axis.CanBeNegative && value < 0.f);
}

bool Contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void TrainingBase::StartTraining() {
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void TrainingBase::EndTraining() {
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    TrainingManager::Instance()->TrainingEnd();
}

void TrainingInput::EndTraining() {
    for (TestAxis& axis : TestableAxis) {
        axis.CurrentHoldTime = 0.f;
        axis.TestComplete = false;
    }
    TrainingBase::EndTraining();
}

void TrainingInput::OnFrame() {
    for (TestAxis& axis : TestableAxis) {
        if (axis.TestComplete || !IsInUse(axis)) continue;
        axis.CurrentHoldTime += time::Delta();
        axis.TestComplete = axis.CurrentHoldTime >= axis.HoldTime;
    }
    if (std::ranges::all_of(TestableAxis, &TestAxis::TestComplete)) EndTraining();
}

void TrainingObjectTracker::OnEnable() {
    if (const Ref<TrainingManager> manager = TrainingManager::Instance()) manager->TrackedObjectActivated(*this);
}

Ref<TrainingManager> TrainingManager::Instance() {
    if (!instance) log::Info("TrainingManager is not initialized");
    return instance;
}

void TrainingManager::ClearCompletedTrainingsInfo() {
    BaseProfile::ClearArray(CompletedTrainingsArrayName);
}

void TrainingManager::OnCreate() {
    instance = this;
    pointerImage = Pointers.front()->Self().Get<ui::Image>();
    trainingSkipped = BaseProfile::SkipTraining();
    completedTrainings =
        BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName).value_or(std::vector<std::string>{});
}

void TrainingManager::OnStart() {
    CallAfter("QueueAndWatch", TimeToStartTrainings, [this] { QueueAndWatch(); });
}

void TrainingManager::OnDestroy() {
    // Without it, a scene left while a hint showed would leave the back key dead in the next one.
    if (currentTraining) BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::QueueAndWatch() {
    for (const Ref<TrainingBase>& training : StartTrainings) {
        AddTrainingInQueue(training);
        WatchedAtObject(training->ObjectForActive->Self(), training);
    }
    for (const Ref<TrainingBase>& training : OnActiveTrainings)
        WatchedAtObject(training->ObjectForActive->Self(), training);
}

void TrainingManager::AddTrainingInQueue(Ref<TrainingBase> training) {
    if (!Contains(trainingsQueue, training)) trainingsQueue.push_back(training);
}

void TrainingManager::WatchedAtObject(Object& obj, Ref<TrainingBase> training) {
    if (obj.Get<TrainingObjectTracker>()) return;
    obj.Add<TrainingObjectTracker>();  // first, so that an element that already shows waits for its next appearance
    trackedObjects.push_back(training);
}

void TrainingManager::TrackedObjectActivated(const TrainingObjectTracker& tracker) {
    if (trainingSkipped) return;
    for (const Ref<TrainingBase>& training : trackedObjects) {
        if (&training->ObjectForActive->Self() != &tracker.Self()) continue;
        lastTrainingEndTime = time::RealNow();
        AddTrainingInQueue(training);
    }
}

void TrainingManager::OnFrame() {
    if (currentTraining) return FrameElement();
    if (!trainingsQueue.empty() && time::RealNow() - lastTrainingEndTime >= TimeBetweenTrainings) {
        StartTraining(trainingsQueue.front());
    }
}

void TrainingManager::StartTraining(Ref<TrainingBase> training) {
    if (trainingSkipped) return;
    if (!training->ObjectForActive->Self().IsActive() || Contains(completedTrainings, training->TrainingName)) {
        std::erase(trainingsQueue, training);
        return;
    }

    currentTraining = training;
    TrainingPanel->SetActive(true);
    training->Self().SetActive(true);
    MessageText->SetValue(training->ObjectDescription);
    ToContinueMessageText->SetValue(training->GetContinueMessage());

    const Ref<ui::Image> original = training->ObjectForActive->Self().Get<ui::Image>();
    pointerImage->artwork = original ? original->artwork : ui::Artwork{};
    pointerImage->keepsAspect = !original || original->keepsAspect;
    FrameElement();

    training->StartTraining();
    BackButton::ChangeBackButtonsStatus(false);
}

// Every frame, because a layout or a new size of the window may move the element.
void TrainingManager::FrameElement() {
    const Rect element = currentTraining->ObjectForActive->ScreenRect();
    const Rect frame =
        Rect::Around(element.Center(), element.Size() * (1.f + currentTraining->AdditionalPointerScalling));
    for (const Ref<ui::Box>& pointer : Pointers) {
        pointer->Self().SetActive(currentTraining->ObjectForActive->Self().IsActive());
        pointer->CoverScreenRect(frame);
    }
}

void TrainingManager::TrainingEnd() {
    const Ref<TrainingBase> ended = std::exchange(currentTraining, nullptr);
    BaseProfile::StoreLastElementOfArray(ended->TrainingName, CompletedTrainingsArrayName);
    completedTrainings.push_back(ended->TrainingName);
    std::erase(trainingsQueue, ended);
    ended->Self().SetActive(false);
    TrainingPanel->SetActive(false);
    lastTrainingEndTime = time::RealNow();
    BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
    if (currentTraining) currentTraining->EndTraining();
    trainingsQueue.clear();
}

void TrainingToggle::OnEnable() {
    if (!toggle) toggle = Self().Get<ui::Toggle>();
    toggle->SetOn(!BaseProfile::SkipTraining(), ui::Notify::No);
}

void TrainingToggle::ToggleAction(bool isChecked) {
    BaseProfile::SetSkipTraining(!isChecked);
    if (isChecked) TrainingManager::ClearCompletedTrainingsInfo();
    if (const Ref<TrainingManager> manager = TrainingManager::Instance()) {
        manager->SetTrainingStatus(isChecked);
        manager->ClearLocalCompletedTrainingsInfo();
    }
}

}  // namespace KavoGame::GlobalComponent::Training
