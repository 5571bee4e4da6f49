// The headless session and the scenario runner.
#include <sstream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "game/core/DataManager.h"
#include "game/gameplay/GameManagar.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::ReadDataFile;
using testing_support::WriteDataFile;

namespace {

// A headless session on the test's own data folder, with the scenario runner's output gathered in
// `out`.
class SessionTest : public EngineTest {
  protected:
    app::Session session;
    std::ostringstream out;
    // Called by the tests and not from SetUp, so that a test can first write the save, log or link
    // opener that the boot is to meet.
    void Boot() {
        session.Boot(dataDir, 60);
        // The session reads the machine's interfaces; these runs must not depend on them.
        Device::PinNetwork(NetworkLink::LocalNetwork);
    }
    // Returns the runner's exit code: 0 when the lines hold, 1 when one fails. Output adds up in
    // `out` over several runs, so a test clears it before looking for a new message.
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
    // The count catches a field added to or dropped from the save format.
    EXPECT_EQ(saved.size(), 19u);
    EXPECT_EQ(saved["_Coins"], 100);
    EXPECT_EQ(Json::parse(ReadDataFile("prefs.json"))["firstplay"], 1);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);

    // The world and the data manager live in statics. Both are dropped so that the second run has
    // to get its coins from the file.
    World::Reset();  // a second run of the app
    _Scripts::DataManager::ResetInstance();
    Boot();
    session.Run(10);
    // Still 100: the second launch neither loses the starting coins nor adds them again.
    EXPECT_EQ(Json::parse(ReadDataFile("GameData.json"))["_Coins"], 100);
}

TEST_F(SessionTest, BrokenSaveIsKeptAsideAndTheGameRunsOnDefaults) {
    // The text breaks off before the closing brace, as a save cut short would.
    WriteDataFile("GameData.json", "{\"_Coins\": 12");
    // Leaves the preference as an earlier run would have, so the broken file is met by a game that
    // has been played.
    Prefs::SetInt("firstplay", 1);
    Boot();
    session.Run(10);
    EXPECT_TRUE(log.Contains("Failed to load game data: "));
    // The copy holds the broken text unchanged, and the game still gets to scene 1.
    EXPECT_EQ(ReadDataFile("GameData.json.bad"), "{\"_Coins\": 12");
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);
}

TEST_F(SessionTest, ScenarioCommandsAndFailureReporting) {
    Boot();
    // The waits follow the launch: the splash is up at the start, and seven seconds later the
    // intro plays while the menu is still inactive. Texts can be read on inactive objects too. The
    // last three commands print to the output checked below.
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
    // The good first line shows that the reported number is the failing line's own. The closing
    // quit does not turn the failure into a success.
    EXPECT_EQ(Run("wait 0\nexpect MenuCanvas/MainPanel/Title text \"Other\"\nquit\n"), 1);
    EXPECT_NE(out.str().find("line 2: expect MenuCanvas/MainPanel/Title text \"Other\""),
              std::string::npos)
        << out.str();
}

TEST_F(SessionTest, BadScenarioLinesAreReported) {
    Boot();
    // A missing object and an object without a button are told apart: SplashCanvas exists, so its
    // message is not the one for Nowhere/Button.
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
        // Cleared for each script, or a message from an earlier case could satisfy the search.
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
    }
}

