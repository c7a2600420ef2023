#pragma once

#include "game/world/pick_ups/pick_up.h"
#include "game/world/quests/qwest.h"

// What quests put into the world. All but the arrow come from the pool, and have a trigger.
namespace KavoGame::GlobalComponent::Qwest {

/// Starts its quest when the player walks in, unless a timed one runs.
class QwestStart final : public engine::Component {
public:
    engine::Ref<class Qwest> Qwest;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A place that a task sends the player to. The task takes it away again.
class TaskPoint : public engine::Component {
public:
    engine::Ref<BaseTask> Task;
};

/// To be reached on foot.
class QwestPoint final : public TaskPoint {
    // It stays, and tells for as long as the player is inside: without that, a point reached while a timed quest
    // freezes its task would be gone, and that quest stuck.
    void OnTriggerStay(engine::Collider& other) override;
};

/// To be reached at the wheel.
class QwestVehiclePoint final : public TaskPoint {
public:
    void SetRadius(float triggerRadius);

    /// What is seen of it, a metre in radius. May be empty.
    engine::Ref<engine::Object> Look;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Floats over the player, and points at the target of the marked quest.
class DirectionArrow final : public engine::Component {
public:
    engine::Vec3 Shift;
    /// Radians of its bobbing for each step.
    float AnimSpeed = 0.4f;

private:
    void OnStep() override;

    float animValue = 0.f;
};

}  // namespace KavoGame::GlobalComponent::Qwest

namespace KavoGame::PickUps {

/// An item that a task wants.
class QuestPickUp final : public PickUp {
public:
    /// How far above a death it is dropped.
    static constexpr float QuestItemSpawnY = 1.f;

    GlobalComponent::Qwest::QwestPickupType type{};
    engine::Ref<GlobalComponent::Qwest::BaseTask> RelatedTask;

    void TakePickUp() override;
    void DeInit() { RelatedTask = nullptr; }
};

}  // namespace KavoGame::PickUps
