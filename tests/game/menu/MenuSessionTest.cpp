// Whole menu sessions, scripted for the headless runner: each script must run to its end.
#include <sstream>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "content/scenes/Scenes.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/EngineTest.h"

namespace {

// Each parameter is the file name of one script, which gets its own session and its own test
// result.
class MenuSessionTest : public testing_support::EngineTest,
                        public ::testing::WithParamInterface<const char*> {
  protected:
    // Isprofile is static and a session may leave it set, so it is cleared for the tests that
    // follow.
    void TearDown() override {
        trundlo::MainMenuManager::Isprofile = false;
        EngineTest::TearDown();
    }
};

TEST_P(MenuSessionTest, RunsToItsEnd) {
    trundlo::MainMenuManager::Isprofile = false;  // a fresh app run
    app::Session session;
    session.Boot(dataDir, 60);
    std::ostringstream out;
    std::string script =
        std::string(content::ContentDir()) + "/../tests/scenarios/menu/" + GetParam();
    // A result of 0 means the script ran through; otherwise its collected output is printed with
    // the failure.
    EXPECT_EQ(app::RunScenarioFile(script, session, out), 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, MenuSessionTest,
                         ::testing::Values("first_run.txt", "rewarded.txt", "refused.txt"),
                         [](const auto& info) {
                             // GoogleTest does not accept a dot in a test name, so first_run.txt
                             // becomes first_run.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