TEST_F(SessionTest, AdNetworkKnobsStayWithinTheDepthTheReaderTakes) {
    Boot();
    // 100,000 nested arrays, far deeper than a recursive reader could follow on its stack. The
    // path below gets 100,001 parts in the same spirit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string longPath = "k";
    for (int i = 0; i < 100000; ++i) longPath += ".k";
    // The limit is tried on both sides: a to i is nine parts and fails, a to h is eight and
    // passes. Depth in the value is no matter, since it is stored as text and not parsed.
    struct Case {
        std::string script;
        int exit;
        const char* message;  // in the output, when the line fails
    } cases[] = {
        {"ads-network " + longPath + " true\n", 1, "at most 8 parts"},
        {"ads-network a.b.c.d.e.f.g.h.i 1\n", 1, "at most 8 parts"},
        {"ads-network a..b 1\n", 1, "no empty parts"},
        {"ads-network a.b.c.d.e.f.g.h 1\n", 0, ""},
        {"ads-network consent.granted " + deep + "\n", 0, ""},  // kept as a text
    };
    for (const Case& c : cases) {
        out.str("");
        // The scripts can be 200,000 characters long, so failure messages show just the start.
        EXPECT_EQ(Run(c.script), c.exit) << c.script.substr(0, 40);
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str().substr(0, 200);
    }
    // Now the depth is in the file already on disk. The command itself is in order and fails
    // because that file cannot be read.
    WriteDataFile("ads_network.json", "{\"a\": " + deep + "}");
    out.str("");
    EXPECT_EQ(Run("ads-network consent.granted true\n"), 1);
    EXPECT_NE(out.str().find("is not one JSON object"), std::string::npos);
}

TEST_F(SessionTest, TheAdTestPanelOptionOpensThePanelWithTheFirstMenuOfTheLaunch) {
    const char* args[] = {"trundlo", "--headless", "--ad-test-panel"};
    std::string error;
    // ParseOptions takes the arguments as main gets them, hence the cast and the program's name in
    // front.
    auto options = app::ParseOptions(3, const_cast<char**>(args), error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->adTestPanel);
    Boot();
    // The panel opens with the first menu of a launch and no later one: once closed, it stays
    // inactive when scene 1 is loaded again.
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

TEST_F(SessionTest, NumbersOutOfRangeOrNotFiniteAreRefusedWithTheirLine) {
    Boot();
    // Covers values that parse as numbers and still cannot be used: not finite, too large,
    // negative, or fractional where a whole number is needed. 2147483648 is one more than an int
    // can hold.
    for (const char* line :
         {"wait nan", "wait inf", "wait 1e30", "wait -1", "choose coins 1e10",
          "choose coins 2147483648", "choose level 1.5",
          "slide MenuCanvas/ProfilePanel/AgeSlider nan", "load-scene 99", "load-scene -1",
          "alert autohide \"T\" \"M\" nan", "axis throttle nan 1", "axis throttle 1 inf",
          "axis Vertical 1 1", "key Space 1e30", "expect-scene nan", "clock +99999999999999d",
          "walkto PlayerChange inf"}) {
        out.str("");
        EXPECT_EQ(Run(std::string("wait 0\n") + line + "\n"), 1) << line;
        EXPECT_NE(out.str().find(std::string("line 2: ") + line), std::string::npos) << out.str();
    }
    // 2 means that the scenario could not be read at all, as against 1 for a line that failed.
    EXPECT_EQ(app::RunScenarioFile(dataDir, session, out), 2) << "a folder is no scenario";
    _Scripts::DataManager::Instance().Coins(5);
    // The lowest int is taken, so the refusals above are about range and not about the minus sign.
    EXPECT_EQ(Run("choose coins -2147483648\n"), 0) << "the whole range of int is taken";
}

TEST_F(SessionTest, WalktoWalksTheWalkerIntoTheTriggerOrSaysWhyItCannot) {
    Boot();
    struct Case {
        const char* line;
        const char* says;  // empty: the line holds
    };
    // The order matters, as the cases share one session. The first needs the game before any
    // walker is out, the second loads the level that puts one on foot, and the last uses that
    // walker up by sending it into the trigger.
    for (const Case& c : std::vector<Case>{
             {"walkto PlayerChange 5", "no walker out on foot"},
             {"choose mode 1\nchoose level 0\nload-scene 2\nwait 0.5", ""},
             {"walkto CompleteLevel 0.5",
              "the walker did not reach a CompleteLevel trigger in 0.5 s"},
             {"walkto Nowhere 5", "no trigger tagged Nowhere to walk into"},
             {"walkto PlayerChange 5\nwait 1\nexpect TPSPlayer inactive", ""},
         }) {
        out.str("");
        // A case with a message to look for is one that must fail, so the expected exit code is
        // taken from whether the text has a first character.
        EXPECT_EQ(Run(std::string("wait 0\n") + c.line + "\n"), *c.says ? 1 : 0) << c.line;
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    }
}

TEST_F(SessionTest, ChooseLevelStoresTheChosenModesLevelOrFailsSayingWhichThereAre) {
    Boot();
    auto& data = _Scripts::DataManager::Instance();
    struct Case {
        const char* script;
        int rc, level, seclevel;
        const char* says;
    };
    // The two modes keep their levels in separate fields, and `choose level` writes the one of the
    // chosen mode: 5 in mode 2 lands in seclevel and leaves level at 0. The ends are tried on both
    // sides, 11 and 12 for mode 1, 5 and 6 for mode 2.
    for (const Case& c : std::vector<Case>{
             {"choose mode 1\nchoose level 11\n", 0, 11, 0, ""},
             {"choose mode 2\nchoose level 5\n", 0, 0, 5, "level 5 of mode 2, stored as seclevel"},
             {"choose seclevel 4\n", 0, 0, 4, ""},
             {"choose mode 1\nchoose level 12\n", 1, 0, 0, "mode 1 has levels 0 to 11, not 12"},
             {"choose mode 2\nchoose level 6\n", 1, 0, 0, "mode 2 has levels 0 to 5, not 6"},
             {"choose seclevel -1\n", 1, 0, 0, "mode 2 has levels 0 to 5, not -1"},
         }) {
        // Both start from 0, so a refused choice that was stored all the same would show up.
        data.CurrentLevel(0);
        data.SecCurrentLevel(0);
        out.str("");
        EXPECT_EQ(Run(c.script), c.rc) << c.script << out.str();
        EXPECT_EQ(data.CurrentLevel(), c.level) << c.script;
        EXPECT_EQ(data.SecCurrentLevel(), c.seclevel) << c.script;
        EXPECT_NE(out.str().find(c.says), std::string::npos) << c.script << out.str();
    }
    // The free-road level chosen is the one that plays, not level 0.
    ASSERT_EQ(Run("wait 7\nchoose mode 2\nchoose level 3\nload-scene 2\nwait 0.5\n"), 0)
        << out.str();
    // The manager comes with the gameplay scene, so it is looked up after that scene has loaded
    // and run for half a second.
    auto* gm = trundlo::GameManagar::Instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->mode, 2);
    EXPECT_EQ(gm->currentLevelIndex, 3);
}

