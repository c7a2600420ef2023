#pragma once

#include <filesystem>
#include <string>

#include "engine/host/game_definition.h"
#include "engine/host/host.h"

namespace engine {

/// How a run is started.
struct Launch {
    /// The name of a scene or a shortcut; empty for the game's first scene.
    std::string scene;
    /// Empty for a run that keeps nothing.
    std::filesystem::path profileFolder;
    bool touchControls = false;
};

/// One run of a game, from its first scene to its end. There is one at a time, and all `PerRun` state goes with it.
class Application {
public:
    /// Opens the profile and loads the first scene. Throws a `StartError` if either cannot be done.
    Application(Host& host, GameDefinition game, Launch launch = {});
    /// Without a `Quit` before it, this loses what a kill would lose.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// While the player is away, a frame only waits.
    void RunFrame();
    /// Pauses, calls the quit hooks and saves. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return state == State::Over; }

private:
    enum class State { Running, Paused, Over };

    /// Resets the `PerRun` state at both ends of the application's life, also when its constructor throws.
    struct RunScope {
        RunScope();
        ~RunScope();
    };

    void LoadFirstScene(const GameDefinition& game, const std::string& name);
    void FollowHost();
    double TakeFrameTime(int frameRateTarget);
    void RunStep();
    void Pause();
    void Resume();

    RunScope scope;
    Host& host;
    State state = State::Running;
    double lastFrameAt;  // by the host's clock
};

}  // namespace engine
