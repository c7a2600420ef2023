// The program itself, started as a player starts it.

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <sqlite3.h>

#include "engine/render/picture.h"
#include "engine/services/local.h"
#include "engine/storage/files.h"
#include "support/monkey.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

/// The value of a stored entry as text, or nothing for a missing one.
std::optional<std::string> StoredValue(const fs::path& store, const std::string& key) {
    // A missing file, table or row all end up as nothing: without a prepared statement the step
    // does not return a row, and the value stays empty. Opening for reading only keeps the look
    // from creating a store that the game has not made.
    sqlite3* database = nullptr;
    sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &select, nullptr);
    // Parameters are counted from one, while the column below is counted from zero.
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> value;
    // SQLite converts numbers to text here, so a stored integer 2 is read as "2". The text belongs
    // to the statement and has to be copied before that is finalized.
    if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(database);
    return value;
}

class Program : public testing::Test {
protected:
    /// Without a display unless `environment` gives one, and with its home in the test's folder.
    Process Start(const Texts& arguments, const Texts& environment = {},
                  const fs::path& program = GameProgram()) const {
        Texts command = GameCommand(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        // A bare name takes the variable away from the program, and a name with a value sets it.
        // The caller's entries come last, so that a display given there counts.
        Texts all{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME=" + home.Path().string()};
        all.insert(all.end(), environment.begin(), environment.end());
        return Process{command, all};
    }
    // Returns only when the program has ended, so it suits arguments that make it stop by itself,
    // such as a number of frames or a question.
    Process::Result Run(const Texts& arguments, const Texts& environment = {}) const {
        return Start(arguments, environment).Wait();
    }

    static void ExpectRefused(const Process::Result& result, const char* advice) {
        EXPECT_THAT(result.status, testing::AnyOf(1, 2));
        EXPECT_THAT(result.errors, HasSubstr(advice));
        // Exactly one newline: a second message, or one without an end of line, fails as well.
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }

    // Has to stay before the two paths, which are made from it. Each test gets a fixture of its
    // own, and with it an empty home.
    const TemporaryFolder home;
    const fs::path profile = home.Path() / "kavo";
    const fs::path store = profile / "settings.db";
    const Texts briefly{"--headless", "--frames", "3"};
};

TEST_F(Program, AnswersQuestionsWithoutTouchingTheProfile) {
    for (const auto& [option, answer] :
         {std::pair{"--help", "--screenshot FILE"}, {"--version", "Kavo "}, {"--list-scenes", "splpage\n"}}) {
        const Process::Result result = Run({option});
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr(answer));
    }
    // Even creating the folder would count as touching it.
    EXPECT_FALSE(fs::exists(profile));
}

TEST_F(Program, RefusesInOneLineThatSaysWhatToDo) {
    // A plain file where a folder is needed: the profile `file/profile` cannot be created beneath
    // it.
    files::Write(home.Path() / "file", "");
    // Each case pairs the arguments with a piece of the advice that the message must contain, so
    // that a refusal for the wrong reason fails too.
    const std::pair<Texts, const char*> cases[] = {
        {{"--wibble"}, "--help"},
        {{"--scene"}, "--help"},
        {{"--scene", "Nowhere"}, "--list-scenes"},
        {{"--size", "big"}, "1280x720"},
        {{"--size", "1280x0"}, "1280x720"},
        {{"--size", "1280x720x3"}, "1280x720"},
        {{"--frames", "0"}, "from 1 up"},
        {{"--seed", "-1"}, "from 0 up"},
        {{}, "--headless"},
        {{"--headless", "--profile", home.Path() / "file/profile"}, "--profile"},
        {{"--headless", "--profile", "/proc"}, "--profile"},
        {{"--headless", "--frames", "3", "--profile", ""}, "--profile"},
    };
    for (const auto& [arguments, advice] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        ExpectRefused(Run(arguments), advice);
    }
    // SDL's dummy driver needs no display, so this run gets past the lack of one and is refused
    // for its graphics instead.
    ExpectRefused(Run({}, {"SDL_VIDEODRIVER=dummy"}), "graphics driver");
}

TEST_F(Program, SavesItsLastFrameOrFails) {
    const fs::path file = home.Path() / "last.png";
    const Process::Result result = Run({"--headless", "--frames", "3", "--size", "640x400", "--screenshot", file});
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string png = files::Read(file).value();
    // Decodes the file again, which proves that it is a whole PNG and has the size that was asked
    // for.
    EXPECT_EQ(Picture::FromPng(std::as_bytes(std::span{png})).value().Size(), Int2(640, 400));

    // The parent of this path is the picture just saved, a file and not a folder, so writing must
    // fail.
    ExpectRefused(Run({"--headless", "--frames", "3", "--screenshot", file / "inside.png"}), "cannot be written");
}

TEST_F(Program, SetsADamagedStoreAsideAndPlaysOn) {
    files::Write(store, "Not a database, but perhaps somebody's work.");
    const Process::Result result = Run(briefly);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr("settings.db.damaged-1"));
    // Silence on the second run shows that a sound store has taken the damaged one's place;
    // otherwise the message would come again.
    EXPECT_EQ(Run(briefly).errors, "");
}

