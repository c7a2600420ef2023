#include "game/core/profile/base_profile.h"

#include <gmock/gmock.h>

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
    EXPECT_EQ(BaseProfile::ResolveValue("QualityLevel", 6), 6);
    game.Kill();
    game.Restart();

    EXPECT_EQ(store::Text("v1_3_SoundVolume"), Entry("0.699999988079071", "Double"));
    EXPECT_EQ(store::Text("v1_3_MusicVolume"), Entry("0.7", "Single"));
    EXPECT_EQ(store::Text("v1_3_QualityLevel"), Entry("6", "Int32"));
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.7f);
    EXPECT_EQ(BaseProfile::ResolveValue("QwestStatus", Flags{}), quests);
}

TEST_F(Profile, AnEntryIsConvertedOrElseReplacedByTheDefault) {
    constexpr int kDefault = 9;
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
        EXPECT_EQ(store::Text("v1_3_" + name), expected == kDefault ? Entry("9", "Int32") : text);
        EXPECT_EQ(game.Logged(fmt::format("BaseProfile: v1_3_{} could not be read", name)), expected == kDefault)
            << text;
    }
    // A dictionary is a record, which reads only as itself.
    BaseProfile::StoreValue(7, "Quests");
    EXPECT_EQ(BaseProfile::ResolveValue("Quests", Flags{{"Intro", true}}), (Flags{{"Intro", true}}));
    EXPECT_TRUE(game.Logged("BaseProfile: v1_3_Quests could not be read"));

    EXPECT_EQ(BaseProfile::ResolveValue("Missing", kDefault), kDefault);
    EXPECT_FALSE(game.Logged("v1_3_Missing")) << "a first read, which is no damage";
}

TEST_F(Profile, AMissingValueIsAnError) {
    EXPECT_THROW(BaseProfile::GetValue<int>("Missing"), game::NullValueStoredExeption);
}

TEST_F(Profile, AnArrayIsALengthAndItsElements) {
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("List"));
    BaseProfile::StoreArray(std::vector{3, 7}, "List");
    BaseProfile::StoreLastElementOfArray(8, "List");
    EXPECT_EQ(store::Text("v1_3_ListLength"), Entry("3", "Int32"));

    store::SetText("v1_3_List1", "{");
    EXPECT_THAT(BaseProfile::ResolveArray<int>("List"), Optional(ElementsAre(3, 0, 8)));
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value with key = v1_3_List1"), 1);
    store::SetText("v1_3_List2", "{}");
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("List"), Optional(ElementsAre("3", "", "")));
    EXPECT_EQ(game.TakeError("BaseProfile: Error loading value with key = v1_3_List"), 2);

    BaseProfile::ClearArray("List");
    EXPECT_FALSE(store::Has("v1_3_List2"));
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("List"));

    BaseProfile::StoreValue(2'000'000'000, "ListLength");
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("List"));
    EXPECT_TRUE(game.Logged("BaseProfile: v1_3_ListLength could not be read"));
}

TEST_F(Profile, AResetTakesProgressAndLeavesTheRest) {
    const auto progress = {"Money"s, "Health"s, "none"s, "Minigun"s, "None"s, "QwestArrow"s, "SkipTraining"s};
    const auto kept = {"QualityLevel"s, "SoundVolume"s, "GlockBullets"s, "SocialBonus"s};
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
