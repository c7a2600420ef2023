/*
 * Shows trainings one at a time from a queue and remembers which are done. They are queued at the
 * start, or when the tracker on their element is enabled; OnFrame starts the front one once enough
 * time has passed since the last. A training finishes through EndTraining, which lifts its pause
 * and has TrainingEnd record it, or is put away unrecorded when its element disappears. The
 * waiting is measured in real time, because a training may pause the game.
 */
#include "game/world/hints/training.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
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

bool IsInUse(const TrainingInput::TestAxis& axis) {
    if (axis.IsButton) return Controls::GetButton(axis.AxisName);
    const float value = Controls::GetAxis(axis.AxisName);
    // Without CanBeNegative, an axis held at -1 does not count as used.
    return value > 0.f || (axis.CanBeNegative && value < 0.f);
}

bool Contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void TrainingBase::StartTraining() {
    // If the game is already paused the flag stays false, so that ending this training does not
    // lift a pause it did not make.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void TrainingBase::EndTraining() {
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    TrainingManager::Instance()->TrainingEnd();
}

// Lifts the pause without calling TrainingEnd, so the training does not count as completed.
void TrainingBase::PutAway() {
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
}

void TrainingInput::EndTraining() {
    // Progress is cleared so that the training starts afresh if it is shown again.
    for (TestAxis& axis : TestableAxis) {
        axis.CurrentHoldTime = 0.f;
        axis.TestComplete = false;
    }
    TrainingBase::EndTraining();
}

void TrainingInput::OnFrame() {
    for (TestAxis& axis : TestableAxis) {
        if (axis.TestComplete || !IsInUse(axis)) continue;
        // The time adds up over separate uses and is not reset on release: for a HoldTime of 1,
        // two presses of half a second are enough.
        axis.CurrentHoldTime += time::Delta();
        axis.TestComplete = axis.CurrentHoldTime >= axis.HoldTime;
    }
    // An empty list counts as complete, so such a training ends on its first frame.
    if (std::ranges::all_of(TestableAxis, &TestAxis::TestComplete)) EndTraining();
}

