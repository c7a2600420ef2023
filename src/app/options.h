#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "engine/host/application.h"
#include "engine/host/window_host.h"

namespace app {

/// What the command line asks for.
struct Options {
    engine::Launch launch;
    engine::WindowSettings window;
    bool headless = false;
    std::optional<int> frames;
    std::filesystem::path screenshot;
};

/// The command line has been answered, or refused in one line, and there is no game to run.
struct Exit {
    int status;
};

std::variant<Options, Exit> ParseOptions(int argc, char** argv, const engine::GameDefinition& game);

}  // namespace app
