/*
 * Checks how BaseProfile keeps values in the store: each under the key v1_3_ plus its name, as
 * JSON that carries its type. Many tests put a text straight into the store, read it through the
 * profile and then look at the stored text again, because a read also repairs: what cannot be used
 * is replaced, reported and written back. Arrays are made of ordinary entries, one for the length
 * and one for each element.
 */
#include "game/core/profile/base_profile.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "game/core/json/torvel_serializier.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using game::BaseProfile;
using Flags = game::Dictionary<std::string, bool>;
using testing::ElementsAre;
using testing::Optional;

// The content is pasted in as it is, so a text needs its own quotes. Entry("6", "Int32") gives
// {"$content":6,"$type":"System.Int32"}.
std::string Entry(std::string_view content, std::string_view kind) {
    return fmt::format(R"({{"$content":{},"$type":"System.{}"}})", content, kind);
}

class Profile : public testing::Test {
protected:
    Sandbox game;
};

TEST_F(Profile, WritesSurviveAKillInTheirTaggedForm) {
    const Flags quests{{"Intro", true}, {"Delivery", false}};
    BaseProfile::StoreValue(quests, "QwestStatus");
    BaseProfile::SetSoundVolume(0.7f);
    BaseProfile::SetMusicVolume(0.7f);
    // Nothing is stored under this name yet. The default is returned and stored as well, which is
    // why the entry is there after the restart.
    EXPECT_EQ(BaseProfile::ResolveValue("QualityLevel", 6), 6);
    // Killed without an orderly end, so each write must have reached the store by itself.
    game.Kill();
    game.Restart();

    // The two volumes are stored differently: sound as a double, which shows the float's inexact
    // 0.7, and music as a float. Both have the same value when read as a float.
    EXPECT_EQ(store::Text("v1_3_SoundVolume"), Entry("0.699999988079071", "Double"));
    EXPECT_EQ(store::Text("v1_3_MusicVolume"), Entry("0.7", "Single"));
    EXPECT_EQ(store::Text("v1_3_QualityLevel"), Entry("6", "Int32"));
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.7f);
    EXPECT_EQ(BaseProfile::ResolveValue("QwestStatus", Flags{}), quests);
}

TEST_F(Profile, AnEntryIsConvertedOrElseReplacedByTheDefault) {
    // Also marks the unreadable cases in the checks below, so no readable case may expect 9.
    constexpr int kDefault = 9;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A text that spells a number is
    // converted, but 1E+20 does not fit an int, and a bare 5 without its type is not an entry.
    const std::pair<std::string, int> cases[] = {
        {Entry("2.5", "Double"), 2},
        {Entry("3.5", "Single"), 4},
        {Entry("true", "Boolean"), 1},
        {Entry(R"("12")", "String"), 12},
        {Entry(R"("abc")", "String"), kDefault},
        {Entry("1E+20", "Double"), kDefault},
        {Entry("1", "Nonsense"), kDefault},
        {"abc", kDefault},
        {"null", kDefault},
        {"5", kDefault},
        {"", kDefault},
        {"{}", kDefault},
        {R"({"$content":"1"})", kDefault},
        {KavoGame::GlobalComponent::TorvelSerializier::JSONSerialize(Flags{{"Intro", true}}), kDefault},
        {R"({"x":1.0,"y":2.0,"$type":"UnityEngine.Vector2"})", kDefault},
    };
    for (int n = 0; const auto& [text, expected] : cases) {
        const std::string name = fmt::format("Value{}", n++);
        store::SetText("v1_3_" + name, text);
        EXPECT_EQ(BaseProfile::ResolveValue(name, kDefault), expected) << text;
        // A converted entry keeps its stored text and type; only an unreadable one is overwritten
        // with the default.
        EXPECT_EQ(store::Text("v1_3_" + name), expected == kDefault ? Entry("9", "Int32") : text);
        EXPECT_EQ(game.Logged(fmt::format("BaseProfile: v1_3_{} could not be read", name)), expected == kDefault)
            << text;
    }
    // A dictionary is a record, which reads only as itself.
    BaseProfile::StoreValue(7, "Quests");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(BaseProfile::ResolveValue("Quests", Flags{{"Intro", true}}), (Flags{{"Intro", true}}));
    EXPECT_TRUE(game.Logged("BaseProfile: v1_3_Quests could not be read"));

    EXPECT_EQ(BaseProfile::ResolveValue("Missing", kDefault), kDefault);
    EXPECT_FALSE(game.Logged("v1_3_Missing")) << "a first read, which is no damage";
}

TEST_F(Profile, ARangedValueOutOfItsRangeReadsAsTheNearestBoundAndIsStoredSo) {
    struct Case {
        std::string stored;
        double read;
    };
    // 1e309 is too large for a double and counts as infinity, so it reads as the upper bound. NaN
    // and a text that is no number have no nearest bound and give the default, 0.25.
    const Case cases[] = {
        {Entry("0.5", "Double"), 0.5},      {Entry("-1", "Double"), 0.0},        {Entry("7", "Int32"), 1.0},
        {Entry("Infinity", "Double"), 1.0}, {Entry("-Infinity", "Double"), 0.0}, {Entry("NaN", "Double"), 0.25},
        {Entry("1e309", "Double"), 1.0},    {Entry(R"("abc")", "String"), 0.25},
    };
    int warnings = 0;
    // Counts only warnings that contain "holds", the wording for a value that was replaced. It
    // writes to the counter above, which must outlive it.
    const log::Listener listener{[&](log::Level level, std::string_view line) {
        warnings += level == log::Level::Warning && line.find("holds") != std::string_view::npos;
    }};
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        warnings = 0;
        store::SetText("v1_3_Volume", stored);
        EXPECT_EQ(BaseProfile::ResolveValue("Volume", 0.25, {0.0, 1.0}), read);
        // The first read stored the corrected value, so this one must agree and add no warning.
        EXPECT_EQ(BaseProfile::ResolveValue("Volume", 0.25, {0.0, 1.0}), read) << "a second read";
        const bool isUsable = read == 0.5;
        EXPECT_EQ(store::Text("v1_3_Volume"),
                  isUsable ? stored : KavoGame::GlobalComponent::TorvelSerializier::JSONSerialize(read));
        EXPECT_EQ(warnings, isUsable ? 0 : 1) << "named once, or not at all";
    }

    // A whole number beyond 32 bits is no number of the kind that is asked for, rather than one cut to fit.
    store::SetText("v1_3_Skin", Entry("4294967297", "Int64"));
    // Cut to 32 bits, 4294967297 would be 1, which is within the range. Getting 0 shows that the
    // default was taken.
    EXPECT_EQ(BaseProfile::ResolveValue("Skin", 0, {0, 5}), 0);
    EXPECT_TRUE(game.Logged("BaseProfile: v1_3_Skin could not be read"));
}

