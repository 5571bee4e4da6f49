/*
 * Drives the remote configuration and dependency check services through their static calls, with
 * files in the data directory playing the server and the check's settings. A typical test writes
 * remote_config.json, starts a fetch, steps time until the task ends, activates what came and
 * reads the values back. A started task is still pending, so results are read after StepSeconds.
 * The services keep static state across calls, which the fixture resets around each test. The log
 * is checked along with the values, since a bad file must also be reported.
 */
#include "platform/engine/Json.h"
#include "tests/app_services/ServicesTest.h"

namespace {

using app_services::ConfigValue;
using app_services::FetchFailureReason;
using app_services::LastFetchStatus;
using app_services::RemoteConfig;
using app_services::ValueSource;
using testing_support::ReadDataFile;
using testing_support::ServicesTest;
using testing_support::WriteDataFile;
using namespace std::chrono_literals;

// Shared by the dependency check tests too, which use the fixture's reset and stepping but neither
// helper.
class RemoteConfigTest : public ServicesTest {
  protected:
    // Fetches with no cache, lets it end, and activates; returns whether the fetch succeeded.
    bool FetchAndActivate() {
        // A zero cache expiry makes the fetch go to the server even straight after another; with
        // 1h a recent result would answer it.
        auto fetch = RemoteConfig::FetchAsync(0s);
        StepSeconds(1);
        // A failed fetch, or one still pending after the second, returns before activation, so the
        // values already active stay as they were.
        if (!fetch.IsCompletedSuccessfully()) return false;
        (void)RemoteConfig::ActivateAsync();
        StepSeconds(1);
        return true;
    }
    // Takes the members of the "parameters" object without its braces: "d": 5 becomes
    // {"parameters": {"d": 5}}.
    static std::string Server(const std::string& parameters) {
        return R"({"parameters": {)" + parameters + "}}";
    }
};

TEST_F(RemoteConfigTest, ServerValuesWinOverDefaultsOnlyOnceActivated) {
    (void)RemoteConfig::SetDefaultsAsync({{"open_App", true}, {"ads_timer", 30}, {"name", "x"}});
    StepSeconds(1);
    WriteDataFile("remote_config.json",
                  Server(R"("ads_timer": {"defaultValue": {"value": "12.5"}})"));

    auto fetch = RemoteConfig::FetchAsync(0s);
    // Read before any step, while the task cannot have ended yet.
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Pending);
    StepSeconds(1);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(RemoteConfig::GetValue("ads_timer").DoubleValue(), 30);  // fetched, not yet active

    auto activate = RemoteConfig::ActivateAsync();
    StepSeconds(1);
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(RemoteConfig::GetValue("ads_timer").StringValue(), "12.5");
    EXPECT_EQ(RemoteConfig::GetValue("ads_timer").source(), ValueSource::Remote);
    // The default was given as a bool but is held as text, so it reads back as "true".
    EXPECT_EQ(RemoteConfig::GetValue("open_App").StringValue(), "true");
    EXPECT_EQ(RemoteConfig::GetValue("open_App").source(), ValueSource::Default);
    EXPECT_EQ(RemoteConfig::GetValue("unknown").source(), ValueSource::Static);
    // Keys joins the active server values and the defaults: ads_timer is in both and is listed
    // once, in sorted order.
    EXPECT_EQ(RemoteConfig::Keys(), (std::vector<std::string>{"ads_timer", "name", "open_App"}));
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
    // Still the epoch although StepSeconds has run: the recorded time follows the wall clock,
    // which tests move with WallClock::Advance.
    EXPECT_EQ(RemoteConfig::Info().fetchTime, testing_support::TestEpoch());

    // Nothing new fetched: activating again changes nothing.
    auto again = RemoteConfig::ActivateAsync();
    StepSeconds(1);
    EXPECT_FALSE(again.Result());
}

// Both calls are made before a step, so they must also take effect in order: the later "3"
// replaces b, and a is untouched.
TEST_F(RemoteConfigTest, DefaultsSetAgainAreAddedToTheEarlierOnes) {
    (void)RemoteConfig::SetDefaultsAsync({{"a", "1"}, {"b", "2"}});
    (void)RemoteConfig::SetDefaultsAsync({{"b", "3"}});
    StepSeconds(1);
    EXPECT_EQ(RemoteConfig::GetValue("a").StringValue(), "1");
    EXPECT_EQ(RemoteConfig::GetValue("b").StringValue(), "3");
}

