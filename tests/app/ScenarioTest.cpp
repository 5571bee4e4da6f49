// The headless session and the scenario runner.
#include <sstream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "game/core/DataManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::ReadDataFile;
using testing_support::WriteDataFile;

namespace {

class SessionTest : public EngineTest {
  protected:
    app::Session session;
    std::ostringstream out;
    void Boot() {
        session.Boot(dataDir, 60);
        // The session reads the machine's interfaces; these runs must not depend on them.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    int Run(const std::string& script) {
        std::istringstream in(script);
        return app::RunScenario(in, session, out);
    }
};

}  // namespace

TEST_F(SessionTest, TenSecondsOnAnEmptyFolderWriteTheStartingSave) {
    Boot();
    session.Run(10);
    Json saved = Json::parse(ReadDataFile("GameData.json"));
    EXPECT_EQ(saved.size(), 19u);
    EXPECT_EQ(saved["_Coins"], 100);
    EXPECT_EQ(Json::parse(ReadDataFile("prefs.json"))["firstplay"], 1);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);

    World::Reset();  // a second run of the app
    _Scripts::DataManager::ResetInstance();
    Boot();
    session.Run(10);
    EXPECT_EQ(Json::parse(ReadDataFile("GameData.json"))["_Coins"], 100);
}

TEST_F(SessionTest, BrokenSaveIsKeptAsideAndTheGameRunsOnDefaults) {
    WriteDataFile("GameData.json", "{\"_Coins\": 12");
    Prefs::SetInt("firstplay", 1);
    Boot();
    session.Run(10);
    EXPECT_TRUE(log.Contains("Failed to load game data: "));
    EXPECT_EQ(ReadDataFile("GameData.json.bad"), "{\"_Coins\": 12");
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);
}

TEST_F(SessionTest, ScenarioCommandsAndFailureReporting) {
    Boot();
    EXPECT_EQ(Run("# comment\n"
                  "expect SplashCanvas active\n"
                  "wait 7\n"
                  "expect IntroTimeline active\n"
                  "expect MenuCanvas inactive\n"
                  "expect MenuCanvas/MainPanel/Title text \"TRUNDLO\"\n"
                  "save\nprefs\ntree\n"),
              0)
        << out.str();
    EXPECT_NE(out.str().find("\"_Coins\": 100"), std::string::npos);
    EXPECT_NE(out.str().find("MainPanel (inactive)"), std::string::npos);

    out.str("");
    EXPECT_EQ(Run("wait 0\nexpect MenuCanvas/MainPanel/Title text \"Other\"\nquit\n"), 1);
    EXPECT_NE(out.str().find("line 2: expect MenuCanvas/MainPanel/Title text \"Other\""),
              std::string::npos)
        << out.str();
}

TEST_F(SessionTest, BadScenarioLinesAreReported) {
    Boot();
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"fly away\n", "unknown command"},
        {"wait soon\n", "wait takes a number"},
        {"click Nowhere/Button\n", "no object at Nowhere/Button"},
        {"click SplashCanvas\n", "has no button"},
        {"expect SplashCanvas\n", "expect takes"},
        {"expect SplashCanvas text \"open\n", "unclosed quote"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
    }
}

TEST_F(SessionTest, TheAdTestPanelOptionOpensThePanelWithTheFirstMenuOfTheLaunch) {
    const char* args[] = {"trundlo", "--headless", "--ad-test-panel"};
    std::string error;
    auto options = app::ParseOptions(3, const_cast<char**>(args), error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->adTestPanel);
    Boot();
    EXPECT_EQ(Run("wait 7\n"
                  "expect IntroTimeline active\n"
                  "expect AdTestCanvas/AdTestPanel active\n"
                  "click AdTestCanvas/AdTestPanel/CloseBtn\n"
                  "load-scene 1\n"
                  "wait 0.1\n"
                  "expect AdTestCanvas/AdTestPanel inactive\n"),
              0)
        << out.str();
}

TEST(SplitWordsTest, QuotesAndEscapes) {
    std::vector<std::string> w;
    ASSERT_TRUE(app::SplitWords(R"(expect A/B text "Next reward in: 23H" extra)", w));
    EXPECT_EQ(w,
              (std::vector<std::string>{"expect", "A/B", "text", "Next reward in: 23H", "extra"}));
    ASSERT_TRUE(app::SplitWords(R"(type X "say \"hi\"")", w));
    EXPECT_EQ(w.back(), "say \"hi\"");
    EXPECT_FALSE(app::SplitWords(R"(type X "open)", w));
}
