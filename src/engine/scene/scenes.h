#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace engine {

/// A scene of the game. Its place in the game's list is its index.
struct SceneDefinition {
    std::string name;
    /// Makes the scene's objects with `CreateObject` and `Place`. None is active, and no hook runs, until it returns.
    std::function<void()> build;
    /// Slow work that `build` would otherwise do, such as filling caches. A background load does one piece a frame.
    std::vector<std::function<void()>> preparations;
};

/// A load that goes on while the current scene runs.
class SceneLoad {
public:
    /// The progress of a load that is ready, and waits only to be let through.
    static constexpr float kReady = 0.9f;

    struct State {
        float progress = 0.f;
        bool held = false;
    };

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> shared) : state(std::move(shared)) {}

    /// False when there is no load: none was asked for, or the scene does not exist.
    explicit operator bool() const { return state != nullptr; }
    float Progress() const { return state ? state->progress : 0.f; }
    bool IsDone() const { return Progress() >= 1.f; }
    /// While it is held, the load stops at exactly `kReady`.
    void SetHeld(bool held) const {
        if (state) state->held = held;
    }

private:
    std::shared_ptr<State> state;
};

namespace scenes {

/// Replaces the current scene at the start of the next frame. A later request replaces an earlier one; a scene that
/// does not exist is a logged error.
void Load(std::string_view name);
void Load(int index);
SceneLoad LoadInBackground(std::string_view name);
SceneLoad LoadInBackground(int index);

/// Empty, and -1, before the first load.
std::string_view CurrentName();
int CurrentIndex();

/// Raised with the scene's name after its create hooks and before its start hooks.
Event<std::string_view>& Loaded();

}  // namespace scenes
}  // namespace engine
