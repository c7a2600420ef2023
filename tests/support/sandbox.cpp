/*
 * Runs a game in the test's own process, on a host whose clock moves as frames are run, and
 * gathers what it logs. The definition, launch options and host outlive the application, so
 * `Restart` can replace it and keep the same profile folder. Logged failures pile up until the
 * test takes them with `TakeError`, and those left at the end fail the test.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "content/game.h"
#include "content/layers.h"

std::uint64_t TestSeed() {
    const char* seed = std::getenv("KAVO_TEST_SEED");
    if (!seed || !*seed) return 1;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(seed, &end, 10);
    // The whole text has to be a number above zero: "42" gives 42, while "12x" and "0" give 1.
    return *end == '\0' && value > 0 ? value : 1;
}

Sandbox::Sandbox(std::function<void()> build)
    : Sandbox(engine::GameDefinition{.layers = content::Layers(), .scenes = {{"Sandbox", std::move(build)}}}) {}

Sandbox::Sandbox(engine::GameDefinition definition, std::string scene, const RunSettings& settings)
    : game(std::move(definition)),
      launch{.scene = std::move(scene), .profileFolder = profile.Path(), .touchControls = settings.touchControls},
      listener([this](engine::log::Level level, std::string_view text) {
          // A line that repeats is kept once, so that a long fight neither allocates nor grows for it.
          if (!lines.contains(text)) lines.emplace(text);
          // Unlike the lines, errors are kept with their repeats, so that `TakeError` can count
          // them.
          if (content::IsFailure(level, text)) errors.emplace_back(text);
      }) {
    // The host is set up before `Restart` creates the application on it.
    host.screenSize = settings.screenSize;
    host.seed = settings.seed.value_or(TestSeed());
    Restart();
}

Sandbox::~Sandbox() {
    // The application goes first, so that errors logged while it shuts down count too. The set
    // then reports a repeated error once.
    application.reset();
    for (const std::string& error : std::set(errors.begin(), errors.end()))
        ADD_FAILURE() << "Unexpected error: " << error;
}

void Sandbox::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame();
}

void Sandbox::Wait(float seconds) {
    // Half a frame less keeps rounding from adding a frame: at 60 a second, 0.1 s ends after six.
    const double end = host.Clock() + seconds - host.frameSeconds / 2;
    while (host.Clock() < end) RunFrames();
}

float Sandbox::WaitUntil(const std::function<bool()>& condition, float limitSeconds, std::source_location where) {
    const double start = host.Clock();
    // Looks before the first frame, so a condition that already holds returns 0 and runs none.
    while (!condition()) {
        if (host.Clock() - start > limitSeconds) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "Still waiting after " << limitSeconds << " s";
            break;
        }
        RunFrames();
    }
    return static_cast<float>(host.Clock() - start);
}

void Sandbox::Close() {
    // A second call finds no application and does nothing.
    if (application) application->Quit();
    application.reset();
}

void Sandbox::Restart() {
    // The old application has to be gone before the new one uses the same host and profile.
    Close();
    host.status = engine::Host::Status::Attended;
    application = std::make_unique<engine::Application>(host, game, launch);
}

void Sandbox::Restart(std::string scene) {
    launch.scene = std::move(scene);
    Restart();
}

int Sandbox::TakeError(std::string_view part) {
    return static_cast<int>(
        std::erase_if(errors, [&](const std::string& e) { return e.find(part) != std::string::npos; }));
}

// Searches the lines since the sandbox was made, including those from before a restart.
bool Sandbox::Logged(std::string_view part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}