TEST_F(Program, RebuildsAStoreOfAnotherShapeWithTheLastValueOfEachSetting) {
    // SQLite creates a database file but not the folder it lies in.
    fs::create_directories(profile);
    sqlite3* database = nullptr;
    sqlite3_open(store.c_str(), &database);
    // Without a primary key the table can hold `Skin` twice, and without a type for its values it
    // takes the integer and the fraction as they are.
    ASSERT_EQ(sqlite3_exec(database, R"(
        CREATE TABLE settings (key TEXT, value);
        INSERT INTO settings VALUES ('Skin', 1), ('Sensitivity', 0.5), ('Skin', 2);)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the game starts, so that this connection cannot stand in the way of the
    // rebuilding.
    sqlite3_close(database);

    const Process::Result result = Run(briefly);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr("a table of another shape"));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    // Of the two rows for `Skin`, with 1 and then 2, the one inserted last must win.
    EXPECT_EQ(StoredValue(store, "Skin"), "2");
    EXPECT_EQ(StoredValue(store, "Sensitivity"), "0.5");
    // The first run has put the new shape in place, so the second has nothing to report and leaves
    // the value alone.
    EXPECT_EQ(Run(briefly).errors, "");
    EXPECT_EQ(StoredValue(store, "Skin"), "2");
}

TEST_F(Program, AdmitsOneCopyToAProfileAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // The appearance of the store is the sign that the first copy is up. The one left by the
        // previous round would give that sign at once.
        fs::remove_all(profile);
        Process first = Start({"--headless"});
        ASSERT_TRUE(Eventually([&] { return fs::exists(store); }));
        ExpectRefused(Run(briefly), "already running");
        first.Signal(signal);
        EXPECT_EQ(first.Wait().status, 0);
        // The profile must be free again after the signal, so a new copy starts without being
        // refused.
        EXPECT_EQ(Run(briefly).status, 0);
    }
}

TEST_F(Program, ShowsARefusalToAPlayerAtADesktopAndWaitsForThemToCloseIt) {
    const VirtualDisplay display;
    Process first = Start({"--headless"});
    ASSERT_TRUE(Eventually([&] { return fs::exists(store); }));
    ExpectRefused(Run(briefly, {display.Variable()}), "already running");  // a headless run is never held up

    Process second = Start({"--size", "640x360"}, {display.Variable(), "ALSOFT_DRIVERS=none"});
    std::string box;
    // Also stops when the second copy has ended, so that a failure shows its errors at once and
    // does not sit out the whole wait.
    ASSERT_TRUE(Eventually([&] {
        box = display.FindDialog("Kavo");
        return !box.empty() || !second.Running();
    }));
    // An empty name here means that the second copy has ended, so waiting for its errors does not
    // block.
    ASSERT_FALSE(box.empty()) << second.Wait().errors;
    std::this_thread::sleep_for(std::chrono::milliseconds{500});
    EXPECT_TRUE(second.Running()) << "it did not wait for the player to read it";
    display.AskToClose(box);
    // The refusal has to be on the error output too, in one line, although the player has already
    // seen it in the box.
    ExpectRefused(second.Wait(), "already running");

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().status, 0);
}

