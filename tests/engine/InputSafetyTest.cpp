// What the engine does with hostile input: deep JSON, broken UTF-8, far dates.
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/engine/Json.h"
#include "platform/engine/Utf8.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::chrono;
using testing_support::EngineTest;

// Feeds the JSON, UTF-8, input field and clock code with broken or extreme values and checks that
// each gives a defined result: refused, replaced or held at a limit. Much of it is tables of cases
// run through a single call, so a new case is one more row. The tests that need nodes or the
// captured log use the EngineTest fixture; the others call the functions directly.
TEST(JsonReading, NestingPastTheLimitIsRefusedNotRecursedInto) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) +
               std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_TRUE(TryParseJson(nested(kMaxJsonDepth, '[', ']')));
    std::string error;
    EXPECT_FALSE(TryParseJson(nested(kMaxJsonDepth + 1, '[', ']'), &error));
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
    // Far past the limit, and unterminated, as a damaged file would be.
    EXPECT_FALSE(TryParseJson(std::string(200000, '[')));
    // Every piece opens an object as the value of the one before, so this is 100,000 levels deep
    // with no close. ParseJson reports the refusal by throwing, where TryParseJson returns false.
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_THROW(ParseJson(objects), Json::exception);
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(TryParseJson("[\"" + std::string(1000, '[') + "\"]"));
}

TEST(JsonWriting, InvalidUtf8IsReplacedNeverThrown) {
    // F0 9F begins a four-byte sequence that the b cuts short; the two bytes together become one
    // U+FFFD, which is EF BF BD. The b is a separate literal because a hex escape takes in every
    // hex digit that follows it, and b is one.
    Json j = {{"name", std::string("a\xF0\x9F") + "b"}};
    std::string text;
    EXPECT_NO_THROW(text = PrettyJson(j));
    EXPECT_EQ(ParseJson(text)["name"],
              "a\xEF\xBF\xBD"
              "b");
}

// The number of replacements depends on how far the bytes could still have become a valid
// character. F0 9F 9A is a good start that lacks its last byte and gives one mark. ED A0 80
// already fails at its second byte, so its three bytes give three marks.
TEST(Utf8Text, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"valid text is kept", "Ros\xC3\xA1 \xF0\x9F\x9A\x9A", "Ros\xC3\xA1 \xF0\x9F\x9A\x9A"},
        {"cut-off emoji", "a\xF0\x9F\x9A", "a\xEF\xBF\xBD"},
        {"cut-off emoji before text",
         "\xF0\x9F\x9A"
         "b",
         "\xEF\xBF\xBD"
         "b"},
        {"stray continuation byte", "\x80x", "\xEF\xBF\xBDx"},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.in), c.out) << c.name;
}

