/*
 * Measures two costs that lie outside the game's frames: making saved data durable, and starting
 * the program. A flush of the store is set against a bare SQLite commit, since the disk dominates
 * both and only their ratio says something about the store. The start is timed from outside, by
 * watching the log of a separate process.
 */
#include <sqlite3.h>

#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "support/figures.h"
#include "support/sandbox.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;

constexpr int kEntries = 300;

/// One changed row in a database of the same size, with the same journal and the same promise of durability.
class BareDatabase {
public:
    explicit BareDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database);
        // With a write-ahead log, FULL makes SQLite sync the log at each commit, which is the cost
        // to compare.
        sqlite3_exec(database,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                     "CREATE TABLE entries (key INTEGER PRIMARY KEY, value)",
                     nullptr, nullptr, nullptr);
        // The remainder picks the row and the whole number is its value: with 300 entries, 301
        // replaces row 1. The table therefore never outgrows 300 rows.
        sqlite3_prepare_v2(database, "REPLACE INTO entries VALUES (?1 % ?2, ?1)", -1, &replace, nullptr);
        // Resetting a statement keeps its bindings, so this one is set just once.
        sqlite3_bind_int(replace, 2, kEntries);
    }
    ~BareDatabase() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(replace);
        sqlite3_close(database);
    }

    void Commit(int value) {
        sqlite3_bind_int(replace, 1, value);
        // No transaction is open, so this single step also commits.
        if (sqlite3_step(replace) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(replace);
    }

private:
    sqlite3* database = nullptr;
    sqlite3_stmt* replace = nullptr;
};

void StoreFlush(benchmark::State& state) {
    const Sandbox game;
    BareDatabase bare{game.ProfileFolder() / "bare.db"};
    int count = 0;
    const auto commit = [&] { bare.Commit(++count); };
    const auto flush = [&] {
        ++count;
        // One entry changes per flush, like one row per bare commit. The count keeps rising, so an
        // entry's new value differs from its last one.
        store::SetInt("Entry " + std::to_string(count % kEntries), count);
        store::Flush();
    };

    // Until both logs have wrapped round: a commit that makes its file grow costs more.
    constexpr int kWarmUp = 1'100;
    bench::Measure(kWarmUp, commit);
    bench::Measure(kWarmUp, flush);

    const double ours = bench::Measure(state, flush).milliseconds;
    const double floor = bench::Measure(static_cast<int>(state.max_iterations), commit).milliseconds;
    bench::Note("ms", "A flush of the store", ours);
    bench::AtMost(1.5, "times", "  against a bare SQLite commit", ours / floor);
}
BENCHMARK(StoreFlush)->Iterations(500);

/// From starting the program until its log says so.
double MillisecondsToFirstFrame(const VirtualDisplay& display, const std::filesystem::path& profile) {
    const std::filesystem::path log = profile / "game.log";
    // The starts share a profile, and an old log would end the wait below at once.
    std::filesystem::remove(log);
    const auto startedAt = std::chrono::steady_clock::now();
    Process game{{GameProgram(), "--frames", "1", "--profile", profile}, {display.Variable(), "WAYLAND_DISPLAY"}};
    if (!Eventually([&] { return files::Read(log).value_or("").find("first frame") != std::string::npos; }))
        throw std::runtime_error("The game showed no frame: " + game.Wait().errors);
    // Taken before waiting for the game to exit, so that shutting down is not counted.
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - startedAt;
    game.Wait();
    return taken.count();
}

void FirstFrame(benchmark::State& state) {
    const VirtualDisplay display;
    const TemporaryFolder profile;
    std::vector<double> starts;
    for ([[maybe_unused]] auto iteration : state) starts.push_back(MillisecondsToFirstFrame(display, profile.Path()));
    std::ranges::sort(starts);
    // The median: of nine sorted starts the fifth, which a single slow start hardly moves.
    bench::AtMost(300, "ms", "The first frame in a window", starts[starts.size() / 2]);
}
BENCHMARK(FirstFrame)->Iterations(9);

}  // namespace
