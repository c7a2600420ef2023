#include "engine/storage/store.h"

#include <atomic>
#include <csignal>
#include <thread>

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
    const std::string awkward = "a'\"; DROP TABLE settings; \0 é"s;
    Sandbox game;
    store::SetInt("int", INT_MIN);
    store::SetFloat("float", 0.7f);
    store::SetFloat("whole float", 2.f);
    store::SetFloat("not a number", NAN);
    store::SetText("digits", "12");
    store::SetText("", "");
    store::SetText(awkward, awkward);
    game.Restart();

    EXPECT_EQ(store::Int("int"), INT_MIN);
    EXPECT_EQ(store::Float("float"), 0.7f);
    EXPECT_EQ(store::Float("whole float"), 2.f);
    EXPECT_TRUE(std::isnan(store::Float("not a number")));
    EXPECT_EQ(store::Text("digits"), "12");
    EXPECT_EQ(store::Text("", "missing"), "");
    EXPECT_EQ(store::Text(awkward), awkward);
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
    store::RemoveAll();
    store::SetInt("late", 1);
    game.Kill();
    game.Restart();
    EXPECT_TRUE(store::Has("kept"));
    EXPECT_FALSE(store::Has("removed"));
    EXPECT_FALSE(store::Has("late"));

    store::RemoveAll();
    game.Restart();
    EXPECT_FALSE(store::Has("kept"));
}

TEST(Store, ATransactionKeepsItsChangesTogether) {
    Sandbox game;
    // A kill inside a transaction: its end never comes.
    alignas(store::Transaction) std::byte unended[sizeof(store::Transaction)];
    new (unended) store::Transaction;
    store::SetInt("coins", 0);
    store::Flush();
    {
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
        store::SetInt("bought", 1);
    }
    game.Kill();
    game.Restart();
    EXPECT_TRUE(store::Has("coins") && store::Has("bought"));
}

/// Counts up in two entries for ever, and tells how far it has flushed.
[[noreturn]] void WriteUntilKilled(Sandbox& game, std::atomic<int>& flushed) {
    game.Restart();
    for (int count = store::Int("count") + 1;; ++count) {
        store::SetInt("count", count);
        store::SetText("twin", std::to_string(count) + std::string(20'000, ' '));
        store::Flush();
        flushed = count;
    }
}

TEST(Store, AWriterKilledAtAnyMomentLosesNoFlushedValue) {
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& flushed = *new (shared) std::atomic<int>{0};
    RandomStream moments{7};
    Sandbox game;

    for (int round = 0; round < 200; ++round) {
        game.Close();
        const int before = flushed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(game, flushed);
        // The other rounds may strike while the store is being opened.
        if (round % 3 == 0) Eventually([&] { return flushed > before; });
        std::this_thread::sleep_for(std::chrono::microseconds{moments.Range(0, 20'000)});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        game.Restart();
        ASSERT_GE(store::Int("count"), flushed);
        ASSERT_EQ(std::stoi(store::Text("twin")), store::Int("count")) << "half a flush";
    }
    EXPECT_GE(flushed, 10);
    munmap(shared, sizeof(std::atomic<int>));
}

TEST(Store, ADamagedFileIsSetAsideAndNeverReplacesAnEarlierOne) {
    Sandbox game;
    const std::filesystem::path file = game.ProfileFolder() / "settings.db";
    store::SetText("long", std::string(50'000, 'x'));
    game.Close();
    const std::string whole = *files::Read(file);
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
        game.Restart();
    }
    EXPECT_GT(game.TakeError("could not be saved"), 0);
    EXPECT_EQ(store::Int("coins"), 5);

    store::SetInt("coins", 7);
    {
        const FullDisk full;
        store::Flush();
    }
    EXPECT_EQ(game.TakeError("could not be saved"), 1);
    game.Restart();
    EXPECT_EQ(store::Int("coins"), 7) << "once there is room again";
}

}  // namespace