// Numbers finite and in range, and the picture and physics options' values checked.
TEST(Options, ValuesAreChecked) {
    // For the screen size, the part after the @ may be left out together with its sign, as in
    // 1280x720, but not left empty or given as nan. Sizes that are well formed can still be
    // refused as too small or too large.
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--seconds", "10"}, true},
        {{"--seconds", "nan"}, false},
        {{"--seconds", "inf"}, false},
        {{"--seconds", "1e300"}, false},
        {{"--seconds", "-1"}, false},
        {{"--fps", "30"}, true},
        {{"--fps", "nan"}, false},
        {{"--fps", "inf"}, false},
        {{"--fps", "0"}, false},
        {{"--screenshot", "a.png"}, true},
        {{"--screenshot"}, false},
        {{"--screenshot", ""}, false},
        {{"--bench-frames", "100"}, true},
        {{"--bench-frames", "0"}, false},
        {{"--bench-frames", "2.5"}, false},
        {{"--bench-frames", "lots"}, false},
        {{"--physics", "real"}, true},
        {{"--physics", "bullet"}, false},
        {{"--screen", "844x390@3"}, true},
        {{"--screen", "1280x720"}, true},
        {{"--screen", "844x390@"}, false},
        {{"--screen", "844x390@nan"}, false},
        {{"--screen", "844"}, false},
        {{"--screen", "20x20"}, false},
        {{"--screen", "4000x4000@4"}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The parser expects the program's name first, as in main.
        args.insert(args.begin(), "trundlo");
        std::vector<char*> argv;
        // The pointers are taken after the insert, which moves the strings and would leave earlier
        // pointers dangling. They point into `args`, which must live until the parse is done.
        for (auto& a : args) argv.push_back(a.data());
        std::string error;
        EXPECT_EQ(app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error).has_value(),
                  c.ok)
            << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "") << ": " << error;
    }
}

