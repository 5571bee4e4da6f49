/*
 * Checks the start-up that asks whether the services are available and then turns on analytics and
 * crash reporting. The initializer gets its answer some time after its first frame, so the tests
 * step half a second before they look at the result. It works through the analytics handler, which
 * has to exist by then; one test leaves it out to see what remains. The last test concerns the
 * plugin manager, which shares only the habit of moving its object to the kept scene.
 */
#include "game/services/FireBaseInitializer.h"
#include "game/services/FirebaseAnalyticsHandler.h"
#include "game/services/PluginManager.h"
#include "tests/game/services/GameServicesTest.h"

namespace {

using app_services::Analytics;
using app_services::CrashReporting;
using app_services::DependencyCheck;
using app_services::DependencyStatus;
using testing_support::GameServicesTest;
using trundlo::FirebaseAnalyticsHandler;
using trundlo::FireBaseInitializer;

class FireBaseInitializerTest : public GameServicesTest {
  protected:
    FirebaseAnalyticsHandler* MakeAnalytics() {
        return engine::Node::Create("FirebaseAnalytics")->Add<FirebaseAnalyticsHandler>();
    }
    FireBaseInitializer* MakeInitializer() {
        return engine::Node::Create("FireBaseInitializer")->Add<FireBaseInitializer>();
    }
};

TEST_F(FireBaseInitializerTest, WhenTheServicesAreAvailableAnalyticsAndCrashReportingComeOn) {
    auto* analytics = MakeAnalytics();
    auto* initializer = MakeInitializer();
    // This is the status before any answer has come, so it cannot be told apart from a check that
    // really ended with UnavailableOther.
    EXPECT_EQ(initializer->_dependencyStatus, DependencyStatus::UnavailableOther);
    Step();
    // One frame starts the check but does not finish it, so code that runs this early must expect
    // an uninitialised handler.
    EXPECT_FALSE(analytics->isInitialized);

    StepSeconds(0.5);
    EXPECT_EQ(initializer->_dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(initializer->_firebaseInitialized);
    EXPECT_TRUE(analytics->isInitialized);
    EXPECT_TRUE(Analytics::collectionEnabled());
    EXPECT_EQ(Analytics::userProperty(Analytics::kUserPropertySignUpMethod), "Google");
    EXPECT_EQ(Analytics::sessionTimeout(), std::chrono::minutes(30));
    EXPECT_TRUE(CrashReporting::collectionEnabled());
    EXPECT_TRUE(CrashReporting::uncaughtExceptionsAreFatal());
    EXPECT_TRUE(engine::DataFolder::Exists(engine::DataFolder::PathOf("analytics.jsonl")));
    // The kept scene is what lets the object outlast a scene change and meet the later copy made
    // below.
    EXPECT_EQ(initializer->node()->scene(), engine::kKeptScene);

    // A copy in a later scene neither checks again nor takes over.
    auto* later = MakeInitializer();
    StepSeconds(0.5);
    EXPECT_EQ(FireBaseInitializer::Instance.get(), initializer);
    // The count is still 1 after another half second, so the copy did not even ask.
    EXPECT_EQ(DependencyCheck::checkCount(), 1);
    EXPECT_FALSE(later->_firebaseInitialized);
}

TEST_F(FireBaseInitializerTest, UnavailableServicesAreLoggedAndEventsAreDropped) {
    for (DependencyStatus status :
         {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableOther}) {
        // Both statuses run inside one test, so SetUp does not run between them. Without these
        // resets the first pass would leave its instance and its error line behind, and the error
        // count below would be 2.
        engine::World::Reset();
        app_services::ResetAll();
        log.Clear();
        // Set after ResetAll, so that the reset cannot undo it, and before the initializer exists
        // to ask for it.
        DependencyCheck::SetResult(status);
        auto* analytics = MakeAnalytics();
        auto* initializer = MakeInitializer();
        StepSeconds(0.5);

        std::string line = "Could not resolve all Firebase dependencies: " +
                           std::string(app_services::ToString(status));
        EXPECT_EQ(log.Count(line), 1);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
        EXPECT_EQ(initializer->_dependencyStatus, status);
        EXPECT_FALSE(initializer->_firebaseInitialized);
        analytics->LogFirebaseEvent("ClickPlayBtn");
        // The handler exists but was never initialised, so it drops the event just as it does
        // before a normal start.
        EXPECT_TRUE(Analytics::events().empty());
        EXPECT_FALSE(CrashReporting::uncaughtExceptionsAreFatal());
    }
}

TEST_F(FireBaseInitializerTest, WithoutAnAnalyticsHandlerCrashReportingIsLeftAlone) {
    auto* initializer = MakeInitializer();
    StepSeconds(0.5);
    // The flag tells that the dependency check succeeded, not that analytics runs: here it is true
    // while both services stay off and one error is logged.
    EXPECT_TRUE(initializer->_firebaseInitialized);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_FALSE(Analytics::collectionEnabled());
    EXPECT_FALSE(CrashReporting::uncaughtExceptionsAreFatal());
}

TEST_F(FireBaseInitializerTest, PluginManagerKeepsItsObjectAndDrawsCanvasPluginLast) {
    engine::Node* plugins = engine::Node::Create("Plugins");
    // Created first, so it stands before "Other" until OnValidate moves it to the end of the
    // children, where it is drawn last.
    engine::Node::Create("Canvas_Plugin", plugins);
    engine::Node::Create("Other", plugins);
    auto* manager = plugins->Add<trundlo::PluginManager>();
    manager->OnValidate();
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_EQ(plugins->children().size(), 2u);
    EXPECT_EQ(plugins->children().back()->name, "Canvas_Plugin");
    Step();
    EXPECT_EQ(plugins->scene(), engine::kKeptScene);
}

}  // namespace
