/*
 * Checks that saved settings outlast restarts, kills, damaged files and full disks. Two ways of
 * ending a run carry most tests: Restart closes the store in order and so saves what is pending,
 * while Kill drops what was not flushed. Where a test needs a file that the store would not write
 * itself, it closes the game, changes the file directly or through SQLite, and restarts. The
 * repeated-kill test uses a real second process, so the writer can die in the middle of a flush.
 */
#include "engine/storage/store.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace std::string_literals;

TEST(Store, KeepsEachKindAcrossARestart) {
    // The s suffix keeps the text beyond the zero byte, where a plain C string would end. Used as
    // key and value, it fails if either is pasted into SQL or cut at the zero.
    const std::string awkward = "a'\"; DROP TABLE settings; \0 é"s;
    Sandbox game;
    store::SetInt("int", INT_MIN);
    store::SetFloat("float", 0.7f);
    // Has to come back as a float, though its value is whole and could pass for an int.
    store::SetFloat("whole float", 2.f);
    store::SetFloat("not a number", NAN);
    store::SetText("digits", "12");
    store::SetText("", "");
    store::SetText(awkward, awkward);
    game.Restart();

    EXPECT_EQ(store::Int("int"), INT_MIN);
    EXPECT_EQ(store::Float("float"), 0.7f);
    EXPECT_EQ(store::Float("whole float"), 2.f);
    // NaN is unequal even to itself, so a plain comparison could not pass.
    EXPECT_TRUE(std::isnan(store::Float("not a number")));
    EXPECT_EQ(store::Text("digits"), "12");
    EXPECT_EQ(store::Text("", "missing"), "");
    EXPECT_EQ(store::Text(awkward), awkward);
    // Digits saved as text are not converted: the fallback comes back, and the log names the key.
    EXPECT_EQ(store::Int("digits", -1), -1) << "another kind";
    EXPECT_TRUE(game.Logged("\"digits\" holds another kind of value"));
    EXPECT_EQ(store::Int("missing", 4), 4);
}

TEST(Store, OnlyAFlushMakesChangesLast) {
    Sandbox game;
    store::SetInt("kept", 1);
    store::SetInt("removed", 1);
    store::Flush();
    store::Remove("removed");
    store::Flush();
    // Neither this nor the entry after it is flushed before the kill, so both are lost and "kept"
    // comes back.
    store::RemoveAll();
    store::SetInt("late", 1);
    game.Kill();
    game.Restart();
    EXPECT_TRUE(store::Has("kept"));
    EXPECT_FALSE(store::Has("removed"));
    EXPECT_FALSE(store::Has("late"));

    store::RemoveAll();
    // An orderly restart saves without a Flush, so this time the removal lasts.
    game.Restart();
    EXPECT_FALSE(store::Has("kept"));
}

TEST(Store, ATransactionKeepsItsChangesTogether) {
    Sandbox game;
    // A kill inside a transaction: its end never comes.
    alignas(store::Transaction) std::byte unended[sizeof(store::Transaction)];
    // Built in raw storage so that no destructor runs at the end of the scope, which would end the
    // transaction.
    new (unended) store::Transaction;
    store::SetInt("coins", 0);
    // Inside a transaction a Flush does not make changes last.
    store::Flush();
    {
        // Ending an inner transaction does not save either, as the outer one is still open. The
        // kill therefore loses both entries.
        const store::Transaction inner;
        store::SetInt("bought", 1);
    }
    game.Kill();
    game.Restart();
    EXPECT_FALSE(store::Has("coins") || store::Has("bought"));

    {
        const store::Transaction payment;
        store::SetInt("coins", 0);
        store::Flush();
        // Comes after the last Flush and yet survives the kill, because the end of the outermost
        // transaction saves all its changes.
        store::SetInt("bought", 1);
    }
    game.Kill();
    game.Restart();
    EXPECT_TRUE(store::Has("coins") && store::Has("bought"));
}

