// Runs the scripted gameplay scenarios of this folder through the headless runner.
#include <sstream>

#include "tests/support/EngineTest.h"
#include "tests/support/ScenarioScript.h"

namespace {

class GameplayScenariosTest : public testing_support::EngineTest,
                              public ::testing::WithParamInterface<const char*> {};

// Each parameter is a script's file name below gameplay/; the runner's report is attached to the
// check, so a failing script shows what it wrote.
TEST_P(GameplayScenariosTest, RunsToTheEnd) {
    std::ostringstream out;
    EXPECT_EQ(
        testing_support::RunScenarioScript(dataDir, std::string("gameplay/") + GetParam(), out), 0)
        << out.str();
}

// With no name generator, gtest numbers the cases in list order, so a script inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Scripts, GameplayScenariosTest,
                         ::testing::Values("level0_run.txt", "trailer_attach.txt",
                                           "mid_cutscene.txt", "win_panel_left_at_once.txt"));

}  // namespace
