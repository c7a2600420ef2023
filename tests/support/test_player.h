#pragma once

#include <functional>
#include <set>

#include "game/mission/hero/player_controller.h"
#include "support/on_mission.h"

/// Plays any level with the keyboard and the mouse alone. It knows what a person can see: where the marks point, what
/// they point at, and who is in plain view. For its way it asks the navigation mesh.
class TestPlayer {
public:
    explicit TestPlayer(OnMission& played) : game(played) {}

    /// Plays until the level is won or lost, or `limitSeconds` have passed. Returns whether it is won.
    bool Win(float limitSeconds = 600.f);
    /// The same, stopping early once `isDone`.
    void PlayUntil(const std::function<bool()>& isDone, float limitSeconds = 600.f);

private:
    // Each of these settles the keys for one frame, and returns the point to look at.
    engine::Vec3 Decide();
    engine::Vec3 Fight(const engine::Object& enemy);
    engine::Vec3 Web(const engine::Object& barrel);
    engine::Vec3 RunTo(engine::Vec3 goal);
    engine::Vec3 FlyTo(engine::Vec3 goal);
    engine::Vec3 DriveTo(engine::Vec3 goal);
    engine::Vec3 Along(engine::Vec3 way) const;

    engine::Ref<engine::Object> NearestMark() const;
    engine::Ref<engine::Object> NearestThreat() const;
    bool HasClearShotAt(const engine::Object& target) const;
    bool IsSafeToStep(engine::Vec3 direction) const;
    bool IsDownTheRoad(engine::Vec3 goal) const;
    /// Each counts the frames in which it is asked.
    int SecondsStuck();
    int SecondsWithoutAHit(const engine::Object& enemy);
    /// Whether the hero has that form. If not, it asks for it.
    bool Become(game::PlayerEnum form);

    void Hold(engine::Key key) { wanted.insert(key); }
    /// Presses it now and then, for as long as this is called.
    void Tap(engine::Key key, int everyFrames = 10);
    void MoveFingers();

    OnMission& game;
    std::set<engine::Key> held, wanted;
    int frame = 0;
    /// Where the hero was when it last made headway, and for how many frames it has tried since.
    engine::Vec3 lastHeadway;
    int framesStuck = 0;
    int lastEnemyHealth = 0;
    int framesWithoutAHit = 0;
    /// The hero's health at the last frame, and the last frame at which it fell.
    float lastHealth = 1.f;
    int hurtAt = -1000;
    /// The frame before which it will not become a car again.
    int walksUntil = 0;
};