void TrainingObjectTracker::OnCreate() {
    thisRectTransform = ui::Box::Of(Self());
    AnchorMin = thisRectTransform->AnchorMin();
    AnchorMax = thisRectTransform->AnchorMax();
    AnchoredPosition = thisRectTransform->Offset();
    SizeDelta = thisRectTransform->ExtraSize();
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

void TrainingManager::QueueAndWatch() {
    // These are queued whether or not their element shows, and watched as well, so that one
    // dropped while hidden can return. The second list is just watched.
    for (const Ref<TrainingBase>& training : StartTrainings) {
        AddTrainingInQueue(training);
        WatchedAtObject(training->ObjectForActive->Self(), training);
    }
    for (const Ref<TrainingBase>& training : OnActiveTrainings)
        WatchedAtObject(training->ObjectForActive->Self(), training);
}

void TrainingManager::AddTrainingInQueue(Ref<TrainingBase> training) {
    // A training that is already waiting keeps its place.
    if (!Contains(trainingsQueue, training)) trainingsQueue.push_back(training);
}

void TrainingManager::WatchedAtObject(Object& obj, Ref<TrainingBase> training) {
    // The first training registered for an element keeps it.
    if (trackedObjects.contains(&obj)) return;
    obj.Add<TrainingObjectTracker>();  // first, so that an element that already shows waits for its next appearance
    trackedObjects.emplace(&obj, training);
}

void TrainingManager::TrackedObjectActivated(const TrainingObjectTracker& tracker) {
    if (trainingSkipped) return;
    const auto tracked = trackedObjects.find(&tracker.Self());
    if (tracked == trackedObjects.end()) return;
    // Restarts the wait, so that a newly shown element gets the full TimeBetweenTrainings before a
    // message covers it.
    lastTrainingEndTime = time::RealNow();
    AddTrainingInQueue(tracked->second);
}

void TrainingManager::OnFrame() {
    if (currentTraining && !currentTraining->ObjectForActive->Self().IsActive()) PutAwayTraining();
    if (!trainingSkipped && !trainingsQueue.empty() && !currentTraining &&
        time::RealNow() - lastTrainingEndTime >= TimeBetweenTrainings) {
        StartTraining(trainingsQueue.front());
    }
}

// Taken by value: OnFrame passes the front of the queue, and the erase below would leave a
// reference to it dangling.
void TrainingManager::StartTraining(Ref<TrainingBase> training) {
    if (trainingSkipped) return;
    // A training dropped because its element is hidden is queued again by the tracker when the
    // element is next enabled.
    if (!training->ObjectForActive->Self().IsActive() || Contains(completedTrainings, training->TrainingName)) {
        std::erase(trainingsQueue, training);
        return;
    }

    currentTraining = training;
    TrainingPanel->SetActive(true);
    training->Self().SetActive(true);
    MessageText->SetValue(training->ObjectDescription);
    ToContinueMessageText->SetValue(training->GetContinueMessage());

    ui::Box& element = *training->ObjectForActive;
    ConfigureHelper(element);
    for (const Ref<ui::Box>& pointer : Pointers) {
        // The helper goes under each pointer's own parent, so that the anchors and offsets copied
        // from it are relative to the same parent.
        EmptyHelper->Self().SetParent(pointer->Self().Parent());
        // The frame grows with the element: at a scaling of 0.1, a width of 200 adds 20.
        pointer->SetAnchors(EmptyHelper->AnchorMin(), EmptyHelper->AnchorMax())
            .SetOffset(EmptyHelper->Offset())
            .SetExtraSize(EmptyHelper->ExtraSize() + EmptyHelper->Size() * training->AdditionalPointerScalling);
    }

    const Ref<ui::Image> original = element.Self().Get<ui::Image>();
    pointerImage->artwork = original ? original->artwork : ui::Artwork{};
    pointerImage->keepsAspect = !original || original->keepsAspect;

    training->StartTraining();
    BackButton::ChangeBackButtonsStatus(false);
}

void TrainingManager::ConfigureHelper(ui::Box& element) {
    EmptyHelper->Self().SetParent(element.Self().Parent());
    EmptyHelper->Self().SetLocalScale(kOne);
    // Over the element as it lies now: a layout places it without its anchors, size or the rectangle that its tracker
    // recorded saying so, and the frames would point at another place.
    EmptyHelper->SetAnchors(element.AnchorMin(), element.AnchorMax());
    EmptyHelper->CoverScreenRect(element.ScreenRect());
}

void TrainingManager::TrainingEnd() {
    // Keeps hold of the training, since currentTraining is cleared before the end.
    const Ref<TrainingBase> ended = currentTraining;
    {
        const store::Transaction entry;  // the list's length and its new last name, both or neither
        BaseProfile::StoreLastElementOfArray(ended->TrainingName, CompletedTrainingsArrayName);
    }
    // The copy in memory follows the stored list, as StartTraining checks this one.
    completedTrainings.push_back(ended->TrainingName);
    std::erase(trainingsQueue, ended);
    ended->Self().SetActive(false);
    currentTraining = nullptr;
    TrainingPanel->SetActive(false);
    lastTrainingEndTime = time::RealNow();
    BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::PutAwayTraining() {
    // Nothing is recorded here, so the training can be queued again when its element comes back.
    const Ref<TrainingBase> hidden = std::exchange(currentTraining, nullptr);
    hidden->PutAway();
    std::erase(trainingsQueue, hidden);
    hidden->Self().SetActive(false);
    TrainingPanel->SetActive(false);
    lastTrainingEndTime = time::RealNow();
    BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::SkipTraining() {
    // Set before the current training ends, so that no other can start after it. The one cut short
    // is still recorded as completed through TrainingEnd.
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
    currentTraining->EndTraining();
    trainingsQueue.clear();
}

void TrainingToggle::OnEnable() {
    if (!toggle) toggle = Self().Get<ui::Toggle>();
    // Set without notifying, because ToggleAction with a checked toggle would wipe the list of
    // completed trainings.
    toggle->SetOn(!BaseProfile::SkipTraining(), ui::Notify::No);
}

void TrainingToggle::ToggleAction(bool isChecked) {
    // The toggle means that trainings are wanted, so the stored value is its opposite. The profile
    // is updated even when no manager exists.
    BaseProfile::SetSkipTraining(!isChecked);
    if (isChecked) TrainingManager::ClearCompletedTrainingsInfo();
    if (const Ref<TrainingManager> manager = TrainingManager::Instance()) {
        manager->SetTrainingStatus(isChecked);
        manager->ClearLocalCompletedTrainingsInfo();
    }
}

}  // namespace KavoGame::GlobalComponent::Training
