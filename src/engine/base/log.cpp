/*
 * Passes each line to the listeners and then to one logger, whose sinks are the terminal and,
 * between `OpenFile` and `EndRun`, a file. Warnings and errors are remembered by their text, so
 * that repeats are only counted; `PrintRepeats` writes the totals when the run ends or too many
 * lines are remembered. Neither the sinks nor the lists take a lock, so all logging must come from
 * one thread.
 */
#include "engine/base/log.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

constexpr std::size_t kLargestFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;
/// Bounds the memory that lines with ever new numbers in them can take.
constexpr std::size_t kMostLinesRemembered = 1000;

struct Repeat {
    Level level;
    std::size_t count = 0;
};

struct Log {
    Log() {
        auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        terminal->set_level(spdlog::level::warn);
        terminal->set_pattern("%^%l%$: %v");
        // Must stay the first sink, since `EndRun` drops all the others.
        logger.sinks().push_back(std::move(terminal));
        logger.flush_on(spdlog::level::info);
        logger.set_error_handler([](const std::string&) {});  // a full disk is reported by whoever saves the game
    }

    void Print(Level level, std::string_view text) {
        constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        logger.log(kLevels[static_cast<int>(level)], text);
    }

    bool IsRepeat(Level level, std::string_view text) {
        if (const auto found = repeats.find(text); found != repeats.end()) {
            ++found->second.count;
            return true;
        }
        // After this, a line that came before is written in full again and counted from 1.
        if (repeats.size() >= kMostLinesRemembered) PrintRepeats();
        repeats.emplace(text, Repeat{level, 1});
        return false;
    }

    void PrintRepeats() {
        // Goes to `Print` and not to `Write`, which would count the totals as lines of their own
        // and change the map during the walk.
        for (const auto& [text, repeat] : repeats) {
            if (repeat.count > 1) Print(repeat.level, fmt::format("{} times in all: {}", repeat.count, text));
        }
        repeats.clear();
    }

    spdlog::logger logger{"log"};
    std::map<std::string, Repeat, std::less<>> repeats;
    std::vector<const Listener*> listeners;
};

Log& TheLog() {
    // Built on first use, so it outlives a static `Listener`, whose constructor calls this.
    static Log log;
    return log;
}

}  // namespace

void Write(Level level, std::string_view text) {
    Log& log = TheLog();
    for (const Listener* listener : log.listeners) listener->onLine(level, text);
    if (level == Level::Info || !log.IsRepeat(level, text)) log.Print(level, text);
}

bool OpenFile(const std::filesystem::path& file) {
    try {
        auto sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLargestFileBytes, kOlderFilesKept);
        sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
        TheLog().logger.sinks().push_back(std::move(sink));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void EndRun() {
    // The totals must come before the file's sink is dropped, or the file would lack them.
    TheLog().PrintRepeats();
    TheLog().logger.sinks().resize(1);
}

Listener::Listener(std::function<void(Level, std::string_view)> callback) : onLine(std::move(callback)) {
    TheLog().listeners.push_back(this);
}

Listener::~Listener() {
    std::erase(TheLog().listeners, this);
}

}  // namespace engine::log
