#include <csignal>
#include <cstdlib>

#include "app/options.h"
#include "content/game.h"
#include "engine/base/log.h"
#include "engine/host/headless_host.h"
#include "engine/host/screen.h"
#include "engine/host/window_host.h"
#include "engine/scene/time.h"

namespace {

using namespace engine;

volatile std::sig_atomic_t askedToStop = 0;

/// Lets the game save and quit at the end of its frame. The same signal a second time ends a game that hangs.
void StopGentlyOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { askedToStop = 1; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

/// The refusal's box waits for the player to close it; a signal ends the program as closing it would.
void RefuseOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { std::_Exit(EXIT_FAILURE); };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

std::unique_ptr<Host> MakeHost(const app::Options& options) {
    if (!options.headless) return OpenWindow(options.window);

    auto host = std::make_unique<HeadlessHost>();
    host->screenSize = options.window.size;
    host->seed = options.window.seed.value_or(host->seed);
    host->SetDate(std::chrono::system_clock::now());  // the profile may be one that counts real days
    return host;
}

int Play(const app::Options& options, GameDefinition game) {
    bool loggedError = false;
    const log::Listener errors{
        [&](log::Level level, std::string_view line) { loggedError |= content::IsFailure(level, line); }};
    {
        const std::unique_ptr<Host> host = MakeHost(options);
        Application application{*host, std::move(game), options.launch};
        application.RunFrame();
        log::Info("Kavo " KAVO_VERSION " has shown its first frame");

        const auto isLast = [&] { return options.frames && time::Frame() >= *options.frames; };
        while (!application.HasQuit() && !askedToStop && !isLast()) application.RunFrame();
        if (!options.screenshot.empty()) screen::Save(options.screenshot);
        application.Quit();
    }
    HeadlessHost::ReleaseGraphics();  // the driver's threads would otherwise still run while the process exits
    const bool isScripted = options.frames || !options.screenshot.empty();
    return isScripted && loggedError ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    StopGentlyOnSignals();
    GameDefinition game = content::Game();
    const auto request = app::ParseOptions(argc, argv, game);
    if (const auto* exit = std::get_if<app::Exit>(&request)) return exit->status;

    const auto& options = std::get<app::Options>(request);
    try {
        return Play(options, std::move(game));
    } catch (const engine::StartError& refusal) {
        fmt::print(stderr, "kavo: {}\n", refusal.what());
        if (!options.headless) {
            RefuseOnSignals();
            engine::ShowRefusal(options.window.title, refusal.what());
        }
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