TEST_F(Program, EndsOnASignalWhileItsRefusalIsShownAsClosingTheBoxWould) {
    const VirtualDisplay display;
    // This copy runs through both rounds and holds the profile, so that each second copy is
    // refused.
    Process first = Start({"--headless"});
    ASSERT_TRUE(Eventually([&] { return fs::exists(store); }));
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Process second = Start({"--size", "640x360"}, {display.Variable(), "ALSOFT_DRIVERS=none"});
        ASSERT_TRUE(Eventually([&] { return !display.FindDialog("Kavo").empty() || !second.Running(); }));
        ASSERT_TRUE(second.Running()) << second.Wait().errors;
        second.Signal(signal);
        const Process::Result result = second.Wait();
        // ExpectRefused would accept 2 as well; here the status must be exactly 1.
        EXPECT_EQ(result.status, 1);
        ExpectRefused(result, "already running");
        // A box left over from the first round would be taken for that of the next, whose signal
        // might then come too early.
        ASSERT_TRUE(Eventually([&] { return display.FindDialog("Kavo").empty(); }));
    }
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().status, 0);
}

TEST_F(Program, KilledAtAnyMomentStartsAgainWithWhatItHadStored) {
    ASSERT_EQ(Run(briefly).status, 0);  // the first start, which is told once and then stored
    // A fixed seed repeats the same series of lifetimes from run to run, and the trace names the
    // one that failed.
    std::mt19937 chance{7};
    std::uniform_int_distribution<int> lifetime{0, 1500};  // milliseconds
    for (int kill = 0; kill < 8 * SoakFactor(); ++kill) {
        const int milliseconds = lifetime(chance);
        SCOPED_TRACE(testing::Message() << "killed after " << milliseconds << " ms");
        Process game = Start({"--headless"});
        std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
        // This signal cannot be caught, so the game gets no chance to write anything on its way
        // out.
        game.Signal(SIGKILL);
        // Waits until the process is gone, or the next start could be refused because a copy is
        // still running.
        game.Wait();

        const Process::Result next = Run(briefly);
        EXPECT_EQ(next.status, 0) << next.errors;
        // The game sets a damaged store aside and plays on with status 0, so only this message
        // would give a broken store away.
        EXPECT_THAT(next.errors, testing::Not(HasSubstr("damaged")));
    }
    std::ifstream analytics{profile / services::kAnalyticsFile};
    int firstStarts = 0;
    // Adds one for each line that holds the mark. The very first run writes one, and a kill that
    // lost the stored fact would make a later start write another.
    for (std::string line; std::getline(analytics, line);) firstStarts += line.find("is-first-start") != line.npos;
    EXPECT_EQ(firstStarts, 1) << "a start after a kill took itself for the first";
}

