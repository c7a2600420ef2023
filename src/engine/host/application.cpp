#include "engine/host/application.h"

#include <stdexcept>

#include "engine/animation/animated.h"
#include "engine/audio/internal/mixer.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/math/random.h"
#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/scene_loader.h"
#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/tweens.h"
#include "engine/scene/internal/world.h"

namespace engine {

using detail::Clock;
using detail::SceneLoader;
using detail::Scheduler;
using detail::World;

Application::Application(Host& runningOn, GameDefinition game, std::string_view firstScene) : host(runningOn) {
    detail::EndRun();  // whatever was used outside a run
    Random() = RandomStream{host.RandomSeed()};
    layers::Define(game.layers);

    SceneLoader& loader = SceneLoader::Get();
    loader.definitions = std::move(game.scenes);
    const int index = firstScene.empty() ? 0 : loader.IndexOf(firstScene);
    if (index < 0) throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", firstScene));
    scenes::Load(index);
    loader.Update();
    lastFrameAt = host.Clock();
}

Application::~Application() {
    World::Get().EndEverything();
    detail::EndRun();
    log::EndRun();
}

void Application::RunFrame() {
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    Clock& clock = Clock::Get();

    host.WaitForNextFrame(clock.frameRateTarget);
    ++clock.frame;

    // Before time moves on, so that a new scene's first frame already has the time scale that the scene sets.
    SceneLoader::Get().Update();
    world.RunStarts();
    const double now = host.Clock();
    clock.Advance(now - std::exchange(lastFrameAt, now));

    while (clock.BeginStep()) {
        RunStep();
        clock.EndStep();
    }

    world.Run(Hook::Frame);

    scheduler.ResumeRoutines(Scheduler::Phase::Frame);
    scheduler.MakeDueCalls();
    detail::AdvanceTweens();
    animation::Update();

    world.Run(Hook::LateFrame);
    detail::Mixer::Get().Update(clock.realDelta);

    scheduler.ResumeRoutines(Scheduler::Phase::EndOfFrame);
    world.DestroyDoomed();
}

void Application::RunStep() {
    World::Get().Run(Hook::Step);

    Scheduler::Get().ResumeRoutines(Scheduler::Phase::Step);
}

}  // namespace engine
