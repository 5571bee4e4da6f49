// Runs the scripted advertising and services scenarios of this folder through the headless
// runner: each script must run to its end.
#include <sstream>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "game/menu/MainMenuManager.h"
#include "tests/support/EngineTest.h"

namespace {

class AdsScenariosTest : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(AdsScenariosTest, RunsToItsEnd) {
    app::Session session;
    session.Boot(dataDir, 60);
    std::ostringstream out;
    std::string path = std::string(TRUNDLO_CONTENT_DIR "/../tests/scenarios/ads/") + GetParam();
    EXPECT_EQ(app::RunScenarioFile(path, session, out), 0) << out.str();
    engine::Log::SetLogFile("");
}

INSTANTIATE_TEST_SUITE_P(Scripts, AdsScenariosTest,
                         ::testing::Values("failed_open.txt", "ads_timer_not_a_number.txt",
                                           "remove_ads_during_advert.txt", "consent_remembered.txt",
                                           "services_unavailable.txt", "no_internet_at_launch.txt",
                                           "ad_test_panel.txt", "reward_buttons.txt",
                                           "rectangle_banner.txt"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
