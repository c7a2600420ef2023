/*
 * Starts other programs for tests, with their output sent to files in a temporary folder, and
 * collects how they end. Files rather than pipes mean that a child never blocks on a full pipe,
 * and that its output can be read while it runs. The process id is the state that the methods
 * share: it is nonzero from the start until `Wait` has collected the child, and zero makes the
 * others leave it alone.
 */
#include "support/process.h"

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSignalStatusBase = 128;

// Without a '=', `find` gives npos and the whole text is the name.
std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // The old entry goes first, so that no name occurs twice. "A=2" replaces "A=1", "A" just
        // removes it, and "A=" sets it to an empty text.
        std::erase_if(variables, [&](const std::string& variable) { return NameOf(variable) == NameOf(change); });
        if (NameOf(change) != change) variables.push_back(change);
    }
    return variables;
}

// The pointers borrow from `texts`, which has to outlive their use.
std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [descriptor, name] : {std::pair{STDOUT_FILENO, "output"}, {STDERR_FILENO, "errors"}})
        posix_spawn_file_actions_addopen(&actions, descriptor, (streams.Path() / name).c_str(), O_WRONLY | O_CREAT,
                                         0600);

    // The temporary lists live until this whole statement ends, by which time the child has its
    // own copies. The error is returned, not left in errno.
    const int error = posix_spawnp(&id, command.at(0).c_str(), &actions, nullptr, NullTerminated(command).data(),
                                   NullTerminated(EnvironmentWith(environment)).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    if (id == 0) return;
    // The wait after the kill collects the child, which would otherwise remain as a zombie.
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

void Process::Signal(int signal) const {
    // `kill` with id 0 would signal the tests' own process group.
    if (id != 0) kill(id, signal);
}

bool Process::Running() const {
    siginfo_t info{};
    // WNOWAIT leaves an ended child to be collected by `Wait`. While it still runs, the call
    // succeeds and `si_pid` stays 0.
    return id != 0 && waitid(P_PID, id, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

std::string Process::Output() const {
    return engine::files::Read(streams.Path() / "output").value_or("");
}

Process::Result Process::Wait() {
    if (id == 0) throw std::logic_error("The process has been waited for");
    int status = 0;
    if (!Eventually([&] { return waitpid(id, &status, WNOHANG) == id; })) {
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
    }
    // The system may give the number to another process from here on, so the destructor must not
    // signal it.
    id = 0;
    // A child ended by SIGKILL, which is 9, gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status), Output(),
            engine::files::Read(streams.Path() / "errors").value_or("")};
}

std::string GameProgram() {
    return engine::files::DataFolder().parent_path() / "kavo";
}

std::vector<std::string> GameCommand(const std::filesystem::path& program) {
    std::vector<std::string> command;
    if (const char* emulator = std::getenv("KAVO_TEST_EMULATOR")) {
        // Splits at white space and knows no quotes, so "emulator -L /lib" becomes three words.
        std::istringstream words{emulator};
        for (std::string word; words >> word;) command.push_back(word);
    }
    command.push_back(program);
    return command;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        // Checked after the condition, so even a patience of zero gets one look.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
