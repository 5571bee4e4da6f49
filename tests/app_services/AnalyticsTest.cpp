/*
 * Checks how analytics events are gated, recorded and checked for naming. A logged event goes both
 * to the in-memory list and to analytics.jsonl, one JSON object per line, but only while
 * collection is switched on, so each test that logs for the record enables it first. The tests
 * compare the two records and use the captured log to count warnings.
 */
#include "platform/engine/Json.h"
#include "tests/app_services/ServicesTest.h"

namespace {

using app_services::Analytics;
using app_services::Parameter;
using testing_support::ReadDataFile;
using testing_support::ServicesTest;

using AnalyticsTest = ServicesTest;

std::vector<engine::Json> FileLines() {
    std::vector<engine::Json> lines;
    std::string text = ReadDataFile("analytics.jsonl");
    std::size_t start = 0;
    while (start < text.size()) {
        // Stepping one past the newline ends the loop exactly at the end of the text: "{}\n{}\n"
        // moves start through 0, 3 and 6, giving two lines.
        std::size_t end = text.find('\n', start);
        lines.push_back(engine::Json::parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

TEST_F(AnalyticsTest, EventsAreDroppedUntilCollectionIsOnThenWrittenInOrder) {
    Analytics::LogEvent("early");
    EXPECT_FALSE(engine::DataFolder::Exists(engine::DataFolder::PathOf("analytics.jsonl")));

    Analytics::SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(engine::DataFolder::Exists(engine::DataFolder::PathOf("analytics.jsonl")));
    Analytics::LogEvent("ClickPlayBtn");
    Analytics::LogEvent("ad_impression",
                        {{"ad_platform", "AdMob"}, {"value", 1.5}, {"currency", "USD"}});

    // Two and not three: the early event was dropped, not held back until collection began.
    ASSERT_EQ(Analytics::events().size(), 2u);
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "ClickPlayBtn");
    EXPECT_EQ(lines[0]["time"], "2026-01-01T12:00:00Z");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    // The text is compared whole because the parameters must keep the order they were passed in,
    // which is not alphabetical.
    EXPECT_EQ(lines[1]["parameters"].dump(),
              R"({"ad_platform":"AdMob","value":1.5,"currency":"USD"})");

    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("late");
    EXPECT_EQ(FileLines().size(), 2u);
}

TEST_F(AnalyticsTest, AnEventBreakingTheNamingLimitsIsKeptWithOneWarning) {
    Analytics::SetAnalyticsCollectionEnabled(true);
    struct Case {
        std::string name;
        std::vector<Parameter> parameters;
        bool breaks;
    };
    // The pairs sit on either side of a limit: a name may have 40 characters but not 41, a text
    // value 100 but not 101.
    const std::vector<Case> cases = {
        {"ClickPlayBtn", {{"level_2", "a"}}, false},
        {std::string(40, 'a'), {}, false},
        {std::string(41, 'a'), {}, true},
        {"2fast", {}, true},
        {"_private", {}, true},
        {"has space", {}, true},
        {"", {}, true},
        {"ok", {{"bad-name", "x"}}, true},
        {"ok", {{"text", std::string(100, 'x')}}, false},
        {"ok", {{"text", std::string(101, 'x')}}, true},
        {"ok", {{"number", 1e300}}, false},
        {"Bad Name", {{"bad name", std::string(101, 'x')}}, true},  // three faults, one warning
    };
    for (const Case& c : cases) {
        // Clearing per case makes the warning count belong to this event alone.
        log.Clear();
        Analytics::LogEvent(c.name, c.parameters);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), c.breaks ? 1 : 0)
            << '"' << c.name << '"';
        EXPECT_EQ(Analytics::events().back().name, c.name);
    }
    // One line per case shows that names breaking the limits are still written.
    EXPECT_EQ(FileLines().size(), cases.size());
}

TEST_F(AnalyticsTest, KeepsTheUserPropertyAndSessionTimeout) {
    // Set through the constant but read back by its literal key, so a change to the constant's
    // text fails here.
    Analytics::SetUserProperty(Analytics::kUserPropertySignUpMethod, "Google");
    Analytics::SetSessionTimeoutDuration(std::chrono::minutes(30));
    EXPECT_EQ(Analytics::userProperty("sign_up_method"), "Google");
    EXPECT_EQ(Analytics::sessionTimeout(), std::chrono::minutes(30));
}

}  // namespace