TEST(SplitWordsTest, QuotesAndEscapes) {
    std::vector<std::string> w;
    // The quoted part stays one word with its spaces and loses its quotes.
    ASSERT_TRUE(app::SplitWords(R"(expect A/B text "Next reward in: 23H" extra)", w));
    EXPECT_EQ(w,
              (std::vector<std::string>{"expect", "A/B", "text", "Next reward in: 23H", "extra"}));
    // In the raw string the backslashes reach the splitter as typed, and an escaped quote does not
    // end the word.
    ASSERT_TRUE(app::SplitWords(R"(type X "say \"hi\"")", w));
    EXPECT_EQ(w.back(), "say \"hi\"");
    // An open quote makes the split fail instead of taking the rest of the line as a word.
    EXPECT_FALSE(app::SplitWords(R"(type X "open)", w));
}

// Each launch adds lines to the log and the analytics file; a start keeps only the newest whole
// lines of earlier runs, and nothing of its own run.
TEST_F(SessionTest, AStartKeepsTheLogAndAnalyticsShortAndCutsNothingOfItsOwnRun) {
    const std::size_t most = app::Session::kMostLogBytes;
    for (const char* file : {"player.log", "analytics.jsonl"}) {
        std::string old;
        // Numbered lines up to twice the limit force a cut, and the numbers tell which lines
        // survived it.
        for (int i = 0; old.size() < 2 * most; ++i) old += "old line " + std::to_string(i) + "\n";
        WriteDataFile(file, old);
    }
    Boot();
    // The relaunch trims once more, this time with lines of the first run in the files.
    Run("wait 10\nrelaunch\nwait 10\n");  // at the second launch the first is history
    // The log is turned away from player.log before the file is read back.
    Log::SetLogFile("");
    for (const char* file : {"player.log", "analytics.jsonl"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadDataFile(file);
        // Searching backwards from position 0 can match at the very start alone, so this checks
        // how the file begins.
        EXPECT_EQ(text.rfind("old line ", 0), 0u) << "starts at a whole line";
        EXPECT_EQ(text.find("old line 0\n"), std::string::npos) << "the oldest lines went";
        // The end of the last old line: what lies before it is kept history, what follows was
        // written by the runs.
        const std::size_t history = text.find('\n', text.rfind("old line ")) + 1;
        EXPECT_LE(history, most) << "earlier lines are kept under the limit";
        EXPECT_GT(text.size(), history) << "the runs' own lines follow";
    }
}

// A scenario has no player at the machine: a link it presses is logged and nothing is started.
TEST_F(SessionTest, ALinkPressedInAScenarioIsLoggedAndNotOpened) {
    std::vector<std::string> opened;
    // Set before the boot, and it would record the address if the session passed a link on to be
    // opened.
    Device::SetLinkOpener([&opened](const std::string& url) { opened.push_back(url); });
    Boot();
    // A new player has to get through the profile, avatar, flag, player info and privacy panels
    // before the main panel with the link can be used. The advert is closed first.
    ASSERT_EQ(Run("wait 20\nad close\nwait 0.5\n"
                  "type MenuCanvas/ProfilePanel/NameInput \"Rosa Diesel\"\n"
                  "click MenuCanvas/ProfilePanel/SaveBtn\nclick MenuCanvas/AvatarPanel/SaveBtn\n"
                  "click MenuCanvas/FlagPanel/SaveBtn\n"
                  "click MenuCanvas/PlayerInfoPanel/ContinueBtn\n"
                  "click MenuCanvas/PrivacyPanel/AcceptBtn\nwait 0.5\n"
                  "click MenuCanvas/MainPanel/LinkBtn\nwait 0.5\n"
                  "expect-log \"Not opened, as no one plays at this machine: https://\" 1"),
              0)
        << out.str();
    EXPECT_TRUE(opened.empty());
    // The device still lists the link as pressed, though the opener was not called.
    EXPECT_EQ(Device::openedLinks().size(), 1u);
}