TEST(Utf8Text, DecodesCodePointsAndReplacesWhatIsBrokenWithoutReadingPastTheEnd) {
    const struct {
        const char* what;
        std::string bytes;
        std::u32string codes;
    } cases[] = {
        {"ascii", "Az", U"Az"},
        {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x9a",
         U"\u00e9\u20ac\U0001f69a"},
        {"cut off at the end: one replacement", "A\xf0\x9f\x9a", U"A\ufffd"},
        {"a lone continuation byte",
         "\x80"
         "A",
         U"\ufffdA"},
        {"a lead byte with no continuation",
         "\xc3"
         "A",
         U"\ufffdA"},
        {"never a lead byte", "\xff\xfe", U"\ufffd\ufffd"},
        {"overlong", "\xc0\xaf", U"\ufffd\ufffd"},
        {"a surrogate", "\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"past the last code point", "\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& c : cases) {
        // On the heap at its exact length, so reading one byte too far is caught.
        auto bytes = std::make_unique<char[]>(c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.get());
        std::string_view text(bytes.get(), c.bytes.size());
        std::u32string decoded;
        // NextCodePoint moves at forward itself, which is why the loop has no step of its own. It
        // has to pass at least one byte even when that byte is broken, or the loop would never
        // end.
        for (std::size_t at = 0; at < text.size();) decoded += NextCodePoint(text, at);
        EXPECT_EQ(decoded, c.codes) << c.what;
    }
}

TEST_F(EngineTest, InputFieldLimitCountsCharactersAndNeverSplitsOne) {
    Node* o = Node::Create("Field");
    auto* field = o->Add<InputField>();
    field->characterLimit = 4;
    const std::string truck = "\xF0\x9F\x9A\x9A";
    // Five trucks are 20 bytes. The limit of 4 keeps four whole ones, 16 bytes; counted in bytes
    // it would keep a single truck.
    field->Type(truck + truck + truck + truck + truck);
    EXPECT_EQ(field->text, truck + truck + truck + truck);
    // Type puts the new text in place of the old, so the trucks are gone. The half emoji counts as
    // one character, its replacement, which makes three in all and stays under the limit.
    field->Type("ab\xF0\x9F");  // half an emoji typed or pasted
    EXPECT_EQ(field->text, "ab\xEF\xBF\xBD");
    EXPECT_EQ(CharacterCount(field->text), 3u);
}

TEST_F(EngineTest, WallClockStopsAtTheEndsOfItsRange) {
    // In nanoseconds this is about 8.6e22, while a signed 64-bit count ends near 9.2e18, so a
    // plain conversion would overflow instead of stopping at the end.
    WallClock::Advance(hours{24} * 999999999);
    EXPECT_EQ(WallClock::Now(), WallClock::Latest());
    EXPECT_TRUE(log.Contains("end of its range"));
    WallClock::Advance(-hours{24} * 999999999);
    EXPECT_EQ(WallClock::Now(), WallClock::Earliest());
    WallClock::Reset();
    WallClock::Advance(hours{24} * 999999999);  // on the system clock, through the offset
    EXPECT_EQ(WallClock::Now(), WallClock::Latest());
}

TEST(WallClockReading, ASystemClockPastTheRangeIsHeldAtItsEndsNeverWrapped) {
    constexpr std::int64_t kDay = 86400;
    // About 1.04e10 seconds, which fits easily until it is multiplied by 1e9 for nanoseconds: the
    // limit has to be applied before that step.
    const std::int64_t y2300 =
        duration_cast<seconds>(sys_days{year{2300} / January / 1}.time_since_epoch()).count();
    const struct {
        const char* what;
        std::int64_t seconds;
        WallClock::TimePoint expected;
    } cases[] = {
        {"2300, past what nanoseconds in 64 bits hold", y2300, WallClock::Latest()},
        {"the largest reading", INT64_MAX, WallClock::Latest()},
        {"before 1970", -kDay, WallClock::Earliest()},
        {"the smallest reading", INT64_MIN, WallClock::Earliest()},
        {"inside the range", 20000 * kDay + 5,
         WallClock::TimePoint{sys_days{days{20000}} + seconds{5} + milliseconds{250}}},
    };
    // The second argument is the part of the reading below a second: 250,000,000 ns is the 250 ms
    // expected in the case inside the range. It goes with INT64_MAX too, where adding it must not
    // wrap.
    for (const auto& c : cases)
        EXPECT_EQ(WallClock::FromSystemReading(c.seconds, 250'000'000), c.expected) << c.what;
}

// C2 85 is one control character, U+0085, in two bytes, and both must go. The bytes 9f and 9a
// inside the truck have values in that same control range yet must stay, so the filter has to work
// on decoded characters, not on bytes.
TEST(Utf8Text, PrintableTextLosesEveryControlCharacterAndKeepsTheRest) {
    const struct {
        const char* what;
        std::string in, out;
    } cases[] = {
        {"a NUL inside", std::string("Ki\0m", 4), "Kim"},
        {"line breaks and tabs", "A\r\nB\tC", "ABC"},
        {"DEL and a C1 control", "a\x7f\xc2\x85z", "az"},
        {"letters and emoji are kept", "\xd0\x96\xc3\xa9 \xf0\x9f\x9a\x9a",
         "\xd0\x96\xc3\xa9 \xf0\x9f\x9a\x9a"},
        {"a broken piece is still replaced", "a\xff", "a\xef\xbf\xbd"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintableUtf8(c.in), c.out) << c.what;
}

TEST_F(EngineTest, AFieldKeepsNoControlCharacterTypedOrPasted) {
    auto* field = Node::Create("Field")->Add<InputField>();
    // The length of 8 is given because a string built from the bare literal would end at the NUL,
    // and the line break and Bel would never reach the field.
    field->Type(std::string("Ana\0\nBel", 8));
    EXPECT_EQ(field->text, "AnaBel");
}
