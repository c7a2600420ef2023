#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/input/key.h"
#include "engine/render/picture.h"
#include "support/sandbox.h"

/// Plays the shipped game as a person would. It begins with one frame run, so that there is something on the screen.
///
///     Playtest game{"MainMenu"};
///     game.Hold(Key::W, 2.f);
///
/// Positions are pixels from the bottom left. `KeyDown`, `FingerMove` and their kin take effect in the next frame that
/// is run, so several can share one; the gestures run their own frames.
class Playtest : public Sandbox {
public:
    /// Starts at a scene or a shortcut, as `--scene` does; without one, from the very beginning.
    explicit Playtest(std::string scene = {}, const RunSettings& settings = {});
    /// Starts at the scene "Test", which `build` fills, after the game's start-up.
    explicit Playtest(std::function<void()> build, const RunSettings& settings = {});
    /// For a game that the test has changed, or made up.
    explicit Playtest(engine::GameDefinition game, std::string scene = {}, const RunSettings& settings = {});

    // Keys, and the mouse's buttons

    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    /// Down for two frames, then up for one.
    void Press(engine::Key key);
    void Hold(engine::Key key, float seconds);

    // The mouse

    void MouseTo(engine::Vec2 position);
    /// The only way to move a captured mouse.
    void MouseBy(engine::Vec2 motion);
    void Scroll(float notches);
    void ClickAt(engine::Vec2 position);

    // Fingers. `finger` tells the test's fingers apart; the game numbers them by itself.

    void FingerDown(engine::Vec2 position, int finger = 0);
    void FingerMove(engine::Vec2 position, int finger = 0);
    void FingerUp(int finger = 0);
    /// With a finger that no other call uses.
    void TapAt(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);

    // The interface

    /// Taps the front-most thing that can be pressed and has this label or name. Fails the test if there is none.
    void Tap(std::string_view labelOrName, std::source_location where = std::source_location::current());
    /// A point at which a finger would reach it, with the same failure.
    engine::Vec2 Locate(std::string_view labelOrName, std::source_location where = std::source_location::current());
    bool CanTap(std::string_view labelOrName) const;
    /// Whether a text on the screen reads exactly so, tags aside.
    bool Shows(std::string_view text) const;
    bool ShowsPart(std::string_view part) const;
    /// As `WaitUntil`; the failure lists what is shown instead.
    float WaitForText(std::string_view text, float limitSeconds = 10.f,
                      std::source_location where = std::source_location::current());
    /// Fails the test if texts or controls overlap or are cut off on any shape of screen. It runs a frame for each.
    void ExpectCleanLayout(std::source_location where = std::source_location::current());

    // What the player sees

    engine::Picture Screenshot();
    /// To look at while working on a test.
    void SaveScreenshot(const std::filesystem::path& file);

    // The world outside

    /// UTC, which is also local time unless `Host().utcOffset` is set. A test begins at noon on 2 June 2025.
    void SetDate(std::chrono::year_month_day day, std::chrono::seconds timeOfDay = std::chrono::hours{12});
    void SkipAhead(std::chrono::seconds span);
    /// Each of these runs one frame.
    void Resize(engine::Int2 size);
    void LoseFocus();
    void RegainFocus();

private:
    engine::Vec2 mousePosition;
    std::map<int, engine::Vec2> fingerPositions;
};
