/*
 * Checks the JSON writer and reader against small record types of its own. Each type's Describe
 * lists its members for both directions, and Sheet gathers the kinds of member under test. Most
 * tests compare whole texts, so the order of fields, the spelling of numbers and the reference ids
 * all count. The last ones use damaged, very long and very deep input.
 */
#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "engine/ui/box.h"
#include "support/linked_points.h"

namespace sample {

using namespace game;
using engine::Ref;

enum class Mood { None = -1, Friendly, Hostile };
// Values that combine as bits and are written as joined names: 257 is "Left,Top".
enum class Sides { Left = 1, Right = 2, Top = 256 };

}  // namespace sample

// Stands outside sample because a specialization must be in a namespace that encloses its
// template, and before the first use for Sides.
template <>
inline constexpr bool game::json::kIsFlags<sample::Sides> = true;

namespace sample {

struct Task : engine::Referable {
    Ref<Task> next;

    static void Describe(json::Record<Task>& record);
};

struct Count : Task {
    int goal = 3;

    // The own field comes before those of Task, so Goal is written ahead of Next.
    static void Describe(json::Record<Count>& record) { record.Field("Goal", &Count::goal).Extends<Task>(); }
};

// Defined only here because Kinds<Count>() needs Count to be complete, while Count itself derives
// from Task.
void Task::Describe(json::Record<Task>& record) {
    record.Field("Next", &Task::next).Kinds<Count>();
}

// The members start with values that are mostly not zero or empty, so a reader that wipes one by
// mistake is noticed.
struct Sheet {
    int number = 7;
    std::string text = "kept";
    Mood mood = Mood::Friendly;
    Sides sides = Sides::Left;
    std::optional<float> maybe;
    Dictionary<int, char> letters;
    engine::Bounds bounds = engine::Bounds::Around(engine::kUp, engine::kOne);
    std::vector<Ref<Task>> tasks;
    json::Value anything;

    static void Describe(json::Record<Sheet>& record) {
        // The order of the Field calls is the order in the written text, which kFullSheet has to
        // follow.
        record.Field("n", &Sheet::number).Field("t", &Sheet::text).Field("m", &Sheet::mood).Field("s", &Sheet::sides);
        record.Field("o", &Sheet::maybe).Field("l", &Sheet::letters).Field("b", &Sheet::bounds);
        record.Field("k", &Sheet::tasks).Field("a", &Sheet::anything);
    }
};

}  // namespace sample

namespace {

using namespace sample;
using namespace std::string_literals;
using Json = KavoGame::GlobalComponent::TorvelSerializier;
using testing::HasSubstr;

std::string Bare(const auto& value) {
    return json::Write(value, json::RootTag::Omitted);
}

// Must be exactly what the writer produces, spaces included, as the round trip compares it whole.
// The first two tasks point at each other: ids 0 and 1 are given where an object is first met, and
// later mentions are only a $ref.
constexpr std::string_view kFullSheet =
    R"({"n":-12,"t":"a\u00e9\n","m":"None","s":"Left,Top","o":0.5,"l":[{"Key":2,"Value":"b"},{"Key":1,"Value":"a"}],)"
    R"("b":{"center":{"x":1.0,"y":0.0,"z":2.5},"size":{"x":2.0,"y":2.0,"z":2.0}},)"
    R"("k":[{"Next":{"Goal":9,"Next":{"$ref":"0"},"$type":"sample.Count","$id":"1"},"$id":"0"},{"$ref":"1"},null],)"
    R"("a":{"FOV":{"$content":[{"$content":"Range","$type":"System.String"},{"$content":60.0,"$type":"System.Single"}],)"
    R"("$type":"System.Object[]"},"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Object]]"}})";

TEST(JsonWriting, TagsTheOutermostValue) {
    EXPECT_EQ(Json::JSONSerialize(true), R"({"$content":true,"$type":"System.Boolean"})");
    EXPECT_EQ(Json::JSONSerialize(5), R"({"$content":5,"$type":"System.Int32"})");
    EXPECT_EQ(Json::JSONSerialize(1.0), R"({"$content":1.0,"$type":"System.Double"})");
    EXPECT_EQ(Json::JSONSerialize(0.1f), R"({"$content":0.1,"$type":"System.Single"})");
    EXPECT_EQ(Json::JSONSerialize(linked::Points{}), R"({"$content":[],"$type":"linked.Point[]"})");
    EXPECT_EQ(Json::JSONSerialize(Ref<Task>{}), "null");

    Task first, second;
    first.next = second;
    second.next = first;
    // Only first gets an $id, since it is the only one referred to again. The ring ends with that
    // reference.
    EXPECT_EQ(Json::JSONSerialize(first), R"({"Next":{"Next":{"$ref":"0"}},"$type":"sample.Task","$id":"0"})");
}

