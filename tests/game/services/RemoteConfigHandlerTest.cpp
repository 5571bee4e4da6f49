/*
 * Runs the remote-config handler through its start-up (dependency check, defaults, fetch, refresh
 * of the records) and checks values, events, log lines and call counts. Tests set up the server
 * values, the facade and the handler first, then step simulated time so that the asynchronous work
 * can finish. A start-up fetch that succeeds raises RemoteConfigUpdated and one that fails raises
 * RemoteConfigureFailed; both events are static and shared by all handlers. The initialized flag
 * is set after the first fetch, whatever its outcome, and keeps later starts from fetching again.
 */
#include "tests/game/services/GameServicesTest.h"

namespace {

using app_services::DependencyCheck;
using app_services::RemoteConfig;
using testing_support::GameServicesTest;
using Type = trundlo::FirebaseRemoteConfigHandler::Type;
using namespace std::chrono_literals;

class RemoteConfigHandlerTest : public GameServicesTest {
  protected:
    // Counts the raisings of both events.
    void CountEvents() {
        // The lambdas hold this fixture's address while the events are static, so the
        // subscriptions must be dropped before the fixture is destroyed. The base TearDown does
        // that through ResetStatics.
        Handler::RemoteConfigUpdated.Subscribe([this] { ++updated; });
        Handler::RemoteConfigureFailed.Subscribe([this] { ++failed; });
    }
    int updated = 0;
    int failed = 0;
};

TEST_F(RemoteConfigHandlerTest, StartUpAppliesDefaultsFetchesAndRefreshesTheRecords) {
    CountEvents();
    // The facade has to exist before the handler, because the handler's Awake line is written on
    // creation and debug lines need a facade with the switch on.
    MakeFacade(/*debugMode=*/true);
    // left_banner is left out of the server values on purpose, so its result can come only from
    // the handler's dict.
    WriteServer({{"open_App", "false"}, {"ads_timer", "12.5"}, {"motd", "hello"}});
    Handler* handler = MakeRemoteHandler(
        {Record("open_App", Type::Bool, "True"), Record("ads_timer", Type::Number, "30"),
         Record("motd", Type::String), Record("left_banner", Type::Bool, "True")});
    // Still in time: creating the handler runs only its Awake, and the start that applies these
    // defaults waits for the first step.
    handler->dict = {{"left_banner", true}};
    EXPECT_EQ(Handler::Instance.get(), handler);
    EXPECT_TRUE(log.Contains("FirebaseRemoteConfigHandler Awake called"));

    StepSeconds(2);
    EXPECT_TRUE(handler->initialized);
    EXPECT_EQ(log.Count("Resolved all Firebase dependencies RemoteConfig: Available"), 1);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(failed, 0);
    // The server's lower-case "false" replaces the configured "True" and is rendered with a
    // capital, so readers of a Bool record must compare with "True" or "False".
    EXPECT_EQ(handler->GetRemoteDataValueByString("open_App"), "False");
    EXPECT_EQ(handler->GetRemoteDataValueByString("ads_timer"), "12.5");
    EXPECT_EQ(handler->GetRemoteDataValueByString("motd"), "hello");
    EXPECT_EQ(handler->GetRemoteDataValueByString("left_banner"),
              "True");  // from the in-app default
    // Refreshed by its own subscription and by the direct call.
    EXPECT_EQ(log.Count("LoadManual_RemoteData Called"), 2);
    EXPECT_TRUE(log.Contains("Fetched value for key open_App: False"));
    EXPECT_TRUE(
        log.Contains("Remote data loaded and ready (last fetch time 2026-01-01 12:00:00)."));
    // The records are refreshed twice, but both refreshes read the result of a single fetch.
    EXPECT_EQ(RemoteConfig::fetchCount(), 1);
}

TEST_F(RemoteConfigHandlerTest, RecordsAreRenderedAsTextByTheirType) {
    struct Case {
        Type type;
        const char* server;  // nullptr: the server has no value
        const char* expected;
    };
    // A Bool ignores letter case, and a missing value counts as False. A Number is passed on as
    // text even when it does not parse, as with "abc", and becomes "0" when missing. The type cast
    // from 7 matches no known type and gives empty text.
    const std::vector<Case> cases = {
        {Type::Bool, "true", "True"}, {Type::Bool, "TRUE", "True"},
        {Type::Bool, "no", "False"},  {Type::Bool, nullptr, "False"},
        {Type::Number, "30", "30"},   {Type::Number, "2.5", "2.5"},
        {Type::Number, "abc", "abc"}, {Type::Number, "inf", "inf"},
        {Type::Number, nullptr, "0"}, {Type::String, "Hi there", "Hi there"},
        {Type::String, nullptr, ""},  {static_cast<Type>(7), "x", ""},
    };
    std::vector<Handler::remoteData> records;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string key = "key_" + std::to_string(i);
        if (cases[i].server) WriteServer({{key, cases[i].server}});
        // No row expects "configured", so a record that was never refreshed cannot pass by
        // accident.
        records.push_back(Record(key, cases[i].type, "configured"));
    }
    Handler* handler = MakeRemoteHandler(records);
    StepSeconds(2);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(handler->RemoteData[i].value, cases[i].expected) << "case " << i;
    // Two refreshes, one unknown type each; a number that is none is left to its reader.
    EXPECT_EQ(log.Count("Unknown value type."), 2);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

TEST_F(RemoteConfigHandlerTest, AFailedFetchRaisesTheFailureAndKeepsTheConfiguredValues) {
    struct Case {
        bool throttle;
        const char* line;
    };
    for (Case c : {Case{false, "Fetch failed for unknown reason"},
                   Case{true, "Fetch throttled until 2026-01-01 13:00:00"}}) {
        // Both cases run inside one test, so the state the fixture normally renews is renewed by
        // hand. ResetStatics must come before CountEvents: otherwise the second pass would hold
        // two subscriptions and count one failure as 2.
        engine::World::Reset();
        app_services::ResetAll();
        ResetStatics();
        log.Clear();
        updated = failed = 0;
        CountEvents();
        MakeFacade(/*debugMode=*/true);
        if (c.throttle) {
            // The test clock starts at 12:00, so one hour later gives the 13:00:00 named in the
            // expected line.
            RemoteConfig::SetThrottledUntil(testing_support::TestEpoch() + 1h);
        } else {
            RemoteConfig::SetForcedFailure(true);
        }
        Handler* handler = MakeRemoteHandler({Record("open_App", Type::Bool, "True")});
        StepSeconds(2);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(updated, 0);
        EXPECT_TRUE(handler->initialized);  // whatever the first fetch's outcome
        // The server has no open_App here, and a refresh would turn a missing Bool into "False".
        // Finding "True" therefore proves that the record was not refreshed.
        EXPECT_EQ(handler->RemoteData[0].value, "True");
        EXPECT_TRUE(log.Contains("Fetch encountered an error."));
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}

TEST_F(RemoteConfigHandlerTest, UnavailableServicesStopTheStartUpBeforeAnyFetch) {
    // Set before the handler's first frame, since the check runs during its start. A bad result
    // ends the run there, leaving the handler uninitialized and the fetch count at 0.
    DependencyCheck::SetResult(app_services::DependencyStatus::UnavailableOther);
    Handler* handler = MakeRemoteHandler({Record("open_App", Type::Bool, "True")});
    StepSeconds(2);
    EXPECT_EQ(
        log.Count("Could not resolve all Firebase dependencies RemoteConfig: UnavailableOther"), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Info), 1);  // no facade: no debug lines either
    EXPECT_FALSE(handler->initialized);
    EXPECT_EQ(RemoteConfig::fetchCount(), 0);
    EXPECT_EQ(handler->RemoteData[0].value, "True");
}

TEST_F(RemoteConfigHandlerTest, WithRemoteAdUnitIdsItWaitsForTheManagersDefaults) {
    MakeFacade(/*debugMode=*/false, /*useRemoteIds=*/true);
    Handler* handler = MakeRemoteHandler({});
    StepSeconds(2);
    // With remote ad unit ids on and DictUpdated still false, the start gives up before it even
    // asks for the dependency check.
    EXPECT_EQ(DependencyCheck::checkCount(), 0);
    EXPECT_FALSE(handler->initialized);

    // What the AdMob manager does once it has filled the defaults.
    handler->dict["Admob_Banner_0_ANDROID"] = "unit-0";
    trundlo::AdmobManager::DictUpdated = true;
    handler->CheckInitilization();
    StepSeconds(2);
    EXPECT_TRUE(handler->initialized);
    EXPECT_EQ(RemoteConfig::GetValue("Admob_Banner_0_ANDROID").StringValue(), "unit-0");
}

TEST_F(RemoteConfigHandlerTest, OverlappingStartsFetchTwiceAndALaterStartDoesNothing) {
    Handler* handler = MakeRemoteHandler({});
    // At this point initialized is still false, and it stays false until a first fetch completes.
    // The handler's own start is therefore not held back, and both runs check and fetch.
    handler->CheckInitilization();  // before its own start on the first frame
    StepSeconds(2);
    EXPECT_EQ(RemoteConfig::fetchCount(), 2);
    EXPECT_EQ(log.Count("Resolved all Firebase dependencies RemoteConfig"), 2);

    // A call after completion still performs the dependency check, which brings that count to 3,
    // but it stops there: no third fetch and no third log line.
    handler->CheckInitilization();
    StepSeconds(2);
    EXPECT_EQ(DependencyCheck::checkCount(), 3);
    EXPECT_EQ(RemoteConfig::fetchCount(), 2);
    EXPECT_EQ(log.Count("Resolved all Firebase dependencies RemoteConfig"), 2);
}

TEST_F(RemoteConfigHandlerTest, AStartWhileTheHandlerIsInactiveRaisesTheEventButRefreshesNothing) {
    CountEvents();
    WriteServer({{"open_App", "false"}});
    Handler* handler =
        MakeRemoteHandler({Record("open_App", Type::Bool, "True")}, /*active=*/false);
    // The direct call works on an inactive object and its fetch raises the event. The handler has
    // not become the instance, though, and its record keeps "True" although the server says false.
    handler->CheckInitilization();
    StepSeconds(2);
    EXPECT_FALSE(Handler::Instance);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(handler->RemoteData[0].value, "True");

    // Activated later, it becomes the instance but the completed run is not repeated.
    handler->node()->Activate(true);
    // Activation lets the handler's start run, but initialized is already set, so nothing is
    // fetched and the record keeps its configured value.
    StepSeconds(2);
    EXPECT_EQ(Handler::Instance.get(), handler);
    EXPECT_EQ(handler->RemoteData[0].value, "True");
    EXPECT_EQ(RemoteConfig::fetchCount(), 1);
}

TEST_F(RemoteConfigHandlerTest, ASecondHandlerStaysInert) {
    Handler* first = MakeRemoteHandler({});
    // Lets the first handler start before the second one exists. The single dependency check
    // counted below is then its own, and the second adds none.
    Step();
    Handler* second = MakeRemoteHandler({});
    StepSeconds(2);
    EXPECT_EQ(Handler::Instance.get(), first);
    EXPECT_FALSE(second->initialized);
    EXPECT_EQ(DependencyCheck::checkCount(), 1);
    // CountEvents is not used here, so the one listener is the first handler's own subscription.
    // Disabling that handler must remove it.
    EXPECT_EQ(Handler::RemoteConfigUpdated.listenerCount(), 1u);

    first->SetEnabled(false);
    EXPECT_EQ(Handler::RemoteConfigUpdated.listenerCount(), 0u);
}

TEST_F(RemoteConfigHandlerTest, AddOrUpdateKeyRegistersUnknownKeysAndReturnsKnownValues) {
    MakeFacade(/*debugMode=*/true);
    WriteServer({{"Admob_AppOpen_ANDROID", "server-id"}});
    Handler* handler = MakeRemoteHandler({});
    StepSeconds(2);
    // This holds the number of fetches so far, including the one from the start-up. The event
    // counters are attached after that start-up too, so its update is not counted.
    int updatesBefore = RemoteConfig::fetchCount();
    CountEvents();

    // Known to the service (from the server).
    EXPECT_EQ(handler->AddOrUpdateKey("Admob_AppOpen_ANDROID", "mine", "default-id"), "server-id");
    EXPECT_TRUE(log.Contains("Already have this key: Admob_AppOpen_ANDROID"));

    // Unknown: the caller's value now, the registered default once the service knows the key.
    EXPECT_EQ(handler->AddOrUpdateKey("Admob_Banner_0_ANDROID", "mine", "default-id"), "mine");
    // The first call returns the caller's 5 and registers 7 as the default. After the wait the key
    // is known, so the next call returns 7 and ignores both its own 5 and the new default 9.
    EXPECT_EQ(handler->AddOrUpdateKey_Number("reward", 5, 7), 5);
    EXPECT_EQ(handler->AddOrUpdateKey_Bool("flag", false, true), false);
    StepSeconds(2);
    EXPECT_EQ(handler->AddOrUpdateKey("Admob_Banner_0_ANDROID", "mine", "other"), "default-id");
    EXPECT_EQ(handler->AddOrUpdateKey_Number("reward", 5, 9), 7);
    EXPECT_EQ(handler->AddOrUpdateKey_Bool("flag", false, false), true);
    EXPECT_EQ(log.Count("Key added to Remote Config: "), 3);
    // Each of the three unknown keys costs one fetch of its own, while calls for known keys cost
    // none. These fetches raise neither event.
    EXPECT_EQ(RemoteConfig::fetchCount(), updatesBefore + 3);
    EXPECT_EQ(updated + failed, 0);
}

TEST_F(RemoteConfigHandlerTest, RecordReadsByKeyAndPosition) {
    // No frame is stepped, so the reads work on the configured records alone. With the key "a"
    // present twice the first record wins, keys are case-sensitive, and positions outside 0 to 2
    // give nullopt instead of failing.
    Handler* handler =
        MakeRemoteHandler({Record("a", Type::String, "1"), Record("a", Type::String, "2"),
                           Record("b", Type::String, "3")});
    EXPECT_EQ(handler->GetRemoteDataValueByString("a"), "1");
    EXPECT_EQ(handler->GetRemoteDataValueByString("A"), std::nullopt);
    EXPECT_EQ(handler->GetRemoteDataValueByIndex(2), "3");
    EXPECT_EQ(handler->GetRemoteDataValueByIndex(-1), std::nullopt);
    EXPECT_EQ(handler->GetRemoteDataValueByIndex(3), std::nullopt);
}

}  // namespace
