/*
 * Checks how the player's record and settings survive closing, killing, pausing, damaged text and
 * a full disk. The record is one line of JSON under a single key, loaded into the manager's
 * database at the start and written back later, while the settings are separate keys that are read
 * and written directly. Most tests change one of the two, restart or kill the game, run frames so
 * that the managers start again, and read the result. A normal restart saves the record and a kill
 * does not, and the tests lean on that difference throughout.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"
#include "support/full_disk.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace game;

GameDefinition GameWithTheRecord() {
    // Both scenes create a manager, so loading the second one also tests that a single manager is
    // left.
    const auto build = [] {
        CreateObject("Manager").Add<Manager>();
        CreateObject("Settings").Add<GameConfigration>();
    };
    return {.scenes = {{"MainMenu", build}, {"GamePlay", build}}};
}

class SaveRecord : public testing::Test {
protected:
    void RestartWithRecord(std::string text) {
        store::SetText("quarvish", std::move(text));
        store::Flush();
        // A plain restart would save the running game's record over the text just planted. The
        // flush above is needed because a kill drops what has not been written yet.
        play.Kill();
        play.Restart();
        play.RunFrames();
    }

    Playtest play{GameWithTheRecord()};
};

TEST_F(SaveRecord, CoinsAreStoredByClosingAndLostByAKill) {
    EXPECT_EQ(store::Text("quarvish"), R"({"_coin":0,"_totalCoin":0,"_spendCoin":0,"_timePlay":0,"_timePlayLevel":0})");
    Manager::database->SetCoin(100);
    // Going from 100 down to 40 is spending: the total earned stays at 100 and 60 are added to
    // what was spent.
    Manager::database->SetCoin(40);
    play.Restart();
    play.RunFrames();
    // This change meets only the kill, so none of it may appear in the three numbers below.
    Manager::database->SetCoin(999);
    play.Kill();
    play.Restart();
    play.RunFrames();

    EXPECT_EQ(Manager::database->Coin(), 40);
    EXPECT_EQ(Manager::database->TotalCoin(), 100);
    EXPECT_EQ(Manager::database->SpendCoin(), 60);
}

TEST_F(SaveRecord, APauseSavesAndThenCountsWholeSeconds) {
    play.Wait(9.7f);
    play.LoseFocus();
    EXPECT_EQ(Manager::database->TimePlay(), 9);
    EXPECT_EQ(Manager::database->TimePlayLevel(), 0);
    // The text was stored before the 9 s were added, so for now they are only in memory.
    EXPECT_THAT(store::Text("quarvish"), testing::HasSubstr(R"("_timePlay":0,)"));

    play.RegainFocus();
    scenes::Load("GamePlay");
    play.Wait(2.f);
    EXPECT_EQ(FindComponents<Manager>().size(), 1u);
    // Restarts the level's clock, so the 2 s waited before do not belong to the level's time.
    Manager::instance->lastTimePlayInGame = time::Now();
    play.Wait(3.5f);
    play.Restart();
    play.RunFrames();
    // The second stretch is 2 + 3.5 = 5.5 s and counts as 5. Each stretch loses its own fraction:
    // 9.7 and 5.5 added first would have given 15, not 14.
    EXPECT_EQ(Manager::database->TimePlay(), 9 + 5);
    EXPECT_EQ(Manager::database->TimePlayLevel(), 3);
}

TEST_F(SaveRecord, AMemberThatCannotBeReadIsNamedAndStartsFromNothing) {
    const std::string whole = R"("_totalCoin":9,"_spendCoin":0,"_timePlay":5,"_timePlayLevel":1})";
    // Four ways to spoil one member: a number too large for a 32-bit integer, a string, an object,
    // and no member at all. The other four must still be read.
    for (const std::string coins : {R"({"_coin":3000000000,)", R"({"_coin":"500",)", R"({"_coin":{},)", "{"}) {
        SCOPED_TRACE(coins);
        int warnings = 0;
        const log::Listener named{[&](log::Level level, std::string_view line) {
            warnings += level == log::Level::Warning && line.find(R"("quarvish" have 1 unreadable)") != line.npos;
        }};
        RestartWithRecord(coins + whole);
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(Manager::database->Coin(), 0);
        EXPECT_EQ(Manager::database->TotalCoin(), 9);
    }
    RestartWithRecord(R"({"_coin":4,)" + whole);
    EXPECT_EQ(Manager::database->Coin(), 4);
}

TEST_F(SaveRecord, ANegativeCountIsNamedAndStoredAsNothing) {
    int warnings = 0;
    const log::Listener named{[&](log::Level level, std::string_view line) {
        warnings += level == log::Level::Warning && line.find("\"quarvish ") != line.npos;
    }};
    RestartWithRecord(R"({"_coin":-500,"_totalCoin":9,"_spendCoin":-1,"_timePlay":5,"_timePlayLevel":1})");
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(Manager::database->Coin(), 0);
    EXPECT_EQ(Manager::database->TotalCoin(), 9) << "a correction is no coin earned";
    EXPECT_EQ(store::Text("quarvish"), R"({"_coin":0,"_totalCoin":9,"_spendCoin":0,"_timePlay":5,"_timePlayLevel":1})");
    play.Kill();
    play.Restart();
    play.RunFrames();
    // The corrected record was stored, so the next start finds nothing left to warn of.
    EXPECT_EQ(warnings, 2);
}

TEST_F(SaveRecord, AStoredSettingOutOfItsRangeReadsAsItsNearestBound) {
    int warnings = 0;
    const log::Listener named{[&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; }};
    const std::pair<const char*, int> cases[] = {
        {"Skin", 99}, {"SkinTry", -3}, {"CurrentLevel", 99}, {"LevelClear", -1}};
    for (const auto& [key, value] : cases) store::SetInt(key, value);
    // The argument is the number of choices, so the highest index is one less: 99 among 4 skins
    // reads as 3, and among 5 levels as 4.
    EXPECT_EQ(GameConfigration::Skin(4), 3);
    EXPECT_EQ(GameConfigration::SkinTry(4), 0);
    EXPECT_EQ(GameConfigration::CurrentLevel(5), 4);
    EXPECT_EQ(GameConfigration::LevelClear(), 0);
    EXPECT_EQ(warnings, 4);
    // Reading has also replaced the bad values in the store, so they do not come back with a later
    // read.
    for (const auto& [key, value] : cases) EXPECT_NE(store::Int(key), value) << key;

    store::SetFloat("Sensitivity", INFINITY);
    EXPECT_EQ(GameConfigration::Sensitivity(), GameConfigration::kMostSensitivity);
    EXPECT_EQ(warnings, 5);
}

TEST_F(SaveRecord, AnUnreadableRecordStartsAgainFromNothing) {
    // A member that the record does not know and others that are missing do not keep the coins
    // from being read.
    RestartWithRecord(R"({"_coin":7,"_gems":1})");
    EXPECT_EQ(Manager::database->Coin(), 7);

    // Text that ends too soon, or that is no object, loses the whole record. The 7 coins in the
    // first are not rescued.
    for (const std::string broken : {R"({"_coin":7)", "[7]"}) {
        RestartWithRecord(broken);
        EXPECT_EQ(play.TakeError("cannot be read"), 1);
        EXPECT_EQ(Manager::database->Coin(), 0);
        EXPECT_EQ(Manager::database->TotalCoin(), 0);
    }
}

TEST_F(SaveRecord, ALowSensitivityBringsBackTheDefaults) {
    EXPECT_EQ(store::Int("UnlockPlayer 0"), 1);
    GameConfigration::SetSkin(2);
    GameConfigration::SetSoundPlay(false);
    // The first round keeps the chosen skin and the muted sound; the second falls below the limit
    // and gets skin 0 with sound. The order matters, as the second round needs the choices that
    // the first left alone.
    for (const auto& [sensitivity, skin] : {std::pair{0.2f, 2}, {0.1f, 0}}) {
        GameConfigration::SetSensitivity(sensitivity);
        play.Kill();
        play.Restart();
        play.RunFrames();
        EXPECT_EQ(GameConfigration::Skin(), skin);
        EXPECT_EQ(GameConfigration::SoundPlay(), skin == 0);
    }
}

TEST_F(SaveRecord, AnErasedProfileReadsTheLeastSensitivityAndGetsItsDefaultsAtTheNextStart) {
    store::RemoveAll();
    // Nothing puts the defaults back while the game runs, so an empty store reads as the lowest
    // sensitivity and no sound until the restart.
    EXPECT_EQ(GameConfigration::Sensitivity(), GameConfigration::kLeastSensitivity);
    EXPECT_FALSE(GameConfigration::SoundPlay());
    play.Restart();
    play.RunFrames();
    EXPECT_TRUE(GameConfigration::SoundPlay());
    EXPECT_EQ(store::Int("UnlockPlayer 0"), 1);
}

TEST_F(SaveRecord, TheFirstRunsSettingsAreSavedAtOnce) {
    // A sensitivity this low makes the next scene's settings write all their defaults again.
    GameConfigration::SetSensitivity(0.1f);
    GameConfigration::SetSoundPlay(false);
    {
        // The disk is full only within this block. Each refused save leaves one error, so counting
        // the errors counts the saves.
        const FullDisk full;  // each save is refused, and told
        scenes::Load("GamePlay");
        play.RunFrames(2);
    }
    EXPECT_EQ(play.TakeError("could not be saved"), 1) << "a kill between two saves would keep the sensitivity alone";
    // With room on the disk again, the defaults still held in memory are written, and so outlive
    // the kill.
    store::Flush();
    play.Kill();
    play.Restart();
    play.RunFrames();
    EXPECT_TRUE(GameConfigration::SoundPlay());
}

TEST_F(SaveRecord, AGameStartedInTheBackgroundStartsItsRecordOnceInFront) {
    play.Kill();
    play.Restart();
    // The host is set to the background before the first frame, so the manager starts without the
    // player there. The record has to exist once the game comes to the front, with no time counted
    // for the wait.
    play.Host().status = engine::Host::Status::Unattended;
    play.RunFrames();
    play.RegainFocus();
    ASSERT_TRUE(Manager::database);
    EXPECT_EQ(Manager::database->TimePlay(), 0);
}

TEST_F(SaveRecord, OnlyTheNewestLevelRaisesTheCount) {
    // Level 0 raises the count to 1 the first time, and asking again changes nothing. Only after
    // moving on to level 1 does it rise to 2.
    EXPECT_TRUE(GameConfigration::CheckLevelUnlock());
    EXPECT_FALSE(GameConfigration::CheckLevelUnlock());
    GameConfigration::SetCurrentLevel(1);
    EXPECT_TRUE(GameConfigration::CheckLevelUnlock());
    EXPECT_EQ(GameConfigration::LevelClear(), 2);
}

}  // namespace
