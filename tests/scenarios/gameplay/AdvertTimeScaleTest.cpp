// Every full-screen advert over every state of the game: the countdown before one holds the
// game still, and once the advert has closed the game runs at the time scale it had before
// (a paused level stays paused, the win panel keeps counting, the menu and driving run on).
#include <ostream>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

constexpr const char* kToTheMenu = "wait 7\nad close\nwait 1\n";
constexpr const char* kToTheTruck =
    "wait 7\nad close\nwait 0.5\nchoose mode 1\nchoose level 0\nchoose truck 0\n"
    "load-scene 2\nwait 0.5\nwalkto PlayerChange 5\nwait 1\n"
    "click GameplayCanvas/DriveCanvas/StartButton\nwait 1\n";
constexpr const char* kIntoTheGoal =
    "moveto Truck_RoadRunner(Clone) 14.2 0 109.6\nwait 0.2\n"
    "moveto Truck_RoadRunner(Clone) 69.1 0 229.3\nwait 0.2\n"
    "moveto Truck_RoadRunner(Clone) 69.1 0 341.4\nwait 0.2\n"
    "moveto Truck_RoadRunner(Clone) 87.1 0 418.5\nwait 1\n";

struct State {
    const char* name;
    std::string script;  // from launch into the state; the state's own advert follows
    const char* panel;   // shown in the state, "" for none
    float gameSpeed;     // the state's own
};

struct Advert {
    const char* name;
    const char* show;  // the request, as a screen or the device makes it
    bool countdown;    // preceded by the countdown panel
    const char* format;
};

const State kStates[] = {
    {"Menu", kToTheMenu, "", 1},
    {"Driving", kToTheTruck, "", 1},
    {"Paused", std::string(kToTheTruck) + "click GameplayCanvas/HudPanel/PauseButton\n",
     "GameplayCanvas/PausePanel", 0},
    {"WinPanel", std::string(kToTheTruck) + kIntoTheGoal, "GameplayCanvas/WinPanel", 1},
};

const Advert kAdverts[] = {
    {"Interstitial", "facade interstitial-loading", true, "interstitial"},
    {"Rewarded", "facade rewarded-loading", true, "rewarded"},
    {"RewardedInterstitial", "facade rewarded-interstitial", false, "rewarded_interstitial"},
    {"AppOpen", "focus away\nfocus back", false, "app_open"},
};

struct Case {
    State state;
    Advert advert;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.advert.name << " over " << c.state.name;
}

class AdvertTimeScaleTest : public testing_support::EngineTest,
                            public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        session.Boot(dataDir, 60);
        Device::PinNetwork(NetworkLink::LocalNetwork);
    }
    void Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << commands << "\n" << out.str();
    }
    // Closes what the state's own placement brought up (the pause's, the goal's interstitial
    // after their countdowns), as a player would.
    void CloseAnyAdvert() {
        Run("wait 3.2");
        if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
        Run("wait 1");  // the closed units load again
    }
    app::Session session;
};

TEST_P(AdvertTimeScaleTest, ClosingGivesBackTheStatesTimeScale) {
    const State& state = GetParam().state;
    const Advert& advert = GetParam().advert;
    Run(state.script);
    CloseAnyAdvert();
    if (*state.panel) Run(std::string("expect ") + state.panel + " active");
    ASSERT_EQ(Time::gameSpeed(), state.gameSpeed) << "the state's own";

    Run(advert.show);
    if (advert.countdown) {
        const double gameTime = Time::GameTime();
        Run("wait 2.9\nexpect AdsController/AdsCanvas/TimerPanel active");
        EXPECT_EQ(Time::GameTime(), gameTime) << "the countdown holds the game still";
    }
    Run("wait 0.3\nexpect-ad " + std::string(advert.format) +
        "\nad watch\nwait 0.5\nexpect-ad none");
    EXPECT_EQ(Time::gameSpeed(), state.gameSpeed);
    const double gameTime = Time::GameTime();
    Run("wait 2");
    if (state.gameSpeed == 0)
        EXPECT_EQ(Time::GameTime(), gameTime) << "still paused";
    else
        EXPECT_GT(Time::GameTime(), gameTime + 1.9) << "running on";
    if (*state.panel) Run(std::string("expect ") + state.panel + " active");
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const State& s : kStates)
        for (const Advert& a : kAdverts) cases.push_back({s, a});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAdvertOverEveryState, AdvertTimeScaleTest,
                         ::testing::ValuesIn(AllCases()), [](const auto& info) {
                             return std::string(info.param.advert.name) + "Over" +
                                    info.param.state.name;
                         });

}  // namespace
