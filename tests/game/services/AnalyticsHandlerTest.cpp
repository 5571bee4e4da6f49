/*
 * Checks which events the analytics handler passes on to the service and in what form. The fixture
 * creates one handler and runs a frame but does not initialise it, since events sent before
 * InitializeFirebase_Analytics must vanish. Tests that expect events make that call first, then
 * compare the service's record, flattened to text by Recorded, or look at the warnings in the log.
 */
#include "game/services/FirebaseAnalyticsHandler.h"
#include "tests/game/services/GameServicesTest.h"

namespace {

using app_services::Analytics;
using testing_support::GameServicesTest;
using trundlo::FirebaseAnalyticsHandler;

class AnalyticsHandlerTest : public GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        handler = engine::Node::Create("FirebaseAnalytics")->Add<FirebaseAnalyticsHandler>();
        Step();
    }
    // name(param=value,...) of every recorded event, for compact comparisons.
    static std::vector<std::string> Recorded() {
        std::vector<std::string> out;
        for (const auto& e : Analytics::events()) {
            std::string line = e.name + "(";
            for (const auto& p : e.parameters)
                line += p.name + "=" + std::get<std::string>(p.value) + ",";
            out.push_back(line + ")");
        }
        return out;
    }
    FirebaseAnalyticsHandler* handler = nullptr;
};

TEST_F(AnalyticsHandlerTest, EventsBeforeInitialisationAreDroppedSilently) {
    handler->LogFirebaseEvent("ClickPlayBtn");
    handler->LogFirebaseEvent("e", "p", "v");
    handler->LogFirebaseEvent("e", FirebaseAnalyticsHandler::ParameterMap{{"p", "v"}});
    handler->LogFirebaseEvent_Group("e", 1, {"p"}, {"v"});
    EXPECT_TRUE(Analytics::events().empty());
    EXPECT_TRUE(log.lines.empty());

    handler->InitializeFirebase_Analytics();
    handler->LogFirebaseEvent("ClickPlayBtn");
    // Only the event sent after initialisation is there, so the earlier ones were dropped rather
    // than queued for later.
    EXPECT_EQ(Recorded(), std::vector<std::string>{"ClickPlayBtn()"});
}

TEST_F(AnalyticsHandlerTest, EveryFormSendsItsParametersInOrder) {
    handler->InitializeFirebase_Analytics();
    handler->LogFirebaseEvent("one", "level", "3");
    // The keys are out of alphabetical order on purpose: a sorted map would send alpha before
    // zeta.
    handler->LogFirebaseEvent(
        "map", FirebaseAnalyticsHandler::ParameterMap{{"zeta", "1"}, {"alpha", "2"}});
    // The count decides how much is sent. With 2, the third pair c=3 is left out, and with 0 the
    // event still goes out without parameters.
    handler->LogFirebaseEvent_Group("group", 2, {"a", "b", "c"}, {"1", "2", "3"});
    handler->LogFirebaseEvent_Group("empty", 0, {}, {});
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"one(level=3,)", "map(zeta=1,alpha=2,)",
                                                    "group(a=1,b=2,)", "empty()"}));
}

TEST_F(AnalyticsHandlerTest, AGroupAskingForMoreParametersThanItHoldsIsNotSent) {
    handler->InitializeFirebase_Analytics();
    // The count must fit both lists. Here the names are one short, next the values are, and then
    // the count is negative; each call gives one warning and no event.
    handler->LogFirebaseEvent_Group("short_names", 2, {"a"}, {"1", "2"});
    handler->LogFirebaseEvent_Group("short_values", 2, {"a", "b"}, {"1"});
    handler->LogFirebaseEvent_Group("negative", -1, {}, {});
    EXPECT_TRUE(Analytics::events().empty());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("short_names"));
}

TEST_F(AnalyticsHandlerTest, ASecondHandlerRemovesOnlyItself) {
    engine::Node* other = engine::Node::Create("Other");
    other->Add<FirebaseAnalyticsHandler>();
    Step();
    EXPECT_EQ(FirebaseAnalyticsHandler::Instance.get(), handler);
    EXPECT_EQ(other->Get<FirebaseAnalyticsHandler>(), nullptr);
    // Only the component goes. Its object stays, as it may carry other components.
    EXPECT_TRUE(engine::Ref<engine::Node>(other));
}

TEST_F(AnalyticsHandlerTest, ItsDebugLinesFollowTheFacadesSwitch) {
    handler->InitializeFirebase_Analytics();
    EXPECT_FALSE(log.Contains("Enabling data collection."));

    // Without a facade the first initialisation logged no debug lines. The same handler is
    // initialised again here, so the facade's switch is all that differs.
    MakeFacade(/*debugMode=*/true);
    handler->InitializeFirebase_Analytics();
    EXPECT_TRUE(log.Contains("Enabling data collection."));
    EXPECT_TRUE(log.Contains("Set user properties."));
}

}  // namespace
