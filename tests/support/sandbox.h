#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"

/// Runs the engine without a window, in exact frames of 0.02 s. An error in the log fails the test unless the test
/// takes it with `TakeError`.
class Sandbox {
public:
    /// One scene, which `build` fills, with the game's layers.
    explicit Sandbox(std::function<void()> build = [] {});
    explicit Sandbox(engine::GameDefinition game, std::string firstScene = {});
    ~Sandbox();

    engine::HeadlessHost& Host() { return host; }

    void RunFrames(int count = 1);
    /// Lets real time pass.
    void Wait(float seconds);
    /// Runs frames until `condition` holds and returns the real seconds that it took. Past the limit it fails the test.
    float WaitUntil(const std::function<bool()>& condition, float limitSeconds = 10.f,
                    std::source_location where = std::source_location::current());

    /// Ends the run and begins another, as if the program had been started again.
    void Restart();

    /// Removes the logged errors that contain `part`, and says how many there were.
    int TakeError(std::string_view part);
    /// Whether a line of any level that contains `part` has been logged.
    bool Logged(std::string_view part) const;

private:
    engine::GameDefinition game;
    std::string firstScene;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    engine::log::Listener listener;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Application> application;
};
