#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

// Warnings and errors go to the terminal, and everything to the log file. One that repeats is written once, and its
// count when the run ends.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to `file`, from now until `EndRun`. False if it cannot be opened.
bool OpenFile(const std::filesystem::path& file);
/// Writes how often each repeated line came, forgets them, and closes the file.
void EndRun();

/// Hears every line, repeats included, for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> onLine;
};

}  // namespace engine::log