TEST_F(Program, KilledInTheFirstLevelAfterAClaimKeepsTheCoinsOrOffersThemAgain) {
    const VirtualDisplay display;
    Process game = Start({"--size", "640x360"}, {display.Variable(), "ALSOFT_DRIVERS=none"});
    // Waits until a window of that name is visible and gives its identifier for the commands that
    // follow.
    const std::string window = display.Do({"search", "--sync", "--onlyvisible", "--name", "Kavo"});
    display.Do({"windowfocus", "--sync", window});
    const auto logged = [&](std::string_view line) {
        // Reads the whole log afresh each time; a log that does not exist yet counts as empty.
        return files::Read(profile / "game.log").value_or("").find(line) != std::string::npos;
    };
    // Enter works the highlighted button of each screen: Claim, OK, Missions, Continue and Start.
    const auto pressEnterUntil = [&](std::string_view line) {
        return Eventually([&] {
            // The key is held for 100 ms so that the game has frames in which to see it down, and
            // the pause after it lets the screen change before the log is read.
            display.Do({"keydown", "Return"});
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
            display.Do({"keyup", "Return"});
            std::this_thread::sleep_for(std::chrono::milliseconds{400});
            return logged(line);
        });
    };
    ASSERT_TRUE(pressEnterUntil("Toast: Successfully!"));
    ASSERT_TRUE(pressEnterUntil("Mode = 0")) << "the first level did not start";
    // Kills the game some way into the level and not at its very start.
    std::this_thread::sleep_for(std::chrono::seconds{3});
    game.Signal(SIGKILL);
    game.Wait();

    // Only one state fails: the day marked as claimed without 1000 coins in the record. An
    // unclaimed day passes, since its reward is then offered again, and a missing entry counts as
    // unclaimed.
    const auto expectTheCoinsOrTheReward = [&] {
        const bool isClaimed = StoredValue(store, "login_7_claimed") == "1";
        EXPECT_TRUE(!isClaimed ||
                    StoredValue(store, "quarvish").value_or("").find(R"("_coin":1000,)") != std::string::npos)
            << "the day is claimed, and the record holds " << StoredValue(store, "quarvish").value_or("nothing");
    };
    expectTheCoinsOrTheReward();
    const Process::Result next = Run({"--headless", "--frames", "400"});  // past the splash, into the main menu
    EXPECT_EQ(next.status, 0) << next.errors;
    // Asked again because the start after the kill may write to the store, and it must not lose
    // the coins or the claim either.
    expectTheCoinsOrTheReward();
}

