#pragma once

#include "game/character/player/player.h"
#include "support/playtest.h"

/// Plays the city's player through its controls, with its camera, services and HUD.
///
///     OnFoot game{OnFoot::Yard([] { AddBoxes(); })};
///     game.Hold(Key::W, 2.f);
///     EXPECT_GT(game.Position().z, 8.f);
class OnFoot : public Playtest {
public:
    using Faction = KavoGame::Character::CharacterController::Faction;
    using HitEntity = KavoGame::Character::CharacterController::HitEntity;

    /// In the scene "Game", with hints switched off.
    explicit OnFoot(const RunSettings& settings = {});
    explicit OnFoot(std::function<void()> yard, const RunSettings& settings = {});

    /// A scene with a level floor, 400 m square with its top at 0, and whatever `furnish` adds. The player starts at
    /// the origin and faces +z.
    static std::function<void()> Yard(std::function<void()> furnish = [] {});

    KavoGame::Character::CharacterController::Player& Player() const;
    engine::Vec3 Position() const { return Player().Self().Position(); }
    /// Puts the player there at rest, with the camera behind it, and runs a few frames.
    void Teleport(engine::Vec3 position, float yaw = 0.f);
    /// For a test of the city that an offer of help would interrupt. Runs a frame.
    void DoWithoutHelp();
    /// For one that passers-by would disturb: clears the streets of cars and walkers, for good.
    static void DoWithoutTraffic();
    /// A person-sized entity that stands still, at full health.
    static HitEntity& AddTarget(engine::Vec3 position, Faction faction);
};
