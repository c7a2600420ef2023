#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace game {

/// Marks an object whose end counts for the objective that is current then.
class TaskCompelete final : public engine::Component {
public:
    /// One task is done, if `source` is marked.
    static void Report(const engine::Object& source);
    /// The same for an enemy, the only kind of marked object that honours `ObjectiveTask`.
    static void ReportKill(const engine::Object& enemy);

    /// Whether it completes the whole objective, however many tasks that has left.
    bool ObjectiveTask = false;
};

/// A volume that acts when the hero enters it.
class HeroTrigger : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) final;
    virtual void OnReached() = 0;
};

/// A zone to reach, which counts the first time only. It counts without a marker.
class OnTriggerTask final : public HeroTrigger {
public:
    bool ObjectiveTask = false;
    bool DestroyObject = false;
    bool once = false;

private:
    void OnReached() override;
};

/// A child to be picked up.
class ChildTempor final : public HeroTrigger {
    void OnReached() override;
};

/// A health kit.
class Pickups final : public HeroTrigger {
    void OnReached() override;
};

/// Raises its event whenever anything enters it.
class Checkpoint final : public engine::Component {
public:
    engine::Event<> CheckpointActivated;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A handler for a scene's events that lets them pass without effect.
class ObjectiveTask final : public engine::Component {
public:
    void ObjectiveCompelete() {}
};

}  // namespace game
