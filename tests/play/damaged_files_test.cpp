// The game with a profile or data that is not as it left it.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/profile/base_profile.h"
#include "support/monkey.h"
#include "support/process.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

std::vector<std::string> StoredKeys(const fs::path& profile) {
    std::vector<std::string> keys;
    sqlite3* database = nullptr;
    sqlite3_open((profile / "settings.db").c_str(), &database);
    const auto take = [](void* list, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(values[0]);
        return 0;
    };
    sqlite3_exec(database, "SELECT key FROM settings", take, &keys, nullptr);
    sqlite3_close(database);
    return keys;
}

struct Damage {
    const char* name;
    void (*inflict)(const std::string& key);
};

void SetNumber(const std::string& key, int number) {
    if (store::Text(key).empty()) return store::SetInt(key, number);
    store::SetText(key, fmt::format(R"({{"$content":{},"$type":"System.Int32"}})", number));
}

const Damage kDamages[] = {
    {"Missing", [](const std::string& key) { store::Remove(key); }},
    {"Empty", [](const std::string& key) { store::SetText(key, ""); }},
    {"CutShort",
     [](const std::string& key) { store::SetText(key, store::Text(key).substr(0, store::Text(key).size() / 2)); }},
    {"AFloat", [](const std::string& key) { store::SetFloat(key, 1e30f); }},
    {"AWord", [](const std::string& key) { store::SetText(key, R"({"$content":"many","$type":"System.String"})"); }},
    {"AList", [](const std::string& key) { store::SetText(key, "[1, {}]"); }},
    {"TooLarge", [](const std::string& key) { SetNumber(key, 99); }},
    {"Negative", [](const std::string& key) { SetNumber(key, -1); }},
};

class AProfileWhoseEntriesAre : public testing::TestWithParam<Damage> {
protected:
    /// A visit to each screen, which must answer to the controls.
    void Tour() {
        for (const auto& [scene, control] :
             {std::pair{"MainMenu", "Missions"}, {"Garage", "Back"}, {"GamePlay", "Pause"}, {"Game", "Pause"}}) {
            SCOPED_TRACE(scene);
            game.Restart(scene);
            game.Wait(0.5f);
            EXPECT_TRUE(FindObject(control, Search::InactiveToo));
            if (const auto player = KavoGame::Character::PlayerInteractionsManager::ScenePlayer();
                scene == std::string_view{"Game"}) {
                const Vec3 start = player->Self().Position();
                game.Hold(Key::S, 0.8f);
                EXPECT_GT(Distance(player->Self().Position(), start), 1.f);
            }
            // What it says of the entries is welcome; a component that gave up is not.
            game.TakeError("BaseProfile: Error loading value");
            game.TakeError("The saved coins and play times cannot be read");
        }
    }

    Playtest game{std::string{"MainMenu"}};
};

TEST_P(AProfileWhoseEntriesAre, StillPlays) {
    for (const char* key : {"Skin", "CurrentLevel"}) store::SetInt(key, 0);
    Tour();
    game.Close();
    const std::vector<std::string> keys = StoredKeys(game.ProfileFolder());
    ASSERT_GT(keys.size(), 30u);

    // All at once; when soaking, also one after another.
    std::vector<std::vector<std::string>> victims{keys};
    for (const std::string& key : SoakFactor() > 1 ? keys : std::vector<std::string>{}) victims.push_back({key});
    const std::string sound = *files::Read(game.ProfileFolder() / "settings.db");
    for (const std::vector<std::string>& some : victims) {
        SCOPED_TRACE(some.size() == 1 ? some.front() : "All entries");
        game.Close();
        files::Write(game.ProfileFolder() / "settings.db", sound);
        game.Restart("BonusGame");
        store::SetInt("Bystander", 7);
        for (const std::string& key : some) GetParam().inflict(key);
        store::Flush();
        game.Kill();
        Tour();
        EXPECT_EQ(store::Int("Bystander"), 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, AProfileWhoseEntriesAre, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

struct DataFile {
    const char* path;
    /// What the game calls it when it cannot use it.
    const char* word;
};

class ADamagedDataFile : public testing::TestWithParam<DataFile> {};

TEST_P(ADamagedDataFile, IsNamedAndNeverCrashesTheGame) {
    const TemporaryFolder folder;
    const fs::path program = folder.Path() / "kavo";
    fs::copy(GameProgram(), program);
    fs::copy(files::DataFolder(), folder.Path() / "data", fs::copy_options::recursive);
    const fs::path file = folder.Path() / "data" / GetParam().path;
    const std::string whole = files::Read(file).value();

    std::vector<std::string> command = GameCommand(program);
    command.insert(command.end(), {"--headless", "--scene", "Game", "--frames", "5", "--size", "320x200", "--profile",
                                   folder.Path() / "profile"});
    if (file.extension() == ".png") command.insert(command.end(), {"--screenshot", folder.Path() / "last.png"});
    for (const auto& contents :
         std::initializer_list<std::optional<std::string>>{{}, "", whole.substr(0, whole.size() / 2), "[true, 99]"}) {
        SCOPED_TRACE(contents ? fmt::format("{} bytes", contents->size()) : "missing");
        fs::remove(file);
        if (contents) files::Write(file, *contents);
        const Process::Result result = Process{command}.Wait();
        EXPECT_LE(result.status, 1) << result.errors;
        if (result.status != 0) {
            EXPECT_THAT(result.errors,
                        testing::AnyOf(testing::HasSubstr(GetParam().word), testing::HasSubstr(file.filename())));
        }
    }
}

const DataFile kDataFiles[] = {
    {"services.json", "services"},
    {"Config/ThirdPersonConfig.json", "ThirdPersonConfig"},
    {"fonts/Inter-SemiBold.otf", "SemiBold"},
    {"baked/atlas/3.png", "atlas"},
    {"baked/city/map.png", "map"},
    {"baked/city/navigation.bin", "navigation"},
    {"baked/quests/quests.json", "quests"},
    {"baked/traffic/roads.json", "SerializedMapForVehicle"},
    {"baked/traffic/lights.json", "lights"},
};

INSTANTIATE_TEST_SUITE_P(Damage, ADamagedDataFile, testing::ValuesIn(kDataFiles),
                         [](const auto& test) { return test.param.word; });

}  // namespace
