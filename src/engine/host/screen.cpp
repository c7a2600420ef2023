/*
 * Draws the game into the window or into a picture, and keeps the list of screenshots that game
 * code has asked for. Requests gather in `wantedScreenshots` until `SaveScreenshots` takes them
 * out and writes them. Questions about the screen itself are passed on to the current host.
 */
#include "engine/host/screen.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/internal/session.h"
#include "engine/host/internal/showing.h"
#include "engine/render/drawing.h"
#include "engine/ui/internal/frame.h"

namespace engine {
namespace {

using detail::CurrentHost;

struct Screenshot {
    std::filesystem::path file;
    int enlargement;
};

PerRun<std::vector<Screenshot>> wantedScreenshots;

}  // namespace

void detail::ShowFrame() {
    if (!screen::IsShown()) return;
    ui::Paint();
    render::DrawFrame();
    CurrentHost().Present();
}

void detail::SaveScreenshots() {
    // The list is emptied before the first picture is taken, so a request that arrives meanwhile
    // waits for the next call instead of changing the list under the loop.
    for (const auto& [file, enlargement] : std::exchange(*wantedScreenshots, {})) screen::Save(file, enlargement);
}

namespace screen {

Int2 Size() {
    return CurrentHost().ScreenSize();
}
float Density() {
    return CurrentHost().ScreenDensity();
}
bool IsShown() {
    return CurrentHost().HasWindow();
}
void RequireGraphics() {
    CurrentHost().RequireGraphics();
}

Picture TakePicture(int enlargement) {
    RequireGraphics();
    ui::Paint();
    return render::DrawPicture(enlargement);
}

// Outside a run, the `std::logic_error` of `CurrentHost` passes through.
void Save(const std::filesystem::path& file, int enlargement) {
    try {
        if (!TakePicture(enlargement).SavePng(file)) log::Error("The screenshot {} cannot be written", file.string());
    } catch (const std::runtime_error& error) {
        log::Error("No screenshot can be taken. {}", error.what());
    }
}

void SaveAtEndOfFrame(std::filesystem::path file, int enlargement) {
    wantedScreenshots->push_back({std::move(file), enlargement});
}

bool IsToBeSaved(const std::filesystem::path& file) {
    // Paths are compared as they are spelled: `a.png` and `./a.png` count as different files.
    return std::ranges::any_of(*wantedScreenshots, [&](const Screenshot& wanted) { return wanted.file == file; });
}

}  // namespace screen
}  // namespace engine
