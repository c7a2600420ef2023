#pragma once

#include <filesystem>

// The machine that the game runs on, and the way in which it was started.
namespace engine::platform {

/// A phone or a tablet; false on a desktop.
bool IsDevice();
/// Whether the player steers with the sticks on the screen. Otherwise they are hidden, and buttons show their keys.
bool UsesTouchControls();

/// Whether it was built with the option KAVO_DEVELOPMENT_BUILD, which shows the testers' aids.
bool IsDevelopmentBuild();
/// Where the player's own files go: the store, the log, screenshots. Empty in a run that keeps nothing.
const std::filesystem::path& ProfileFolder();

/// Keeps the screen from dimming or locking for the rest of the run.
void KeepScreenAwake();
/// Blocks the whole game.
void Sleep(double seconds);
/// Ends the program after this frame, with a pause and a quit.
void Quit();

}  // namespace engine::platform
