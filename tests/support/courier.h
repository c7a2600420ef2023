#pragma once

#include "game/world/quests/qwest_manager.h"
#include "support/armed.h"

/// Plays the city's quests in "Game" with keys and mouse, knowing the streets as a local would.
class Courier : public Armed {
public:
    using Quest = KavoGame::GlobalComponent::Qwest::Qwest;
    using Done = std::function<bool()>;
    using Armed::Armed;

    static KavoGame::GlobalComponent::Qwest::QwestManager& Quests();
    static Quest& Named(std::string_view name);
    static bool IsActive(const Quest& quest);
    static bool IsAvailable(const Quest& quest);
    static bool IsDriving();

    /// Starts the city anew, with all that comes before that quest stored as completed, and walks into its start.
    Quest& Begin(std::string_view name);

    // Each of these skips any dialog on the way, and fails the test if it takes too long.
    void WalkTo(engine::Vec3 point, const Done& isDone);
    /// Along the streets. It is slow by the time that it gets there.
    void DriveTo(engine::Vec3 point, const Done& isDone);
    void GetIn();
    /// Stops first.
    void GetOut();
    /// Shoots the gang and picks up what they drop.
    void Raid(const Done& isDone);
    /// Whatever the current task asks, until another is current or the quest is over.
    void DoTask(const Quest& quest);
    void SkipDialogs();

private:
    void Until(const Done& isDone, const std::function<void()>& eachFrame, std::string_view what);
    void TurnTowards(engine::Vec3 point, bool withPitch = false);
    void StepTowards(engine::Vec3 point);
    void SetKey(engine::Key key, bool down);
};
