/*
 * Drives one run of a game: the constructor fills the shared singletons and loads the first scene,
 * `RunFrame` carries one frame through them, and the destructor ends the world. The systems work
 * on common state, so the order of calls within a frame decides whose results each one sees. The
 * host's status moves the run between Running and Paused, while Over is final. `lastFrameAt` ties
 * frame timing to pausing.
 */
#include "engine/host/application.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animated.h"
#include "engine/audio/internal/mixer.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/internal/session.h"
#include "engine/host/internal/showing.h"
#include "engine/input/internal/devices.h"
#include "engine/input/internal/frame.h"
#include "engine/math/random.h"
#include "engine/physics/internal/stepping.h"
#include "engine/scene/hook_calls.h"
#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/scene_loader.h"
#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/tweens.h"
#include "engine/scene/internal/world.h"
#include "engine/services/internal/local_services.h"
#include "engine/storage/internal/profile.h"
#include "engine/storage/store.h"
#include "engine/ui/internal/frame.h"

namespace engine {

using detail::Clock;
using detail::Devices;
using detail::SceneLoader;
using detail::Scheduler;
using detail::Session;
using detail::World;

// The scope is the first member, so this runs ahead of the constructor's body, and its destructor
// runs after the body of `~Application`.
Application::RunScope::RunScope() {
    detail::EndRun();  // whatever was used outside a run
}

Application::RunScope::~RunScope() {
    detail::EndRun();
    log::EndRun();
}

Application::Application(Host& runningOn, GameDefinition game, Launch launch) : host(runningOn) {
    Session::Get() = {.host = &host, .launch = launch, .serviceScreens = game.serviceScreens};
    Random() = RandomStream{host.RandomSeed()};
    layers::Define(game.layers);
    detail::DefineDesktopAxes(game.desktopAxes);
    if (!launch.profileFolder.empty()) detail::OpenProfile(launch.profileFolder);
    if (host.HasWindow()) detail::Mixer::Get().SetOutput(detail::SoundOutput::OpenSpeakers());

    LoadFirstScene(game, launch.scene);
    // Taken after loading, so that the first frame is not charged for the time the load took.
    lastFrameAt = host.Clock();
}

Application::~Application() {
    // The per-run state still exists here, because `scope` is destroyed only after this body.
    World::Get().EndEverything();
}

void Application::LoadFirstScene(const GameDefinition& game, const std::string& name) {
    SceneLoader& loader = SceneLoader::Get();
    loader.definitions = game.scenes;

    const auto shortcut = std::ranges::find(game.shortcuts, name, &SceneShortcut::name);
    const bool isShortcut = shortcut != game.shortcuts.end();
    // An empty name means index 0. A shortcut wins over a scene that has the same name.
    const int index = name.empty() ? 0 : loader.IndexOf(isShortcut ? shortcut->scene : name);
    if (index < 0) throw StartError(fmt::format("There is no scene named \"{}\"", name));

    if (index > 0 && game.startUp) loader.StandInForFirst(game.startUp);
    if (isShortcut && shortcut->prepare) shortcut->prepare();
    scenes::Load(index);
    loader.Update();
}

void Application::RunFrame() {
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    Clock& clock = Clock::Get();

    host.WaitForNextFrame(clock.frameRateTarget);
    FollowHost();
    // A paused or finished run stops here, so neither the frame count nor the game's clock moves.
    if (state != State::Running) return;
    ++clock.frame;

    // Before time moves on, so that a new scene's first frame already has the time scale that the scene sets.
    SceneLoader::Get().Update();
    world.RunStarts();
    detail::UpdateServices();
    clock.Advance(TakeFrameTime(clock.frameRateTarget));

    detail::UpdateInput();
    ui::DispatchPointers();

    while (clock.BeginStep()) {
        RunStep();
        clock.EndStep();
    }
    // The steps work on simulated poses, which `RunStep` puts in place; from here to the drawing,
    // the interpolated ones count.
    detail::ShowInterpolatedPoses();

    world.Run(Hook::Frame);

    scheduler.ResumeRoutines(Scheduler::Phase::Frame);
    scheduler.MakeDueCalls();
    detail::AdvanceTweens();
    animation::Update();

    // Comes after routines, due calls, tweens and animation, so these hooks can react to what
    // those moved in this frame.
    world.Run(Hook::LateFrame);
    ui::FinishFrame();
    detail::Mixer::Get().Update(clock.realDelta);

    detail::ShowFrame();
    detail::SaveScreenshots();

    scheduler.ResumeRoutines(Scheduler::Phase::EndOfFrame);
    world.DestroyDoomed();
}

// A frame that is on time counts as exactly one period. Otherwise the jitter of sleeping would give some frames no
// step and others two, and whatever follows the steps, the camera above all, would stutter.
double Application::TakeFrameTime(int frameRateTarget) {
    constexpr double kJitter = 0.003;  // seconds
    // A target of 0 or less gives a period of one second instead of a division by zero.
    const double period = 1.0 / std::max(frameRateTarget, 1);
    const double elapsed = host.Clock() - lastFrameAt;
    const double taken = std::abs(elapsed - period) < kJitter ? period : elapsed;
    // Advances by the time taken, not to the present, so rounding never adds up. At a target of
    // 50, an elapsed 0.0215 counts as 0.02, and the other 0.0015 is part of the next frame's
    // elapsed time.
    lastFrameAt += taken;
    return taken;
}

void Application::RunStep() {
    detail::ShowSimulatedPoses();
    World::Get().Run(Hook::Step);
    detail::StepPhysics();
    Scheduler::Get().ResumeRoutines(Scheduler::Phase::Step);
}

void Application::FollowHost() {
    if (state == State::Over) return;
    const Host::Status status = host.Poll(Devices::Get().waiting);
    if (status == Host::Status::Closed || Session::Get().wantsToQuit) {
        Quit();
    } else if (status == Host::Status::Unattended) {
        Pause();
        if (host.NeedsRepaint()) detail::ShowFrame();
    } else if (state == State::Paused) {
        Resume();
    }
}

void Application::Pause() {
    // Stands before the state check because `FollowHost` calls this in every unattended frame, and
    // `Poll` may have added input since the last.
    Devices::Get().LetGo();
    if (state != State::Running) return;
    state = State::Paused;
    host.SetCursor({});
    detail::Mixer::Get().SetPaused(true);
    HookCalls::Application(Hook::Pause);
    store::Flush();
}

void Application::Resume() {
    state = State::Running;
    // With a last delta of 0.02 and the host's clock at 100, this gives 99.98, so the frame now
    // under way takes about 0.02.
    lastFrameAt = host.Clock() - Clock::Get().realDelta;  // the time away never passed
    detail::Mixer::Get().SetPaused(false);
    HookCalls::Application(Hook::Resume);
}

void Application::Quit() {
    if (state == State::Over) return;
    Pause();
    // Set before the hooks run, so a quit hook that calls `Quit` again returns at once. The second
    // flush saves what these hooks have stored.
    state = State::Over;
    HookCalls::Application(Hook::Quit);
    store::Flush();
}

}  // namespace engine
