// The game with a profile or data that is not as it left it.

#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "content/screens/menus/roster.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/stats/stats_profile.h"
#include "game/core/json/torvel_serializier.h"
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
    /// Whether every entry of the city's profile that it strikes is unreadable: named once, and given its default.
    bool isUnreadable = false;
    /// The number that it leaves in every entry with a range that it strikes. Where the game cannot use it, the entry
    /// is named once, and given a value in its range.
    std::optional<double> number;
    /// What the file holds, after the game has gone, in place of every whole number that it struck.
    const char* storedWhole = nullptr;
};

void SetNumber(const std::string& key, int number) {
    if (store::Text(key).empty()) return store::SetInt(key, number);
    store::SetText(key, fmt::format(R"({{"$content":{},"$type":"System.Int32"}})", number));
}

/// Each number of the city's profile becomes `json`, and each fraction among the mission mode's settings `real`; the
/// mission mode's whole numbers stay as they are.
void SetReal(const std::string& key, std::string_view json, float real) {
    if (!store::Text(key).empty())
        return store::SetText(key, fmt::format(R"({{"$content":{},"$type":"System.Double"}})", json));
    if (store::Float(key, 0.5f) != 0.5f || store::Float(key, 0.25f) != 0.25f) store::SetFloat(key, real);
}

bool IsCityEntry(std::string_view key);
bool IsElement(std::string_view key);

/// Only the elements of arrays are struck.
void SetElement(const std::string& key, const std::string& json) {
    if (IsCityEntry(key) && IsElement(key)) store::SetText(key, json);
}

const Damage kDamages[] = {
    {"Missing", [](const std::string& key) { store::Remove(key); }},
    {"Empty", [](const std::string& key) { store::SetText(key, ""); }, true},
    {"CutShort",
     [](const std::string& key) { store::SetText(key, store::Text(key).substr(0, store::Text(key).size() / 2)); },
     true},
    {"AFloat", [](const std::string& key) { store::SetFloat(key, 1e30f); }, true},
    {"AWord", [](const std::string& key) { store::SetText(key, R"({"$content":"many","$type":"System.String"})"); }},
    {"AList", [](const std::string& key) { store::SetText(key, "[1, {}]"); }, true},
    {"TooLarge", [](const std::string& key) { SetNumber(key, 99); }, false, 99},
    {"Negative", [](const std::string& key) { SetNumber(key, -1); }, false, -1},
    {"AnObject", [](const std::string& key) { store::SetText(key, "{}"); }, true},
    {"AnotherType",
     [](const std::string& key) {
         store::SetText(key, KavoGame::GlobalComponent::TorvelSerializier::JSONSerialize(game::json::ValueArray{}));
     },
     true},
    {"Largest", [](const std::string& key) { SetNumber(key, std::numeric_limits<int>::max()); }, false,
     std::numeric_limits<int>::max()},
    {"Smallest", [](const std::string& key) { SetNumber(key, std::numeric_limits<int>::min()); }, false,
     std::numeric_limits<int>::min()},
    {"NaN", [](const std::string& key) { SetReal(key, "NaN", NAN); }, false, NAN},
    {"Infinite", [](const std::string& key) { SetReal(key, "Infinity", INFINITY); }, false, INFINITY},
    {"BelowInfinite", [](const std::string& key) { SetReal(key, "-Infinity", -INFINITY); }, false, -INFINITY},
    {"Beyond32Bits",
     [](const std::string& key) {
         if (!store::Text(key).empty()) store::SetText(key, R"({"$content":4294967297,"$type":"System.Int32"})");
     },
     false, 4294967297.0, "4294967297"},
    {"ElementAWord", [](const std::string& key) { SetElement(key, R"({"$content":"many","$type":"System.String"})"); }},
    {"ElementNaN", [](const std::string& key) { SetElement(key, R"({"$content":NaN,"$type":"System.Single"})"); }},
    {"ElementHuge", [](const std::string& key) { SetElement(key, R"({"$content":1e309,"$type":"System.Double"})"); }},
    {"ElementNested",
     [](const std::string& key) {
         SetElement(key, R"({"$content":{"$content":1,"$type":"System.Int32"},"$type":"System.Object"})");
     }},
};

