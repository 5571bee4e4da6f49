// What the engine does with hostile input: deep JSON, broken UTF-8, far dates.
#include <chrono>

#include "platform/engine/Json.h"
#include "platform/engine/Utf8.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::chrono;
using testing_support::EngineTest;

// Feeds malformed or extreme values to the JSON reader and writer, the UTF-8 repair, the input
// field and the wall clock, and checks that the result is a defined one: a refusal, a replacement
// character or a value held at a limit. The plain TEST cases call free functions directly, while
// the TEST_F cases run on the EngineTest fixture and one of them reads its log. Byte strings are
// written as escapes, and a literal is split where a following letter such as b would otherwise be
// read as one more hex digit.
TEST(JsonReading, NestingPastTheLimitIsRefusedNotRecursedInto) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) +
               std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_TRUE(TryParseJson(nested(kMaxJsonDepth, '[', ']')));
    std::string error;
    EXPECT_FALSE(TryParseJson(nested(kMaxJsonDepth + 1, '[', ']'), &error));
    // The inputs follow kMaxJsonDepth but the expected text spells out 64, so a new limit has to
    // be entered here too.
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
    // Far past the limit, and unterminated, as a damaged file would be.
    EXPECT_FALSE(TryParseJson(std::string(200000, '[')));
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_THROW(ParseJson(objects), Json::exception);
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(TryParseJson("[\"" + std::string(1000, '[') + "\"]"));
}

TEST(JsonWriting, InvalidUtf8IsReplacedNeverThrown) {
    Json j = {{"name", std::string("a\xF0\x9F") + "b"}};
    std::string text;
    EXPECT_NO_THROW(text = PrettyJson(j));
    EXPECT_EQ(ParseJson(text)["name"],
              "a\xEF\xBF\xBD"
              "b");
}

TEST(Utf8Text, InvalidSequencesBecomeReplacementCharacters) {
    // A sequence cut off after a good start becomes one U+FFFD (EF BF BD) as a whole: F0 9F 9A
    // gives one. Bytes that cannot form a sequence together are replaced one by one: ED A0 80
    // gives three, because A0 may not follow ED.
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"valid text is kept", "Ros\xC3\xA1 \xF0\x9F\x9A\x9A", "Ros\xC3\xA1 \xF0\x9F\x9A\x9A"},
        {"cut-off emoji", "a\xF0\x9F\x9A", "a\xEF\xBF\xBD"},
        {"cut-off emoji before text", "\xF0\x9F\x9A" "b",
         "\xEF\xBF\xBD"
         "b"},
        {"stray continuation byte", "\x80x", "\xEF\xBF\xBDx"},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.in), c.out) << c.name;
}

TEST_F(EngineTest, InputFieldLimitCountsCharactersAndNeverSplitsOne) {
    Node* o = Node::Create("Field");
    auto* field = o->Add<InputField>();
    field->characterLimit = 4;
    const std::string truck = "\xF0\x9F\x9A\x9A";
    // Five trucks are 20 bytes. The limit of 4 keeps four whole characters, 16 bytes; counted in
    // bytes it would have kept one.
    field->Type(truck + truck + truck + truck + truck);
    EXPECT_EQ(field->text, truck + truck + truck + truck);
    field->Type("ab\xF0\x9F");  // half an emoji typed or pasted
    // Type replaces the earlier text, so no truck is left, and the half emoji counts as one
    // character.
    EXPECT_EQ(field->text, "ab\xEF\xBF\xBD");
    EXPECT_EQ(CharacterCount(field->text), 3u);
}

TEST_F(EngineTest, WallClockStopsAtTheEndsOfItsRange) {
    // The span fits in hours, but at about 8.6e22 ns it would overflow a 64-bit nanosecond count,
    // so it has to be limited before it is converted.
    WallClock::Advance(hours{24} * 999999999);
    EXPECT_EQ(WallClock::Now(), WallClock::Latest());
    EXPECT_TRUE(log.Contains("end of its range"));
    WallClock::Advance(-hours{24} * 999999999);
    EXPECT_EQ(WallClock::Now(), WallClock::Earliest());
    WallClock::Reset();
    WallClock::Advance(hours{24} * 999999999);  // on the system clock, through the offset
    EXPECT_EQ(WallClock::Now(), WallClock::Latest());
}