TEST_F(RemoteConfigTest, TypedReads) {
    struct Case {
        std::string text;
        double number;
        bool flag;
    };
    // Numbers allow spaces around them, and text that is no finite number reads as 0. Flags are
    // stricter: " 7 " is 7 but " true" is false, and a number other than 1, such as 30, is not
    // true.
    const std::vector<Case> cases = {
        {"30", 30, false},   {"2.5", 2.5, false}, {" 7 ", 7, false}, {"abc", 0, false},
        {"inf", 0, false},   {"", 0, false},      {"true", 0, true}, {"TRUE", 0, true},
        {"True", 0, true},   {"1", 1, true},      {"yes", 0, true},  {"on", 0, true},
        {"false", 0, false}, {"0", 0, false},     {"no", 0, false},  {" true", 0, false},
    };
    for (const Case& c : cases) {
        ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.DoubleValue(), c.number) << '"' << c.text << '"';
        EXPECT_EQ(v.BooleanValue(), c.flag) << '"' << c.text << '"';
    }
    EXPECT_EQ(app_services::ConfigDefault(true).Text(), "true");
    // The shortest form is expected, not "30.000000", because this text is what StringValue hands
    // back.
    EXPECT_EQ(app_services::ConfigDefault(30).Text(), "30");
    EXPECT_EQ(app_services::ConfigDefault(2.5).Text(), "2.5");
}

TEST_F(RemoteConfigTest, AMissingServerFileIsAServerWithNoValues) {
    EXPECT_TRUE(FetchAndActivate());
    EXPECT_TRUE(RemoteConfig::Keys().empty());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(RemoteConfigTest, AnUnreadableServerFileFailsTheFetchWithOneErrorLine) {
    // The file and what the error line says about it.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {R"({"parameters": {"open_App": )", "parse error"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"parameters": "open_App"})", "\"parameters\" is not a JSON object"},
    };
    for (const auto& [text, says] : broken) {
        // Each round starts from a reset service and an empty log, so the single error line
        // counted below belongs to this text alone.
        RemoteConfig::Reset();
        log.Clear();
        WriteDataFile("remote_config.json", text);
        EXPECT_FALSE(FetchAndActivate()) << text;
        EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << text;
        EXPECT_EQ(log.Count("remote_config.json"), 1) << text;
        EXPECT_TRUE(log.Contains(says)) << text;
        // The same fault again is not repeated.
        EXPECT_FALSE(FetchAndActivate());
        // The log was not cleared between the two fetches, so a count of 1 means the second
        // failure added no line.
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << text;
    }
}

TEST_F(RemoteConfigTest, AParameterWithoutATextValueIsLeftOutWithAWarning) {
    // Four shapes: a holds text, b a bare false, c no value at all, and d is a number where an
    // object belongs. One bad parameter does not fail the whole fetch.
    WriteDataFile("remote_config.json", Server(R"("a": {"defaultValue": {"value": "yes"}},
                            "b": {"defaultValue": {"value": false}},
                            "c": {"defaultValue": {"useInAppDefault": true}},
                            "d": 5)"));
    ASSERT_TRUE(FetchAndActivate());
    EXPECT_EQ(RemoteConfig::Keys(), std::vector<std::string>{"a"});
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning),
              2);  // b and d; c asks for the in-app default
}

// Each cause is lifted before the next is set, so every failure has one cause and the last fetch
// shows that none lingers.
TEST_F(RemoteConfigTest, ForcedFailureThrottlingAndNoNetworkFailTheFetch) {
    WriteDataFile("remote_config.json", Server(R"("a": {"defaultValue": {"value": "1"}})"));

    RemoteConfig::SetForcedFailure(true);
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Error);
    RemoteConfig::SetForcedFailure(false);

    auto until = testing_support::TestEpoch() + 1h;
    RemoteConfig::SetThrottledUntil(until);
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(RemoteConfig::Info().throttledEndTime, until);
    // Moves the clock exactly to the end of the throttling, which already counts as over: the last
    // fetch succeeds.
    engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::seconds>(1h));

    engine::Device::PinNetwork(engine::NetworkLink::None);
    EXPECT_FALSE(FetchAndActivate());
    engine::Device::PinNetwork(engine::NetworkLink::MobileData);

    // None of the three refused fetches counts as having reached the server.
    EXPECT_EQ(RemoteConfig::fetchCount(), 0);
    EXPECT_TRUE(FetchAndActivate());
    EXPECT_EQ(RemoteConfig::GetValue("a").StringValue(), "1");
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpiryDoesNotReachTheServer) {
    ASSERT_TRUE(FetchAndActivate());
    auto cached = RemoteConfig::FetchAsync(1h);
    StepSeconds(1);
    EXPECT_TRUE(cached.IsCompletedSuccessfully());
    EXPECT_EQ(RemoteConfig::fetchCount(), 1);
    // The last fetch is now two hours old, past the one hour allowed, so the next call goes to the
    // server and the count becomes 2.
    engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::seconds>(2h));
    (void)RemoteConfig::FetchAsync(1h);
    StepSeconds(1);
    EXPECT_EQ(RemoteConfig::fetchCount(), 2);
}

