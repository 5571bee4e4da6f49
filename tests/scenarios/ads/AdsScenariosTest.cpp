// Runs the scripted advertising, services and operator scenarios of this folder through the
// headless runner: each script must run to its end.
#include <sstream>

#include "tests/support/EngineTest.h"
#include "tests/support/ScenarioScript.h"

namespace {

class AdsScenariosTest : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(AdsScenariosTest, RunsToItsEnd) {
    std::ostringstream out;
    EXPECT_EQ(testing_support::RunScenarioScript(dataDir, std::string("ads/") + GetParam(), out), 0)
        << out.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, AdsScenariosTest,
                         ::testing::Values("failed_open.txt", "ads_timer_not_a_number.txt",
                                           "remove_ads_during_advert.txt", "consent_remembered.txt",
                                           "services_unavailable.txt", "no_internet_at_launch.txt",
                                           "ad_test_panel.txt", "reward_buttons.txt",
                                           "rectangle_banner.txt"),
                         [](const auto& info) {
                             return testing_support::ScriptTestName(info.param);
                         });

}  // namespace
