// Makes the content that is too slow to make while the game loads. The build runs it; see cmake/data.cmake.

#include <filesystem>
#include <map>
#include <string_view>

#include <fmt/core.h>

#include "content/art/atlas/atlas.h"
#include "content/city/city.h"
#include "content/game.h"
#include "content/quests/story.h"
#include "content/screens/title_pictures.h"
#include "content/sound/bake_sounds.h"
#include "content/traffic/bake_traffic.h"
#include "engine/base/log.h"
#include "engine/host/headless_host.h"
#include "engine/storage/files.h"

namespace {

/// Writes its files into `folder`, inside a running application with an empty scene.
using Job = void (*)(const std::filesystem::path& folder);

// A key serves both as the argument on the command line and as the name of the job's folder under
// "baked". The map is sorted, so the usage text lists the jobs alphabetically.
const std::map<std::string_view, Job> kJobs{
    {"atlas", content::BakeAtlas},       {"city", content::city::Bake},
    {"sound", content::BakeSounds},      {"title", content::screens::BakeTitlePictures},
    {"traffic", content::traffic::Bake}, {"quests", content::quests::Bake},
};

// A job reports failure by logging an error or by throwing. The handler logs the exception as an
// error, which reaches the same listener, so both ways end in false.
bool Bake(std::string_view name, Job job) {
    bool succeeded = true;
    const engine::log::Listener errors{[&](engine::log::Level level, std::string_view) {
        if (level == engine::log::Level::Error) succeeded = false;
    }};

    engine::GameDefinition game = content::Game();
    engine::HeadlessHost host;
    // Takes over the game's layers but not its scenes; the single scene here builds nothing.
    const engine::Application application{host, {.layers = game.layers, .scenes = {{"Baking", [] {}}}}};
    try {
        const std::filesystem::path folder = engine::files::DataFolder() / "baked" / name;
        // Empties the folder first, so that files a job no longer writes do not linger from an
        // earlier run. A folder that is not there yet is no error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        job(folder);
    } catch (const std::exception& exception) {
        engine::log::Error("Baking {} failed: {}", name, exception.what());
    }
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    const auto job = argc == 2 ? kJobs.find(argv[1]) : kJobs.end();
    if (job == kJobs.end()) {
        fmt::print(stderr, "Usage: kavo_bake JOB, where JOB is one of:\n");
        for (const auto& [name, unused] : kJobs) fmt::print(stderr, "  {}\n", name);
        return 2;
    }
    // Exit status 0 means baked, 1 a failed job, and 2, above, a wrong call.
    return Bake(job->first, job->second) ? 0 : 1;
}
