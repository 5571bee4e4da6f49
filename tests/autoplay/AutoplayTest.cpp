// The bot plays a fresh first run through the real game and leaves the save a player would.
#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "app/autoplay/Autoplay.h"
#include "content/scenes/Scenes.h"
#include "game/menu/MainMenuManager.h"
#include "platform/engine/Json.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Json;

// Reads amounts from the shipped content, so the expected balance follows a designer's change to a
// price or reward.
Json ContentFile(const std::string& relative) {
    std::ifstream in(std::string(content::ContentDir()) + "/" + relative);
    return Json::parse(in);
}

class AutoplayTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        trundlo::MainMenuManager::Isprofile = false;  // a fresh launch of the app
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so it is put back for whatever test runs
        // next in this process.
        trundlo::MainMenuManager::Isprofile = false;
        engine::Log::SetLogFile("");
        EngineTest::TearDown();
    }

    // Boots the whole game on this test's own data folder and lets the bot play. The result is 0
    // when the run reaches the win panel and 1 when a stage stalls; the bot's report goes to out.
    int Play() {
        app::Session session;
        session.Boot(dataDir, 60);
        return app::RunAutoplay(session, out);
    }

    std::ostringstream out;
};

TEST_F(AutoplayTest, FreshRunEndsOnTheWinPanelWithTheCoinsPaid) {
    ASSERT_EQ(Play(), 0) << out.str();

    const int startBalance = 100;  // a fresh save's coins
    const int advertReward = 300;  // the rewarded coin button's pay
    const int dailyReward = ContentFile("data/menu/daily_rewards.json")["days"][0]["coins"];
    // Entry 1 is the truck the bot buys, which is why the save must list 1 among the unlocked
    // cars.
    const int truckPrice = ContentFile("data/menu/trucks.json")["trucks"][1]["price"];
    const int levelCoins = ContentFile("levels/mode1/level_00.json")["coin"];
    Json save = Json::parse(testing_support::ReadDataFile("GameData.json"));
    // Every payment of the run has to appear once: the starting 100, the daily reward, 300 for the
    // advert, less the truck, plus the level's coins. A reward paid twice or a free truck would
    // break the sum.
    EXPECT_EQ(save["_Coins"], startBalance + dailyReward + advertReward - truckPrice + levelCoins);
    // Winning level 0 moves the saved progress on to level 1.
    EXPECT_EQ(save["currentLevel"], 1);
    EXPECT_EQ(save["unlockedCars"], Json::array({1}));

    // The rewarded advert was watched to its reward, and the summary says so.
    EXPECT_NE(out.str().find("rewarded (reward earned) during rewarded advert for coins"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("reached the win panel with the coins paid"), std::string::npos);
}

TEST_F(AutoplayTest, NoRewardedAdvertStallsTheRunAndSaysWhere) {
    // Both rewarded formats are turned off, so neither can stand in for the other and the coins
    // cannot be earned.
    testing_support::WriteDataFile("ads_network.json",
                                   R"({"formats": {"rewarded": {"fill": "never"},
                                                     "rewarded_interstitial": {"fill": "never"}}})");
    EXPECT_EQ(Play(), 1);
    EXPECT_NE(out.str().find("stage \"rewarded advert for coins\" stalled"), std::string::npos)
        << out.str();
    // The report must also tell where the game stood: the scene and the open panel.
    EXPECT_NE(out.str().find("on screen: scene 1"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("MenuCanvas/MainPanel"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("FAILED"), std::string::npos) << out.str();
}

}  // namespace
