#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "support/temporary_folder.h"

/// The seed of a run that does not choose its own: 1, unless the environment variable KAVO_TEST_SEED gives another.
std::uint64_t TestSeed();

/// What a test can settle before the first scene is built.
struct RunSettings {
    engine::Int2 screenSize{1280, 720};
    bool touchControls = false;
    /// `TestSeed` unless given.
    std::optional<std::uint64_t> seed;
};

/// Runs the engine without a window, on a new profile, in exact frames of 0.02 s. An error in the log fails the test
/// unless the test takes it with `TakeError`.
class Sandbox {
public:
    /// One scene, which `build` fills, with the game's layers.
    explicit Sandbox(std::function<void()> build = [] {});
    explicit Sandbox(engine::GameDefinition game, std::string firstScene = {}, const RunSettings& settings = {});
    ~Sandbox();

    engine::HeadlessHost& Host() { return host; }
    const std::filesystem::path& ProfileFolder() const { return profile.Path(); }

    void RunFrames(int count = 1);
    /// Lets real time pass.
    void Wait(float seconds);
    /// Runs frames until `condition` holds and returns the real seconds that it took. Past the limit it fails the test.
    float WaitUntil(const std::function<bool()>& condition, float limitSeconds = 10.f,
                    std::source_location where = std::source_location::current());

    /// Closes the game as a player would, so that it saves. Nothing of the engine may be used until a restart.
    void Close();
    /// Ends the run as a kill would: without a pause or a quit.
    void Kill() { application.reset(); }
    /// Whether the game has quit by itself, or has been closed or killed.
    bool HasQuit() const { return !application || application->HasQuit(); }
    /// Closes the game if it runs, and starts it again on the same profile: at the same scene, or at another.
    void Restart();
    void Restart(std::string scene);

    /// Removes the logged errors that contain `part`, and says how many there were.
    int TakeError(std::string_view part);
    /// Whether a line of any level that contains `part` has been logged.
    bool Logged(std::string_view part) const;

private:
    engine::GameDefinition game;
    TemporaryFolder profile;
    engine::Launch launch;
    std::set<std::string, std::less<>> lines;  // each distinct one
    std::vector<std::string> errors;
    engine::log::Listener listener;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Application> application;
};
