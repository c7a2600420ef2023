/*
 * Keeps at most one requested load pending and swaps scenes when the loader is updated, so the
 * scene that asks runs on until then. A background load first works through its preparations, one
 * per update, and reports progress through state shared with the caller's `SceneLoad`. Both kinds
 * end in the same swap: the old scene ends, the new one is built, switched on and announced.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/scene_loader.h"
#include "engine/scene/internal/world.h"

namespace engine {
namespace detail {
namespace {

// An exception ends only the piece that threw it: a preparation, the build or the `Loaded`
// handlers. The load itself carries on.
template <class Function>
void GuardedLoading(const SceneDefinition& scene, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        log::Error("While loading the scene \"{}\": {}", scene.name, exception.what());
    }
}

}  // namespace

SceneLoader& SceneLoader::Get() {
    static PerRun<SceneLoader> loader;
    return *loader;
}

int SceneLoader::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(definitions, name, &SceneDefinition::name);
    return found == definitions.end() ? -1 : static_cast<int>(found - definitions.begin());
}

SceneLoad SceneLoader::Request(int index, bool inBackground) {
    if (index < 0 || index >= std::ssize(definitions)) {
        log::Error("There is no scene with the index {}", index);
        return {};
    }
    // An earlier request is dropped here, and the `SceneLoad` handed out for it stays at the
    // progress it had reached.
    pending = PendingLoad{index, inBackground};
    return SceneLoad{pending->state};
}

void SceneLoader::Update() {
    if (!pending || (pending->inBackground && !Prepare(*pending))) return;
    // Emptied before the swap, so that a load requested by the build or a `Loaded` handler is kept
    // for the next update.
    const PendingLoad load = *std::exchange(pending, std::nullopt);
    load.state->progress = 1.f;
    SwapIn(load.index, definitions[static_cast<std::size_t>(load.index)].build);
}

void SceneLoader::StandInForFirst(const std::function<void()>& build) {
    SwapIn(0, build);
    World::Get().RunStarts();
}

bool SceneLoader::Prepare(PendingLoad& load) const {
    // Holding matters only here, once the preparations are done. The exact comparison works
    // because the last share below is exactly 1.
    if (load.state->progress == SceneLoad::kReady) return !load.state->held;

    const SceneDefinition& scene = definitions[static_cast<std::size_t>(load.index)];
    const std::size_t count = scene.preparations.size();
    if (load.preparationsDone < count) GuardedLoading(scene, scene.preparations[load.preparationsDone++]);
    // With four pieces, the first gives 0.9 * 1/4 = 0.225. With none, the fixed 1 avoids 0 / 0,
    // and the load is ready after one update.
    const float share =
        load.preparationsDone < count ? static_cast<float>(load.preparationsDone) / static_cast<float>(count) : 1.f;
    load.state->progress = SceneLoad::kReady * share;
    return false;
}

void SceneLoader::SwapIn(int index, const std::function<void()>& build) {
    World& world = World::Get();
    world.EndScene();

    current = index;
    ++loadCount;
    Clock::Get().sceneLoadTime = Clock::Get().gameTime;
    const SceneDefinition& scene = definitions[static_cast<std::size_t>(index)];
    // If the build throws, the objects it had made are still switched on below, and `Loaded` is
    // still raised.
    GuardedLoading(scene, build);
    world.SceneStage().SetActive(true);
    GuardedLoading(scene, [&] { loaded(scene.name); });
}

}  // namespace detail

namespace scenes {
namespace {

using detail::SceneLoader;

SceneLoad RequestByName(std::string_view name, bool inBackground) {
    const int index = SceneLoader::Get().IndexOf(name);
    if (index >= 0) return SceneLoader::Get().Request(index, inBackground);
    log::Error("There is no scene named \"{}\"", name);
    return {};
}

}  // namespace

void Load(std::string_view name) {
    RequestByName(name, false);
}
void Load(int index) {
    SceneLoader::Get().Request(index, false);
}
SceneLoad LoadInBackground(std::string_view name) {
    return RequestByName(name, true);
}
SceneLoad LoadInBackground(int index) {
    return SceneLoader::Get().Request(index, true);
}

std::string_view CurrentName() {
    if (CurrentIndex() < 0) return {};
    return SceneLoader::Get().definitions[static_cast<std::size_t>(CurrentIndex())].name;
}

int CurrentIndex() {
    return SceneLoader::Get().current;
}
Event<std::string_view>& Loaded() {
    return SceneLoader::Get().loaded;
}

}  // namespace scenes
}  // namespace engine