TEST(JsonWriting, SpellsNumbersAndTexts) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Floats get seven significant digits, so 16777216 is written as 16777220.0. The largest float
    // gets fifteen.
    EXPECT_EQ(Bare(std::vector{1.f / 3.f, 1e-5f, 16777216.f, kLargest, -engine::kInfinity, std::nanf("")}),
              "[0.3333333,1E-05,16777220.0,3.40282346638529E+38,-Infinity,NaN]");
    EXPECT_EQ(Bare(std::vector{double{0.7f}, 0.0001, 1e15}), "[0.699999988079071,0.0001,1E+15]");
    // The first number lies slightly above the largest float, being its rounded spelling. It must
    // still read as that float and not as infinity.
    EXPECT_EQ(*Json::JSONDeserialize<std::vector<float>>("[3.40282346638529E+38, 3.4028234663852886E+38]"),
              std::vector(2, kLargest));

    // The s suffix keeps the characters after the embedded zero, where a plain literal would end.
    const std::string text = "\"\\/\0\a\b\t\n\f\r\x01 é€😀"s;
    EXPECT_EQ(Bare(text), R"("\"\\/\0\a\b\t\n\f\r)"
                          "\x01"
                          R"( \u00e9\u20ac\ud83d\ude00")");
    EXPECT_EQ(*Json::JSONDeserialize<std::string>(Bare(text)), text);
    // Neither byte is valid UTF-8 here, and each is replaced on its own.
    EXPECT_EQ(Bare("\xFF\xC3"s), R"("\ufffd\ufffd")");
}

TEST(JsonReading, EveryKindOfMemberSurvivesARoundTrip) {
    const auto sheet = Json::JSONDeserialize<Sheet>(kFullSheet);
    // Compares references: both must lead to one object, not to two equal ones.
    EXPECT_EQ(sheet->tasks[0]->next, sheet->tasks[1]);
    EXPECT_EQ(sheet->tasks[1].As<Count>()->goal, 9);
    EXPECT_EQ(*sheet->anything.As<json::ValueMap>()->Find("FOV")->As<json::ValueArray>()->at(1).As<float>(), 60.f);
    EXPECT_EQ(Bare(*sheet), kFullSheet);
}

TEST(JsonWriting, GivesTheEngineKindsTheirOwnMembers) {
    const auto both = [](const auto& value, std::string_view text) {
        EXPECT_EQ(Bare(value), text);
        EXPECT_EQ(Bare(*Json::JSONDeserialize<std::decay_t<decltype(value)>>(std::string{text})), text);
    };
    both(engine::Vec2{1.f, -2.f}, R"({"x":1.0,"y":-2.0})");
    both(engine::Vec4{1.f, 2.f, 3.f, 0.5f}, R"({"x":1.0,"y":2.0,"z":3.0,"w":0.5})");
    both(engine::Color{1.f, 0.5f, 0.f, 1.f}, R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})");
    both(engine::Rect{{1.f, 2.f}, {3.f, 4.f}}, R"({"xMin":1.0,"yMin":2.0,"xMax":3.0,"yMax":4.0})");
    both(engine::ui::Insets{1.f, 2.f, 3.f, 4.f}, R"({"bottom":4.0,"left":1.0,"right":3.0,"top":2.0})");
    // Layers 0 and 3 are bits 1 and 8, together 9.
    both(engine::LayerMask::Of({0, 3}), R"({"value":9})");
}

TEST(JsonReading, AMemberThatCannotBeDecodedKeepsItsValue) {
    for (const char* text : {R"({"unknown":1})", R"({"n":"1","t":1,"o":"x","k":{},"l":3,"b":[]})", R"({"n":null})",
                             R"({"n":3000000000})", R"({"n":NaN})", R"({"m":"hostile","s":"Right,"})", R"({"a":5})",
                             R"({"n":{"$content":1,"$type":"Nope"}})", R"({"a":{"$ref":"4"}})"}) {
        // Compares the whole sheet, so a bad member must neither change itself nor disturb the
        // others.
        EXPECT_EQ(Bare(*Json::JSONDeserialize<Sheet>(text)), Bare(Sheet{})) << text;
    }
}

TEST(JsonReading, AcceptsCommentsAndConvertsNumbers) {
    const auto sheet = Json::JSONDeserialize<Sheet>("// a sheet\n{ \"n\" : 2.5, /* half */ \"m\": 1, \"t\": null }");
    // Halves go to the even neighbour, so 2.5 gives 2. A null empties the text, while it leaves a
    // number as it was.
    EXPECT_EQ(sheet->number, 2);
    EXPECT_EQ(sheet->mood, Mood::Hostile);
    EXPECT_EQ(sheet->text, "");
}

TEST(JsonReading, AValueOfUnspecifiedTypeNeedsItsTag) {
    EXPECT_EQ(*Json::JSONDeserialize(R"({"$content":5,"$type":"System.Int32"})").root.As<int>(), 5);
    EXPECT_FALSE(Json::JSONDeserialize("5").root);
    EXPECT_TRUE(Json::JSONDeserialize(R"({"x":1})").root.As<json::PlainObject>());

    const std::string task = R"({"$type":"sample.Count"})";
    EXPECT_FALSE(Json::JSONDeserialize(task).root);
    // Naming Task is enough: its Describe lists Count as one of its kinds.
    EXPECT_TRUE(Json::JSONDeserialize(task, {.moreTypes = {json::TypeOf<Task>}}).root.As<Count>());
}

