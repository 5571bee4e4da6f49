// Runs the scripted gameplay scenarios of this folder through the headless runner.
#include <sstream>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "tests/support/EngineTest.h"

namespace {

class GameplayScenariosTest : public testing_support::EngineTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(GameplayScenariosTest, RunsToTheEnd) {
    app::Session session;
    session.Boot(dataDir, 60);
    std::ostringstream out;
    std::string path =
        std::string(TRUNDLO_CONTENT_DIR "/../tests/scenarios/gameplay/") + GetParam();
    int code = app::RunScenarioFile(path, session, out);
    EXPECT_EQ(code, 0) << out.str();
    engine::Log::SetLogFile("");
}

INSTANTIATE_TEST_SUITE_P(Scripts, GameplayScenariosTest,
                         ::testing::Values("level0_run.txt", "trailer_attach.txt",
                                           "mid_cutscene.txt", "win_panel_left_at_once.txt"));

}  // namespace
