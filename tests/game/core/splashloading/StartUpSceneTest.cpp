// The splash scene as shipped: the services, the gate and the app-open check on their real
// objects, with and without a remote_config.json in the data folder.
#include "content/scenes/Scenes.h"
#include "game/ads/AdKeys.h"
#include "game/ads/PlacementCheck.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/core/Scenes.h"
#include "tests/game/services/GameServicesTest.h"

namespace {

using testing_support::GameServicesTest;
using testing_support::WriteDataFile;
using trundlo::PlacementCheck;
using trundlo::RemoteHandlingAds;
namespace AdKeys = trundlo::AdKeys;

class StartUpSceneTest : public GameServicesTest {
  protected:
    // A test that wants a remote file writes it before this call, so that it is in place when the
    // start-up reads it.
    void Boot() {
        content::RegisterScenes();
        engine::World::Get().LoadSceneNow(trundlo::kSplashScene);
    }
    // What the start-up check at 5 s decides, asked just before it (the keys involved have
    // no cooldown, so asking changes nothing).
    bool AppOpenCheckAt5s() {
        StepSeconds(4.9);
        return PlacementCheck(AdKeys::OPenApp);
    }
};

TEST_F(StartUpSceneTest, WithoutARemoteFileTheShippedValuesServeEveryPlacement) {
    Boot();
    StepSeconds(0.5);
    EXPECT_TRUE(engine::DataFolder::Exists(engine::DataFolder::PathOf("analytics.jsonl")));

    // 0.5 + 3.4 = 3.9 s: the gate has not opened yet. The next 0.2 s pass the 4 s mark, after
    // which the instance exists.
    StepSeconds(3.4);
    EXPECT_FALSE(RemoteHandlingAds::instance);
    StepSeconds(0.2);
    RemoteHandlingAds* gate = RemoteHandlingAds::instance.get();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->adStatus.size(), 49u);
    // The key is added to the failure text, so a wrong entry among the 49 can be told from the
    // others.
    for (const auto& [key, value] : gate->adStatus) EXPECT_EQ(value, "True") << key;
    EXPECT_EQ(gate->adCountdownTime, 30);
    EXPECT_EQ(log.Count("Remote config key not found: "), 0);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    EXPECT_TRUE(PlacementCheck(AdKeys::OPenApp));

    StepSeconds(2.5);
    EXPECT_EQ(engine::Scenes::ActiveSceneIndex(), trundlo::kMainMenuScene);
    // Comparing with the pointer taken on the splash shows that the same gate lived through the
    // scene change, not that a new one was made.
    EXPECT_EQ(RemoteHandlingAds::instance.get(), gate);
}

TEST_F(StartUpSceneTest, ABrokenRemoteFileLeavesTheGameOnItsDefaultsWithOneErrorLine) {
    // The text breaks off where the value of open_App should stand, so it is not valid JSON and no
    // value can be taken from it.
    WriteDataFile("remote_config.json", R"({"parameters": {"open_App": {"defaultValue": )");
    Boot();
    EXPECT_TRUE(AppOpenCheckAt5s());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("remote_config.json"), 1);
    EXPECT_EQ(RemoteHandlingAds::instance->adCountdownTime, 30);
    StepSeconds(1.5);
    EXPECT_EQ(engine::Scenes::ActiveSceneIndex(), trundlo::kMainMenuScene);
}

TEST_F(StartUpSceneTest, TheCooldownSetByTheServerHoldsAcrossTheMenu) {
    // 45 differs from the shipped 30, so the waits below can tell which of the two is in force.
    WriteServer({{"ads_timer", "45"}, {"mm_setting_btn", "false"}});
    Boot();
    StepSeconds(6.5);
    RemoteHandlingAds* gate = RemoteHandlingAds::instance.get();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->adCountdownTime, 45);
    EXPECT_FALSE(PlacementCheck(AdKeys::MMSettingBtn));
    // This question changes state: passing it starts the shared countdown that then holds back
    // MMGarageBtn, a different key. Without it the refusal below would not happen.
    EXPECT_TRUE(PlacementCheck(AdKeys::MMPlayBtn));
    // At 44 s a 30 s cooldown would be over, while one of 45 s still has a second to go.
    // LeftBanner passes meanwhile because the countdown does not hold it back. The next 1.1 s
    // bring the total to 45.1 s.
    StepSeconds(44);
    EXPECT_FALSE(PlacementCheck(AdKeys::MMGarageBtn));
    EXPECT_TRUE(PlacementCheck(AdKeys::LeftBanner));
    StepSeconds(1.1);
    EXPECT_TRUE(PlacementCheck(AdKeys::MMGarageBtn));
}

TEST_F(StartUpSceneTest, ACooldownThatIsNoNumberKeepsTheShippedThirtySeconds) {
    WriteServer({{"ads_timer", "thirty"}});
    Boot();
    // Half a second past the opening of the gate at 4 s, so the instance can be used and the timer
    // text has been parsed.
    StepSeconds(4.5);
    EXPECT_EQ(RemoteHandlingAds::instance->adCountdownTime, 30);
    EXPECT_EQ(log.Count("Failed to parse ads_timer."), 1);
    EXPECT_TRUE(log.Contains("ads_timer is \"thirty\"; the cooldown stays 30 seconds."));
}

}  // namespace