TEST_F(RemoteConfigTest, SettingAServerValueKeepsTheRestOfTheFile) {
    WriteDataFile("remote_config.json",
                  Server(R"("a": {"defaultValue": {"value": "1"}, "description": "kept"})"));
    ASSERT_TRUE(RemoteConfig::SetServerValue("a", "2"));
    // b is not in the file yet, so this adds the parameter instead of changing one.
    ASSERT_TRUE(RemoteConfig::SetServerValue("b", "false"));
    auto file = engine::Json::parse(ReadDataFile("remote_config.json"));
    EXPECT_EQ(file["parameters"]["a"]["description"], "kept");
    EXPECT_EQ(file["parameters"]["a"]["defaultValue"]["value"], "2");
    EXPECT_EQ(file["parameters"]["b"]["defaultValue"]["value"], "false");

    WriteDataFile("remote_config.json", "{broken");
    std::string error;
    EXPECT_FALSE(RemoteConfig::SetServerValue("a", "3", &error));
    EXPECT_NE(error.find("remote_config.json"), std::string::npos);
    // A file that cannot be parsed is left as it is, not replaced by one holding just the new
    // value.
    EXPECT_EQ(ReadDataFile("remote_config.json"), "{broken");
}

TEST_F(RemoteConfigTest, TheDependencyCheckReportsTheSetResultAfterItsLatency) {
    app_services::DependencyCheck::SetResult(app_services::DependencyStatus::UnavailableMissing);
    auto check = app_services::DependencyCheck::CheckAndFixDependenciesAsync();
    // One step is too short for the check's latency, while the 0.3 seconds below are enough.
    Step();
    EXPECT_FALSE(check.IsCompleted());
    StepSeconds(0.3);
    EXPECT_EQ(check.Result(), app_services::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(app_services::ToString(check.Result()), "UnavailableMissing");
}

TEST_F(RemoteConfigTest, TheDependencyCheckReportsTheStatusOfTheOperatorsKnobFile) {
    using app_services::DependencyStatus;
    struct Case {
        const char* file;  // nullptr: no file
        DependencyStatus status;
        bool warns;
    };
    // The brackets balance, so the text is well formed and tests depth alone: 100000 levels must
    // end in a warning and the fallback status, not exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The case without a file must come first: nothing deletes the file between rounds, so later
    // it would find the previous one's text. An empty object is a valid way to say nothing and
    // gives Available silently, while a wrong type or an unknown name gives Available with a
    // warning.
    for (Case c : {Case{nullptr, DependencyStatus::Available, false},
                   Case{deep.c_str(), DependencyStatus::Available, true},
                   Case{R"({"dependencyStatus": "UnavailableMissing"})",
                        DependencyStatus::UnavailableMissing, false},
                   Case{R"({"dependencyStatus": "UnavailableOther"})",
                        DependencyStatus::UnavailableOther, false},
                   Case{R"({})", DependencyStatus::Available, false},
                   Case{R"({"dependencyStatus": 3})", DependencyStatus::Available, true},
                   Case{R"({"dependencyStatus": "missing"})", DependencyStatus::Available, true},
                   Case{"{broken", DependencyStatus::Available, true}}) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        log.Clear();
        if (c.file) WriteDataFile("app_services.json", c.file);
        // The service is not reset between rounds, so each check has to read the file afresh to
        // follow the new text.
        auto check = app_services::DependencyCheck::CheckAndFixDependenciesAsync();
        StepSeconds(0.3);
        EXPECT_EQ(check.Result(), c.status);
        EXPECT_EQ(log.Contains("app_services.json: "), c.warns);
    }
}

}  // namespace
