#pragma once

#include <vector>

#include "content/levels/level.h"
#include "support/playtest.h"

namespace game {
class PlayerController;
}

/// Plays "GamePlay" with the keyboard and the mouse.
class OnMission : public Playtest {
public:
    /// Starts as `Playtest` does.
    explicit OnMission(std::string scene = "GamePlay", const RunSettings& settings = {});
    /// In the first level of a table of the test's own.
    explicit OnMission(std::vector<content::levels::Level> table, const RunSettings& settings = {});

    /// Lets a loading panel do its work.
    void WaitForNextGame();
    /// Sits through the ride that opens a level, until the hero stands on the ground.
    void WaitForLanding();
    /// Starts the scene anew as the menu would, in a mode and at a level's index.
    void Begin(int mode, int level = 0);

    game::PlayerController& Hero() const;
    float Health() const;
    int Coins() const;

    /// As `Playtest`'s, without the objectives' marks, which go wherever their targets are.
    void ExpectCleanLayout(std::source_location where = std::source_location::current());

    // What a person does

    /// Moves the mouse towards putting the crosshair on `point`, and runs a frame.
    void AimTowards(engine::Vec3 point);
    /// Keeps the crosshair on a person's chest, and the trigger down, until `isDone`.
    void ShootAt(engine::Ref<engine::Object> person, const std::function<bool()>& isDone);
    /// Runs straight for `point` until `isDone`.
    void RunTowards(engine::Vec3 point, const std::function<bool()>& isDone);
    /// Taps the button of a rewarded video, and sits through it.
    void WatchVideo(std::string_view button);

    // What nobody can do

    /// Removes the traffic and the pedestrians, and lets no more come.
    void EmptyTheStreets();
    void Teleport(engine::Vec3 point);
};
