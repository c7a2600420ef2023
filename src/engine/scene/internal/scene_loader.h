#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scenes.h"

namespace engine::detail {

/// The state behind `engine::scenes`.
class SceneLoader {
public:
    static SceneLoader& Get();

    /// -1 for a name that no scene has.
    int IndexOf(std::string_view name) const;
    SceneLoad Request(int index, bool inBackground);
    /// Carries the pending request on, and swaps the scenes once it is ready. No game code may be on the stack.
    void Update();
    /// Makes the first scene current, but with the objects of `build`, and runs their start hooks.
    void StandInForFirst(const std::function<void()>& build);

    std::vector<SceneDefinition> definitions;
    int current = -1;
    std::int64_t loadCount = 0;
    Event<std::string_view> loaded;

private:
    struct PendingLoad {
        int index;
        bool inBackground;
        std::size_t preparationsDone = 0;
        std::shared_ptr<SceneLoad::State> state = std::make_shared<SceneLoad::State>();
    };

    /// Does one piece of a background load. True once the load may finish.
    bool Prepare(PendingLoad& load) const;
    void SwapIn(int index, const std::function<void()>& build);

    std::optional<PendingLoad> pending;
};

}  // namespace engine::detail
