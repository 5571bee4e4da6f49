// The scripted first run of the menu, through the headless runner's scenario commands.
#include <sstream>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "content/scenes/Scenes.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::EngineTest;

class MenuSessionTest : public EngineTest {
  protected:
    void TearDown() override {
        trundlo::MainMenuManager::Isprofile = false;
        EngineTest::TearDown();
    }
};

TEST_F(MenuSessionTest, AFirstRunFromTheSplashToTheGameplaySceneFollowsTheScript) {
    trundlo::MainMenuManager::Isprofile = false;
    app::Session session;
    session.Boot(dataDir, 60);
    std::ostringstream out;
    std::string script =
        std::string(content::ContentDir()) + "/../tests/scenarios/menu/first_run.txt";
    EXPECT_EQ(app::RunScenarioFile(script, session, out), 0) << out.str();
}

}  // namespace
