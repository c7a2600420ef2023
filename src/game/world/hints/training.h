#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {
class Box;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace KavoGame::GlobalComponent::Training {

/// A hint about one element of the screen, which pauses the game until a tap. Its object is active while it shows.
class TrainingBase : public engine::Component {
public:
    /// Its name in the stored list of hints that the player has been through.
    std::string TrainingName;
    engine::Ref<engine::ui::Box> ObjectForActive;
    std::string ObjectDescription;
    /// The frames are larger than the element by this share.
    float AdditionalPointerScalling = 0.f;

    virtual std::string_view GetContinueMessage() const { return "Tap anywhere to continue."; }
    virtual void StartTraining();
    virtual void EndTraining();
    virtual void ClickOnPanel() { EndTraining(); }
    /// Gives back the time that it stopped, without counting as seen.
    void PutAway();

private:
    bool timeWasFreezed = false;
};

/// A hint that lets the game run, and ends when the player has used its controls for long enough.
class TrainingInput final : public TrainingBase {
public:
    struct TestAxis {
        engine::Symbol AxisName;
        /// Seconds of game time, which may be spread over several uses.
        float HoldTime = 0.f;
        bool CanBeNegative = false;
        bool IsButton = false;
        float CurrentHoldTime = 0.f;
        bool TestComplete = false;
    };

    std::vector<TestAxis> TestableAxis;

    std::string_view GetContinueMessage() const override { return "Try it yourself to continue"; }
    void StartTraining() override {}
    void EndTraining() override;
    void ClickOnPanel() override {}

private:
    void OnFrame() override;
};

/// On an element that a hint is about: keeps the element's rectangle as it was when watching began, and reports each
/// of its appearances.
class TrainingObjectTracker final : public engine::Component {
public:
    engine::Vec2 AnchorMin, AnchorMax, AnchoredPosition, SizeDelta;

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::ui::Box> thisRectTransform;
};

/// Shows each hint once, one at a time and with a gap between two.
class TrainingManager final : public engine::Component {
public:
    static constexpr std::string_view CompletedTrainingsArrayName = "CompletedTrainingsArray";

    /// Empty, with a logged line, when the scene has none.
    static engine::Ref<TrainingManager> Instance();
    static void ClearCompletedTrainingsInfo();

    /// These are queued after `TimeToStartTrainings` seconds of game time.
    std::vector<engine::Ref<TrainingBase>> StartTrainings;
    /// From then on, these are queued whenever their element appears.
    std::vector<engine::Ref<TrainingBase>> OnActiveTrainings;
    float TimeToStartTrainings = 0.f;
    /// Seconds of real time.
    float TimeBetweenTrainings = 0.f;
    engine::Ref<engine::Object> TrainingPanel;
    engine::Ref<engine::ui::Text> MessageText, ToContinueMessageText;
    /// The frames around the element. The image of the first repeats the element's own.
    std::vector<engine::Ref<engine::ui::Box>> Pointers;
    /// Carries the element's placement over to the pointers' parent.
    engine::Ref<engine::ui::Box> EmptyHelper;

    void AddTrainingInQueue(engine::Ref<TrainingBase> training);
    void WatchedAtObject(engine::Object& obj, engine::Ref<TrainingBase> training);
    void TrackedObjectActivated(const TrainingObjectTracker& tracker);
    void StartTraining(engine::Ref<TrainingBase> training);
    void TrainingEnd();
    void ConfigureHelper(engine::ui::Box& element);

    void ClickOnBlockerPanel() { currentTraining->ClickOnPanel(); }
    void CompleteThisTraining() { currentTraining->EndTraining(); }
    /// Switches hints off for good.
    void SkipTraining();
    void SetTrainingStatus(bool activate) { trainingSkipped = !activate; }
    void ClearLocalCompletedTrainingsInfo() { completedTrainings.clear(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void QueueAndWatch();
    /// Takes the hint off the screen once its element has gone, as an on-foot button goes in a car. It is not
    /// completed, and the element's next appearance queues it again.
    void PutAwayTraining();

    static inline engine::Ref<TrainingManager> instance;

    std::vector<engine::Ref<TrainingBase>> trainingsQueue;
    std::map<const engine::Object*, engine::Ref<TrainingBase>> trackedObjects;
    engine::Ref<TrainingBase> currentTraining;
    /// On the first pointer; it repeats the element's picture.
    engine::Ref<engine::ui::Image> pointerImage;
    float lastTrainingEndTime = -engine::kInfinity;
    bool trainingSkipped = false;
    std::vector<std::string> completedTrainings;
};

/// On the settings' switch for hints. Switching them on again shows every one once more.
class TrainingToggle final : public engine::Component {
public:
    /// The one on its object, unless it is authored.
    engine::Ref<engine::ui::Toggle> toggle;

    void ToggleAction(bool isChecked);

private:
    void OnEnable() override;
};

}  // namespace KavoGame::GlobalComponent::Training