TEST(JsonReading, OptionsDecideAboutUnknownTypesAndUnboundReferences) {
    using Tasks = std::vector<Ref<Task>>;
    const std::string_view text = R"([{"$type":"Nope"}, {"$type":"System.Int32"}, {"$ref":"1"}, {"$id":"1"}])";
    // The unknown type gives null, and the $ref comes before the $id it names, so it stays null
    // too. A known tag that does not fit a Task is passed over.
    EXPECT_EQ(Bare(*Json::JSONDeserialize<Tasks>(text)), R"([null,{"Next":null},null,{"Next":null}])");
    EXPECT_TRUE(Json::JSONDeserialize<Tasks>(text, {.ignoreUnknownTypes = true})->front());
    EXPECT_THROW(Json::JSONDeserialize<Tasks>(text, {.unboundReferenceIsError = true}), json::Error);
}

TEST(JsonReading, AMalformedTextThrowsAndSaysWhere) {
    for (const char* text : {"", " ", "{", "[1,]", "[1 2]", "{a:1}", R"({"a" 1})", "True", "1 1", "-", "1.2.3", "\"a",
                             R"("\x")", R"("\u12")", "\"\\", "/* 1", "99999999999999999999"}) {
        EXPECT_THROW(Json::JSONDeserialize(text), json::Error) << text;
    }
    EXPECT_THAT([] { Json::JSONDeserialize("[1,\n2,\noops]"); },
                testing::ThrowsMessage<json::Error>(testing::AllOf(HasSubstr("line 3"), HasSubstr("oops"))));
}

TEST(JsonReading, MutatedTextsAreReadOrRefused) {
    constexpr std::string_view kSyntax = "{}[]\",:\\$/*-.e0123456789";
    // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
    engine::RandomStream random{7};
    int readable = 0;
    for (int round = 0; round < 6'000; ++round) {
        std::string text{kFullSheet};
        const auto anywhere = [&] { return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))); };
        // Stops on an empty text, in which there is no position to pick.
        for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
            switch (random.Range(0, 4)) {
                case 0: text[anywhere()] = static_cast<char>(random.Bits()); break;
                case 1: text[anywhere()] = random.Pick(kSyntax); break;
                case 2: text.erase(anywhere(), anywhere() % 30); break;
                default: text.insert(anywhere(), text.substr(anywhere(), anywhere() % 60));
            }
        }
        try {
            const auto sheet = Json::JSONDeserialize<Sheet>(text);
            // A text can be well formed and still give no sheet.
            if (!sheet) continue;
            ++readable;
            // Whatever was read must be written as valid text without a reference that leads
            // nowhere.
            EXPECT_TRUE(Json::JSONDeserialize<Sheet>(Bare(*sheet), {.unboundReferenceIsError = true})) << text;
        } catch (const json::Error&) {
            // The plain parse must fail as well: a typed read may throw for bad syntax only, not
            // for members of the wrong kind.
            EXPECT_THROW(json::Document{text}, json::Error) << text;
        }
    }
    // Guards the test itself: were nearly all texts refused, the checks on readable ones would
    // hardly run.
    EXPECT_GT(readable, 300);
}

TEST(JsonDepth, ARingOfTwentyThousandPointsSurvivesARoundTrip) {
    constexpr std::size_t kCount = 20'000;
    json::Heap heap;
    const std::string text = Json::JSONSerialize(linked::Ring(heap, kCount));
    const auto points = Json::JSONDeserialize<linked::Points>(text, {.unboundReferenceIsError = true});

    ASSERT_EQ(points->size(), kCount);
    // Each point links to the next and the last to the first, so following the links goes 20,000
    // deep.
    for (std::size_t i = 0; i < kCount; ++i) ASSERT_EQ((*points)[i]->links.at(0).to, (*points)[(i + 1) % kCount]);
    // A plain comparison, because EXPECT_EQ would print both huge texts on failure.
    EXPECT_TRUE(Json::JSONSerialize(*points) == text);
}

TEST(JsonDepth, ValuesOfUnspecifiedTypeNestWithoutLimit) {
    std::string opening, closing;
    for (int i = 0; i < 50'000; ++i) {
        opening += R"({"$content":[)";
        closing += R"(],"$type":"System.Object[]"})";
    }
    EXPECT_TRUE(Json::JSONSerialize(Json::JSONDeserialize(opening + closing).root) == opening + closing);
    // Half a million unclosed brackets must end in an error and not exhaust the stack.
    EXPECT_THROW(Json::JSONDeserialize(std::string(500'000, '[')), json::Error);
}

}  // namespace
