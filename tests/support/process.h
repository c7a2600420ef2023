#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

/// Another program, started at once. It is killed if it outlives this.
class Process {
public:
    struct Result {
        int status;  ///< the exit status, or 128 + the signal that ended it
        std::string output;
        std::string errors;
    };

    /// `environment` holds "NAME=value" to set a variable, and "NAME" to take one away.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int signal) const;
    /// False once it has ended, though it is still to be waited for.
    bool Running() const;
    /// What it has written to its standard output so far.
    std::string Output() const;
    /// Kills one that takes longer than any sound run could.
    Result Wait();

private:
    TemporaryFolder streams;
    pid_t id = 0;
};

/// The game's own program, in the build that the tests belong to.
std::string GameProgram();
/// What starts `program`: the program itself, or in a cross build the emulator that also runs the tests, then it.
std::vector<std::string> GameCommand(const std::filesystem::path& program = GameProgram());

/// Looks again and again, in real time, for up to `patience`. For what another process brings about.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience = std::chrono::minutes{1});
