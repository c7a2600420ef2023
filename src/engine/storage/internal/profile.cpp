/*
 * Makes a profile folder ready for one process: creates it, locks it, then opens the log and the
 * store. The lock comes before both files, so a second process stops before it touches those the
 * first is using. Failures of the file system and of the store both leave as a `StartError` that
 * names the folder.
 */
#include "engine/storage/internal/profile.h"

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "engine/storage/internal/settings_file.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

StartError CannotWrite(const fs::path& folder, std::string_view reason) {
    return StartError{fmt::format("The profile {} cannot be written ({}). Mend that, or pass another with --profile.",
                                  folder.string(), reason)};
}

/// The lock is the kernel's, so it ends with the process however that ends.
void LockForThisRun(const fs::path& folder) {
    // `O_CLOEXEC` keeps a program started from the game from inheriting the descriptor, and with
    // it the lock.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw CannotWrite(folder, std::strerror(errno));
    // The lock lasts while the descriptor is open, so it must not be closed before the run ends.
    AtRunEnd([descriptor] { close(descriptor); });

    // `LOCK_NB` makes a held lock fail at once with `EWOULDBLOCK` instead of waiting for the other
    // process.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartError{
            fmt::format("The game is already running on the profile {}. Close it, or pass another with --profile.",
                        folder.string())};
    }
}

}  // namespace

void OpenProfile(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        LockForThisRun(folder);
        if (!log::OpenFile(folder / "game.log")) throw CannotWrite(folder, "the log does not open");
        OpenStore(folder / "settings.db");
    } catch (const fs::filesystem_error& error) {
        throw CannotWrite(folder, error.code().message());
    } catch (const SettingsFile::Failure& failure) {
        throw CannotWrite(folder, failure.what());
    }
}

}  // namespace engine::detail