TEST_F(Program, KilledAfterTheGiftsVideoStartsAgainWithItsCoins) {
    const VirtualDisplay display;
    Process game = Start({"--size", "640x360"}, {display.Variable(), "ALSOFT_DRIVERS=none"});
    const std::string window = display.Do({"search", "--sync", "--onlyvisible", "--name", "Kavo"});
    display.Do({"windowfocus", "--sync", window});
    const auto press = [&](const std::string& key) {
        display.Do({"keydown", key});
        std::this_thread::sleep_for(std::chrono::milliseconds{200});
        display.Do({"keyup", key});
        std::this_thread::sleep_for(std::chrono::milliseconds{400});
    };
    // Where the buttons lie in a window of this size, from its top left.
    const auto click = [&](int x, int y) {
        display.Do({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
        display.Do({"mousedown", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds{200});
        display.Do({"mouseup", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds{400});
    };
    // A slow machine keeps the presses that come before the game can answer them, and plays them later, one a
    // frame: so each step waits for its answer before it tries again, lest the presses run on through the menus.
    const auto patiently = [](const std::function<void()>& step, const std::function<bool()>& answered,
                              std::chrono::seconds patience) {
        // The deadline covers all the tries together, while `patience` limits the wait after each
        // one. A step that has begun is still given its full wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{3};
        while (std::chrono::steady_clock::now() < deadline) {
            step();
            if (Eventually(answered, patience)) return true;
        }
        return false;
    };
    const auto analyticsHas = [&](std::string_view event, std::string_view detail) {
        std::ifstream analytics{profile / services::kAnalyticsFile};
        for (std::string line; std::getline(analytics, line);) {
            // Both pieces have to be in the same line, so that the detail of one event is not
            // taken for that of another.
            if (line.find(event) != line.npos && line.find(detail) != line.npos) return true;
        }
        return false;
    };
    const auto logged = [&](std::string_view line) {
        return files::Read(profile / "game.log").value_or("").find(line) != std::string::npos;
    };
    // A press during the splash goes unheard; one more than the claim would go on through the menus.
    ASSERT_TRUE(Eventually([&] { return logged("has shown its first frame"); }));
    // The first frame belongs to the splash, so this pause lets it pass before the first key is
    // pressed.
    std::this_thread::sleep_for(std::chrono::seconds{8});
    ASSERT_TRUE(
        patiently([&] { press("Return"); }, [&] { return logged("Toast: Successfully!"); }, std::chrono::seconds{30}))
        << "the day's coins were not claimed";
    // The video plays in real time, and its reward follows its end.
    const auto isShown = [&] { return analyticsHas("ad_impression", "trailer"); };
    ASSERT_TRUE(patiently(
        [&] {
            press("Escape");  // closes the day's panel, or an offer that a missed press left open
            std::this_thread::sleep_for(std::chrono::seconds{2});
            click(517, 26);  // Gift, beside the 1000 coins
            std::this_thread::sleep_for(std::chrono::seconds{2});
            click(320, 218);  // Watch
        },
        isShown, std::chrono::seconds{10}))
        << "the gift's video did not start" << (game.Running() ? "" : ", and the game has ended") << "; its log:\n"
        << files::Read(profile / "game.log").value_or("");
    ASSERT_TRUE(Eventually([&] { return analyticsHas("click_free_gift", "_succeed"); }))
        << "the gift's video was not watched";
    std::this_thread::sleep_for(std::chrono::seconds{2});  // the coins follow the reward
    game.Signal(SIGKILL);
    game.Wait();

    // The comma belongs to what is looked for: without it 25000 would match as well.
    const std::string coins = R"("_coin":2500,)";
    EXPECT_THAT(StoredValue(store, "quarvish").value_or(""), HasSubstr(coins)) << "the day's 1000 and the gift's 1500";
    // A full start after the kill must neither take the coins away nor pay the gift a second time.
    const Process::Result next = Run({"--headless", "--frames", "400"});
    EXPECT_EQ(next.status, 0) << next.errors;
    EXPECT_THAT(StoredValue(store, "quarvish").value_or(""), HasSubstr(coins));
}

TEST_F(Program, PlaysInAWindowWithoutASoundDeviceUntilItIsClosed) {
    const VirtualDisplay display;
    // Tells OpenAL Soft to use no output at all, which stands for a machine without a sound
    // device.
    Process game = Start({"--size", "640x360"}, {display.Variable(), "ALSOFT_DRIVERS=none"});
    const std::string window = display.Do({"search", "--sync", "--onlyvisible", "--name", "Kavo"});
    // The window can be there before the start is complete; the store shows that the game has got
    // as far as its profile.
    ASSERT_TRUE(Eventually([&] { return fs::exists(store); }));
    display.AskToClose(window);
    const Process::Result result = game.Wait();
    EXPECT_EQ(result.status, 0);
    // Playing without sound is no failure, so the word must not turn up even though the game ended
    // well.
    EXPECT_THAT(result.errors, testing::Not(HasSubstr("error")));
}

TEST_F(Program, RunsWhereItIsInstalledWithAMenuEntryAndAnIcon) {
    // The space in the folder's name is deliberate: it breaks a start or a menu entry that does
    // not quote its path.
    const fs::path prefix = home.Path() / "my games";
    // Installs from the folder that the game was built in, which is the one its program lies in.
    const Process::Result installed =
        Process{{"cmake", "--install", fs::path{GameProgram()}.parent_path(), "--prefix", prefix}}.Wait();
    ASSERT_EQ(installed.status, 0) << installed.errors;

    const fs::path program = prefix / "bin/kavo";
    const Process::Result result = Start(briefly, {}, program).Wait();
    EXPECT_EQ(result.status, 0) << result.errors;
    // The newlines on both sides make this match a whole line, with the installed program's full
    // path in quotes and nothing after it.
    EXPECT_THAT(files::Read(prefix / "share/applications/kavo.desktop").value_or(""),
                HasSubstr("\nExec=\"" + program.string() + "\"\n"));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/kavo.svg"));
}

}  // namespace