// GetValue is given no default, so unlike ResolveValue it has nothing to fall back on and throws.
TEST_F(Profile, AMissingValueIsAnError) {
    EXPECT_THROW(BaseProfile::GetValue<int>("Missing"), game::NullValueStoredExeption);
}

TEST_F(Profile, AnArrayIsALengthAndItsElements) {
    // Without a stored length there is no array at all, which is not the same as an empty one.
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("List"));
    BaseProfile::StoreArray(std::vector{3, 7}, "List");
    // Goes to index 2, the old length, and raises the length to 3.
    BaseProfile::StoreLastElementOfArray(8, "List");
    EXPECT_EQ(store::Text("v1_3_ListLength"), Entry("3", "Int32"));

    store::SetText("v1_3_List1", "{");
    EXPECT_THAT(BaseProfile::ResolveArray<int>("List"), Optional(ElementsAre(3, 0, 8)));
    // TakeError also removes what it counts, so the later counts start from nothing.
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value with key = v1_3_List1"), 1);
    // What it was read as is stored, so the next read has nothing to say.
    EXPECT_EQ(store::Text("v1_3_List1"), Entry("0", "Int32"));
    EXPECT_THAT(BaseProfile::ResolveArray<int>("List"), Optional(ElementsAre(3, 0, 8)));
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value"), 0);

    // Elements of another kind are as unreadable, and any number of them is one line for the array.
    for (const auto& [element, text] : {std::pair{"0", Entry(R"("many")", "String")},
                                        {"1", Entry("NaN", "Single")},
                                        {"2", Entry("1e309", "Double")}}) {
        store::SetText("v1_3_List"s + element, text);
    }
    EXPECT_THAT(BaseProfile::ResolveArray<int>("List"), Optional(ElementsAre(0, 0, 0)));
    // The message names the first bad element and counts the others, here 1 and 2.
    EXPECT_EQ(
        game.TakeError("BaseProfile: Error loading value with key = v1_3_List0, and 2 more elements of v1_3_List"), 1);
    store::SetText("v1_3_List1", "{}");
    store::SetText("v1_3_List2", Entry("Infinity", "Double"));
    EXPECT_THAT(BaseProfile::ResolveArray<float>("List"), Optional(ElementsAre(0.f, 0.f, 0.f)));
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value with key = v1_3_List1, and 1 more elements"), 1);
    // Infinity is not accepted as an element even for floats, and is stored over as 0.0.
    EXPECT_EQ(store::Text("v1_3_List2"), Entry("0.0", "Single"));
    store::SetText("v1_3_List2", R"({"$content":{"$content":1,"$type":"System.Int32"},"$type":"System.Object"})");
    // Numbers convert to texts, so the first two read as "0". The nested entry does not, and
    // becomes an empty text.
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("List"), Optional(ElementsAre("0", "0", "")));
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value with key = v1_3_List2"), 1);

    // A length far beyond the elements that were stored is one line too; the text that a list of texts wrote back is
    // no number.
    BaseProfile::StoreValue(10'000, "ListLength");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("List")->size(), 10'000u);
    // Element 2 holds that empty text and 3 to 9999 were never stored: one named and 9997 more.
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value with key = v1_3_List2, and 9997 more elements"), 1);
    EXPECT_EQ(store::Text("v1_3_List9999"), Entry("0", "Int32"));

    BaseProfile::ClearArray("List");
    EXPECT_FALSE(store::Has("v1_3_List2"));
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("List"));

    BaseProfile::StoreValue(2'000'000'000, "ListLength");
    // Such a length is refused before any element is read, and the array counts as absent.
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("List"));
    EXPECT_TRUE(game.Logged("BaseProfile: v1_3_ListLength could not be read"));
}

TEST_F(Profile, AResetTakesProgressAndLeavesTheRest) {
    const auto progress = {"Money"s, "Health"s, "none"s, "Minigun"s, "None"s, "QwestArrow"s, "SkipTraining"s};
    const auto kept = {"QualityLevel"s, "SoundVolume"s, "GlockBullets"s, "SocialBonus"s};
    // Both groups are stored the same way, so only their names can decide what the reset removes.
    for (const auto& names : {progress, kept}) {
        for (const std::string& name : names) BaseProfile::StoreValue(1, name);
    }
    BaseProfile::StoreLastElementOfArray("Intro"s, "CompletedTrainingsArray");

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    for (const std::string& name : progress) EXPECT_FALSE(store::Has("v1_3_" + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(store::Has("v1_3_" + name)) << name;
    EXPECT_FALSE(BaseProfile::ResolveArray<std::string>("CompletedTrainingsArray"));
}

}  // namespace