/// Counts up in two entries for ever, and tells how far it has flushed.
[[noreturn]] void WriteUntilKilled(Sandbox& game, std::atomic<int>& flushed) {
    game.Restart();
    // Goes on from the stored count, which may be ahead of flushed if the last writer died between
    // its flush and the line that reports it.
    for (int count = store::Int("count") + 1;; ++count) {
        store::SetInt("count", count);
        // The padding makes the entry larger than one default SQLite page, so a flush takes
        // several writes and a kill can fall between them.
        store::SetText("twin", std::to_string(count) + std::string(20'000, ' '));
        store::Flush();
        // Set after the flush, so the number never claims more than has been saved.
        flushed = count;
    }
}

TEST(Store, AWriterKilledAtAnyMomentLosesNoFlushedValue) {
    // Memory shared across fork; an ordinary variable would be copied, and the parent would never
    // see the writer's progress.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& flushed = *new (shared) std::atomic<int>{0};
    // A fixed seed gives the same sequence of delays in each run.
    RandomStream moments{7};
    Sandbox game;

    for (int round = 0; round < 200; ++round) {
        // An open SQLite connection must not be carried over a fork, so the store is closed first
        // and the child opens its own.
        game.Close();
        const int before = flushed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never returns from this call, so it does not go on to run the rest of the
        // test.
        if (writer == 0) WriteUntilKilled(game, flushed);
        // The other rounds may strike while the store is being opened.
        if (round % 3 == 0) Eventually([&] { return flushed > before; });
        std::this_thread::sleep_for(std::chrono::microseconds{moments.Range(0, 20'000)});
        // SIGKILL cannot be caught, so the writer gets no chance to tidy up. The wait after it
        // makes sure that the process is gone before the store is opened here.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        game.Restart();
        ASSERT_GE(store::Int("count"), flushed);
        // Both entries are set before each flush, so different counts would mean that one was
        // saved without the other. stoi stops at the padding.
        ASSERT_EQ(std::stoi(store::Text("twin")), store::Int("count")) << "half a flush";
    }
    // Guards against a test that passes because the writers hardly got to write.
    EXPECT_GE(flushed, 10);
    munmap(shared, sizeof(std::atomic<int>));
}

/// Runs SQL on a store that is closed.
void Change(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

int Rows(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Stays -1 if the file cannot be read or has no such table, which no real count can be.
    int rows = -1;
    const auto take = [](void* count, int, char** values, char**) {
        *static_cast<int*>(count) = std::stoi(values[0]);
        // Anything but 0 would make SQLite abort the query.
        return 0;
    };
    sqlite3_exec(database, "SELECT count(*) FROM settings", take, &rows, nullptr);
    sqlite3_close(database);
    return rows;
}

TEST(Store, AValueOutOfItsRangeIsStoredAsTheNearestBound) {
    Sandbox game;
    int warnings = 0;
    const log::Listener listener{[&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; }};
    const store::Range<int> levels{0, 19};
    // The default travels with its range: NaN lies near no bound and falls back to the default 1,
    // while infinity goes to the upper bound 2.
    const std::pair<store::Range<float>, float> sensitivity{{0.2f, 2.f}, 1.f};
    store::SetInt("level", 99);
    store::SetInt("first", -4);
    store::SetText("word", "many");
    store::SetFloat("nan", NAN);
    store::SetFloat("infinite", INFINITY);
    EXPECT_EQ(store::Int("level", 0, levels), 19);
    EXPECT_EQ(store::Int("first", 0, levels), 0);
    EXPECT_EQ(store::Int("word", 3, levels), 3);
    EXPECT_EQ(store::Float("nan", sensitivity.second, sensitivity.first), 1.f);
    EXPECT_EQ(store::Float("infinite", sensitivity.second, sensitivity.first), 2.f);
    // A missing entry gives the default without a warning and is not written, so the warnings stay
    // at five, one for each corrected value.
    EXPECT_EQ(store::Int("missing", 3, levels), 3);
    EXPECT_EQ(warnings, 5);
    EXPECT_TRUE(game.Logged("\"level\" holds 99, which the game cannot use, and now holds 19"));

    // Each was flushed as it was corrected.
    game.Kill();
    game.Restart();
    warnings = 0;
    EXPECT_EQ(store::Int("level", 0, levels), 19);
    // Read without a range, so this is the stored value itself and not one corrected again on
    // reading.
    EXPECT_EQ(store::Int("first"), 0);
    EXPECT_EQ(store::Int("word"), 3);
    EXPECT_EQ(store::Float("nan"), 1.f);
    EXPECT_EQ(store::Float("infinite"), 2.f);
    EXPECT_FALSE(store::Has("missing"));
    EXPECT_EQ(warnings, 0);
}

TEST(Store, AWholeNumberWiderThanAnIntIsAnotherKindOfValue) {
    Sandbox game;
    game.Close();
    Change(game.ProfileFolder() / "settings.db",
           "INSERT INTO settings VALUES ('Skin', 4294967297), ('Lowest', -2147483648), ('Below', -2147483649)");
    game.Restart();
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1 and not the fallback 0. As
    // text the number can still be read whole.
    EXPECT_EQ(store::Int("Skin", 0), 0);
    EXPECT_TRUE(game.Logged("\"Skin\" holds another kind of value"));
    EXPECT_EQ(store::Text("Skin"), "4294967297");
    // The lowest int itself is still accepted; one below it is not.
    EXPECT_EQ(store::Int("Lowest"), INT_MIN);
    EXPECT_EQ(store::Text("Below"), "-2147483649");
}

TEST(Store, ATableOfAnotherShapeIsRebuiltWithTheLastValueOfEachKey) {
    Sandbox game;
    const std::filesystem::path file = game.ProfileFolder() / "settings.db";
    game.Close();
    Change(file, R"(
        DROP TABLE settings;
        CREATE TABLE settings (key TEXT, value);
        INSERT INTO settings VALUES ('Skin', 1), ('Name', 'first'), ('Skin', 2), (NULL, 5), ('Volume', 0.5);)");
    game.Restart();
    EXPECT_TRUE(game.Logged("a table of another shape"));
    // "Skin" is there twice and the later row wins.
    EXPECT_EQ(store::Int("Skin"), 2);
    EXPECT_EQ(store::Text("Name"), "first");
    EXPECT_EQ(store::Float("Volume"), 0.5f);

    // Each save now replaces its key.
    store::SetInt("Skin", 3);
    store::Flush();
    game.Kill();
    game.Restart();
    EXPECT_EQ(store::Int("Skin"), 3);
    game.Close();
    // Skin, Name and Volume. The row without a key was dropped, and saving "Skin" again added no
    // second row.
    EXPECT_EQ(Rows(file), 3);
}

TEST(Store, ATableOfAnotherShapeThatCannotBeRebuiltIsSetAside) {
    Sandbox game;
    const std::filesystem::path file = game.ProfileFolder() / "settings.db";
    game.Close();
    // Neither column has the name the store uses, so there is nothing to tell keys from values,
    // and the whole file is set aside.
    Change(file, "DROP TABLE settings; CREATE TABLE settings (name TEXT, data); INSERT INTO settings VALUES ('a', 1);");
    game.Restart();
    EXPECT_TRUE(game.Logged("cannot be rebuilt"));
    EXPECT_TRUE(game.Logged("starts fresh"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    store::SetInt("new", 1);
    game.Restart();
    EXPECT_EQ(store::Int("new"), 1);
}

TEST(Store, ADamagedFileIsSetAsideAndNeverReplacesAnEarlierOne) {
    Sandbox game;
    const std::filesystem::path file = game.ProfileFolder() / "settings.db";
    // Long enough to spread over many pages, so that cutting the file in half below loses real
    // content.
    store::SetText("long", std::string(50'000, 'x'));
    game.Close();
    const std::string whole = *files::Read(file);
    // The first is no database from its first byte. The second keeps a valid header and is merely
    // cut short, so looking at the header would not be enough to find the damage.
    const std::string damaged[] = {"This is not a database, though it is long enough to be one.",
                                   whole.substr(0, whole.size() / 2)};

    for (const std::string& contents : damaged) {
        game.Close();
        files::Write(file, contents);
        game.Restart();
        EXPECT_FALSE(store::Has("long"));
    }
    EXPECT_TRUE(game.Logged("starts fresh"));
    EXPECT_EQ(files::Read(file.string() + ".damaged-1"), damaged[0]);
    // The second damaged file takes the next number, and the first keeps its contents.
    EXPECT_EQ(files::Read(file.string() + ".damaged-2"), damaged[1]);

    store::SetInt("new", 1);
    game.Restart();
    EXPECT_EQ(store::Int("new"), 1);
}

TEST(Store, AFullDiskIsReportedAndDamagesNothing) {
    Sandbox game;
    store::SetInt("coins", 5);
    store::Flush();
    {
        const FullDisk full;
        store::SetInt("coins", 6);
        // The save made on closing fails, so the 6 is lost with the old run, and the last flushed
        // 5 must still be there.
        game.Restart();
    }
    EXPECT_GT(game.TakeError("could not be saved"), 0);
    EXPECT_EQ(store::Int("coins"), 5);

    store::SetInt("coins", 7);
    {
        const FullDisk full;
        // This failed flush is followed by no restart while the disk is full, so the 7 stays
        // pending in memory and the later Restart can save it.
        store::Flush();
    }
    EXPECT_EQ(game.TakeError("could not be saved"), 1);
    game.Restart();
    EXPECT_EQ(store::Int("coins"), 7) << "once there is room again";
}

}  // namespace