/// The entries that hold a number with a range, and the range. The chosen characters are indices into the roster.
std::map<std::string, std::pair<double, double>, std::less<>> Ranges() {
    constexpr double kMost = std::numeric_limits<int>::max();
    const double lastCharacter = static_cast<double>(content::screens::Roster().size()) - 1.0;
    std::map<std::string, std::pair<double, double>, std::less<>> ranges = {
        {"v1_3_QualityLevel", {6, 9}},
        {"v1_3_FarClipPlane", {100, 650}},
        {"v1_3_MaxCountVehicles", {3, 10}},
        {"v1_3_MaxCountPedestrians", {3, 10}},
        {"v1_3_SoundVolume", {0, 1}},
        {"v1_3_MusicVolume", {0, 1}},
        {"v1_3_Money", {0, kMost}},
        {"v1_3_Level", {1, 79}},
        {"v1_3_UpgradePoints", {0, kMost}},
        {"v1_3_Experience", {0, kMost}},
        {"Sensitivity", {0.2, 2}},
        {"Sound", {0, 1}},
        {"Skin", {0, lastCharacter}},
        {"SkinTry", {0, lastCharacter}},
        {"CurrentLevel", {0, 20}},  // the last is the level still to come
        {"LevelClear", {0, 20}},
        {"count_login", {0, 14}},
        {"session", {0, kMost}},
        {"day", {0, kMost}},
        {"CountDieFreeMode", {0, kMost}},
    };
    for (const auto& [stat, name] : engine::kMembersOf<KavoGame::Character::Stats::StatsList>)
        ranges.emplace(fmt::format("v1_3_{}", name), std::pair{0.0, 5.0});
    return ranges;
}

/// What an entry holds, of whatever kind.
std::string Held(const std::string& key) {
    return fmt::format("{}|{}|{}", store::Text(key, "-"), store::Int(key, std::numeric_limits<int>::min()),
                       store::Float(key, -1.f));
}

/// A ranged entry as a number, or NaN.
double NumberIn(const std::string& key) {
    if (IsCityEntry(key))
        return game::BaseProfile::ResolveValue(key.substr(game::BaseProfile::SerializationPrefix.size()), double{NAN});
    if (key == "Sensitivity") return store::Float(key, NAN);
    return store::Has(key) ? store::Int(key, std::numeric_limits<int>::min()) : double{NAN};
}

/// Writes `whole` in place of each whole number of `keys` in a store that is closed, and answers those keys.
std::vector<std::string> StoreInFile(const fs::path& profile, const std::vector<std::string>& keys, const char* whole) {
    std::vector<std::string> changed;
    sqlite3* database = nullptr;
    sqlite3_open((profile / "settings.db").c_str(), &database);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(
        database,
        fmt::format("UPDATE settings SET value = {} WHERE key = ? AND typeof(value) = 'integer'", whole).c_str(), -1,
        &update, nullptr);
    for (const std::string& key : keys) {
        sqlite3_bind_text(update, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(database);
        sqlite3_reset(update);
        if (sqlite3_changes(database) > 0) changed.push_back(key);
    }
    sqlite3_finalize(update);
    sqlite3_close(database);
    return changed;
}

bool IsCityEntry(std::string_view key) {
    return key.starts_with(game::BaseProfile::SerializationPrefix);
}

/// An element of an array has no default of its own.
bool IsElement(std::string_view key) {
    const std::string_view array = key.substr(0, key.find_last_not_of("0123456789") + 1);
    return array.size() < key.size() && store::Has(std::string{array} + "Length");
}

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
    /// How often each line has been logged.
    std::map<std::string, int, std::less<>> lines;
    const log::Listener listener{[this](log::Level, std::string_view line) { ++lines[std::string{line}]; }};
};

TEST_P(AProfileWhoseEntriesAre, StillPlays) {
    for (const char* key : {"Skin", "CurrentLevel"}) store::SetInt(key, 0);
    // Standings that the city reads as it starts: with the gang, and with the mafia.
    game::BaseProfile::StoreArray(std::vector{3, 7}, "PlayerRelationsFactions");
    game::BaseProfile::StoreArray(std::vector{-20.f, 10.f}, "PlayerRelationsValues");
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
        std::set<std::string> struck;
        for (const std::string& key : some) {
            const std::string before = Held(key);
            GetParam().inflict(key);
            if (Held(key) != before) struck.insert(key);
        }
        store::Flush();
        std::map<std::string, std::string> damaged;
        for (const std::string& key : some) damaged[key] = store::Text(key);
        game.Kill();
        if (const char* whole = GetParam().storedWhole) {
            for (const std::string& key : StoreInFile(game.ProfileFolder(), some, whole)) struck.insert(key);
        }
        lines.clear();
        Tour();
        EXPECT_EQ(store::Int("Bystander"), 7);

        const auto namings = [&](std::string_view part) {
            int count = 0;
            for (const auto& [line, times] : lines) count += line.find(part) != std::string::npos ? times : 0;
            return count;
        };
        for (const auto& [key, range] : Ranges()) {
            if (!std::ranges::count(some, key)) continue;
            SCOPED_TRACE(key);
            const int named = namings(fmt::format("\"{}\"", key)) + namings(key + " could not be read");
            EXPECT_LE(named, 1) << "named again and again";
            const double number = NumberIn(key);
            EXPECT_TRUE(number >= range.first && number <= range.second) << number;
            // A low quality sets the count of vehicles without reading it, the menu the level to play, and a low
            // sensitivity the character and the sound.
            const std::optional<double> struckNumber = GetParam().number;
            const bool isReset = key == "v1_3_MaxCountVehicles" || key == "CurrentLevel" ||
                                 ((key == "Skin" || key == "Sound") && struck.contains("Sensitivity"));
            if (!struckNumber || !struck.contains(key) || isReset) continue;
            const bool isUsable = *struckNumber >= range.first && *struckNumber <= range.second;
            EXPECT_EQ(named, isUsable ? 0 : 1) << *struckNumber;
        }
        // The length of an array that is struck too can leave its elements unread.
        const auto lengthIsStruck = [&](const std::string& element) {
            return struck.contains(element.substr(0, element.find_last_not_of("0123456789") + 1) + "Length");
        };
        for (const std::string& key : struck) {
            if (!IsCityEntry(key) || !IsElement(key) || lengthIsStruck(key)) continue;
            SCOPED_TRACE(key);
            EXPECT_NE(store::Text(key), damaged[key]) << "keeps the damage";
            const std::string array = key.substr(0, key.find_last_not_of("0123456789") + 1);
            EXPECT_EQ(namings("Error loading value with key = " + array), 1) << "one line for the array";
        }

        for (const auto& [key, text] : damaged) {
            if (!GetParam().isUnreadable || !IsCityEntry(key) || IsElement(key)) continue;
            EXPECT_NE(store::Text(key), text) << key << " keeps the damage";
            // A quality of the lowest sets the count of vehicles without reading it.
            if (key == "v1_3_MaxCountVehicles") continue;
            EXPECT_EQ(lines[fmt::format("BaseProfile: {} could not be read, and holds its default again", key)], 1)
                << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, AProfileWhoseEntriesAre, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

/// The scenes that may read a data file before anything is played, by the start of its path; the first that fits holds.
/// A scene that opens the file is run with each damage, the others no further.
struct Readers {
    std::string_view start;
    std::vector<std::string> scenes;
};

const Readers kReaders[] = {
    {"baked/title/", {"Garage", "splpage", "Level1"}},
    {"baked/sound/", {"Game", "Level1", "Level3", "Menu", "splpage"}},
    {"fonts/", {"MainMenu", "Game", "DemoDebug"}},
    {"Config/",
     {"Game", "Level1", "DemoSpherical", "DemoVolumetric", "DemoFirstPerson", "DemoRolePlay", "DemoOrbit", "DemoDebug",
      "DemoStrategy"}},
    {"", {"Game", "Level1", "MainMenu"}},
};

/// One file of each kind, with a scene that reads it; by default only these are damaged. Traffic has two readers.
const std::pair<std::string_view, std::string_view> kSamples[] = {
    {"services.json", "Game"},
    {"Config/ThirdPersonConfig.json", "Game"},
    {"Config/SphericalCollision.json", "DemoSpherical"},
    {"fonts/Inter-SemiBold.otf", "MainMenu"},
    {"fonts/MaterialIcons-Regular.ttf", "Game"},
    {"baked/atlas/3.png", "Game"},
    {"baked/city/map.png", "Game"},
    {"baked/city/navigation.bin", "Game"},
    {"baked/quests/quests.json", "Game"},
    {"baked/sound/Footstep1.wav", "Game"},
    {"baked/title/logo.png", "Garage"},
    {"baked/traffic/roads.json", "Game"},
    {"baked/traffic/lights.json", "Game"},
};

/// Where a kind of file is and what it ends in.
std::string KindOf(const fs::path& file) {
    return (file.parent_path() / "*").concat(file.extension().string()).string();
}

struct DataFile {
    std::string path;  ///< in the data folder
    std::vector<std::string> scenes;
    bool isSample = false;  ///< and so read by its scene
};

std::vector<DataFile> DataFiles() {
    std::vector<DataFile> files;
    if (SoakFactor() <= 1) {
        for (const auto& [path, scene] : kSamples) files.push_back({std::string{path}, {std::string{scene}}, true});
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator{files::DataFolder()}) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(files::DataFolder()).string();
        const auto fits = [&](const Readers& readers) { return path.starts_with(readers.start); };
        files.push_back({path, std::ranges::find_if(kReaders, fits)->scenes});
    }
    std::ranges::sort(files, {}, &DataFile::path);
    return files;
}

/// Whether anyone opens a file, from one look to the next.
class Watch {
public:
    explicit Watch(const fs::path& file) : events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (inotify_add_watch(events, file.c_str(), IN_OPEN) < 0) {
            close(events);
            throw std::system_error(errno, std::generic_category(), file);
        }
    }
    ~Watch() { close(events); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool SawAnOpening() const {
        std::array<char, 4096> buffer;
        bool opened = false;
        while (read(events, buffer.data(), buffer.size()) > 0) opened = true;
        return opened;
    }

private:
    int events;
};

/// The program and its data, each file a link to the build's but the one that is damaged.
class Installed {
public:
    explicit Installed(const std::string& damaged) : file(folder.Path() / "data" / damaged) {
        for (const auto& [from, to] : {std::pair<fs::path, fs::path>{GameProgram(), folder.Path() / "kavo"},
                                       {files::DataFolder(), folder.Path() / "data"}}) {
            std::error_code linked;
            fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
            if (!linked) continue;
            fs::remove_all(to);  // a copy over a link would write through it
            fs::copy(from, to, fs::copy_options::recursive);
        }
        whole = files::Read(file).value();
    }

    /// Replaces the file, and never writes through its link. Nothing stands for a missing file.
    void Damage(const std::optional<std::string>& contents) const {
        fs::remove(file);
        if (contents) files::Write(file, *contents);
    }

    struct Run {
        Process::Result result;
        std::string log;  ///< of every level, which the terminal is not shown
    };

    /// With a new profile each time. Fonts and pictures are drawn too.
    Run Play(const std::string& scene) const {
        const fs::path profile = folder.Path() / "profile";
        fs::remove_all(profile);
        std::vector<std::string> command = GameCommand(folder.Path() / "kavo");
        command.insert(command.end(),
                       {"--headless", "--scene", scene, "--frames", "300", "--size", "320x200", "--profile", profile});
        for (const char* drawn : {".png", ".otf", ".ttf"}) {
            if (file.extension() == drawn) command.insert(command.end(), {"--screenshot", folder.Path() / "last.png"});
        }
        Process::Result result = Process{command}.Wait();
        return {std::move(result), files::Read(profile / "game.log").value_or("")};
    }

    const fs::path& File() const { return file; }
    const std::string& Whole() const { return whole; }

private:
    TemporaryFolder folder;
    fs::path file;
    std::string whole;
};

class ADamagedDataFile : public testing::TestWithParam<DataFile> {};

TEST_P(ADamagedDataFile, IsNamedAndNeverCrashesTheGame) {
    const Installed game{GetParam().path};
    const fs::path& file = game.File();
    const std::string& whole = game.Whole();
    // The first damage leaves a file to open, and so finds the scenes that read it.
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {"of the wrong type", "[true, 99]"},
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"missing", std::nullopt},
    };
    // An atlas page is called by its folder as well.
    const std::string stem = file.stem();
    const bool isNumbered = std::ranges::all_of(stem, [](unsigned char c) { return std::isdigit(c); });
    const auto named = testing::AnyOf(testing::HasSubstr((file.parent_path().filename() / file.filename()).string()),
                                      testing::HasSubstr(isNumbered ? file.filename().string() : stem));

    std::vector<std::string> readers;
    for (const auto& [damage, contents] : damages) {
        game.Damage(contents);
        const bool isFirst = damage == damages[0].first;
        const std::optional<Watch> watch = isFirst ? std::make_optional<Watch>(file) : std::nullopt;
        for (const std::string& scene : isFirst ? GetParam().scenes : std::vector{readers}) {
            SCOPED_TRACE(fmt::format("{} in {}", damage, scene));
            const auto [result, log] = game.Play(scene);
            EXPECT_LE(result.status, 1) << result.errors;
            // It starts, and keeps the rest: no scene stops loading halfway.
            EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("has shown its first frame"),
                                            testing::Not(testing::HasSubstr("While loading the scene"))))
                << result.errors;
            if (isFirst && !watch->SawAnOpening()) continue;
            if (isFirst) readers.push_back(scene);
            // A camera mode that cannot read its parameter file keeps the values of its code without a word.
            if (file.parent_path().filename() == "Config") continue;
            EXPECT_THAT(log, named) << "It was read, and not a word was said";
        }
        ASSERT_FALSE(readers.empty() && GetParam().isSample) << GetParam().scenes.front() << " does not open it";
        if (readers.empty()) {
            GTEST_SKIP() << fmt::format("{} do not read it before it is played", fmt::join(GetParam().scenes, ", "));
        }
    }
}

TEST(ADamagedDataFile, HasASampleOfEachKind) {
    std::set<std::string> kinds;
    for (const auto& entry : fs::recursive_directory_iterator{files::DataFolder()}) {
        if (entry.is_regular_file()) kinds.insert(KindOf(entry.path().lexically_relative(files::DataFolder())));
    }
    for (const auto& [path, scene] : kSamples) kinds.erase(KindOf(path));
    EXPECT_THAT(kinds, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Damage, ADamagedDataFile, testing::ValuesIn(DataFiles()), [](const auto& test) {
    std::string name = test.param.path;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
