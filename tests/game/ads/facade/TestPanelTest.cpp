// The advert test panel: its test-mode label and its buttons.
#include "content/ads/AdTestPanel.h"
#include "content/kit/UiKit.h"
#include "game/ads/Testingads.h"
#include "tests/game/ads/facade/FacadeTest.h"

namespace facade_test {
namespace {

using namespace engine;

// Boots without waiting for the preload, so the label's delay can be measured from the first
// frame. Tests that need a loaded advert step the clock themselves.
class TestPanelTest : public FacadeTest {
  protected:
    void SetUp() override {
        FacadeTest::SetUp();
        Boot();
        panelObject = content::BuildAdTestPanel(content::MakeCanvas("MenuCanvas"));
        panelObject->Activate(true);
    }
    std::string Label() const { return panelObject->Find("adstext")->Get<Text>()->text; }
    Button* ButtonFor(const char* name) const { return panelObject->Find(name)->Get<Button>(); }
    Node* panelObject = nullptr;
};

TEST_F(TestPanelTest, LabelShowsTheTestModeTwoGameSecondsAfterTheFirstFrame) {
    const std::string editorText = Label();
    // The first frame starts the wait. After 1.9 s more the built text is still there, and at 2.1
    // s the wait is over and the mode is written.
    Step();
    StepSeconds(1.9);
    EXPECT_EQ(Label(), editorText);
    StepSeconds(0.2);
    EXPECT_EQ(Label(), "TestMode is ON");
}

TEST_F(TestPanelTest, LabelWaitsWhileTheGameIsPaused) {
    ads().TestMode = false;
    Time::SetGameSpeed(0);
    // Five real seconds would be ample if the label ran on real time. The two seconds are counted
    // only after the game speed returns to 1.
    StepSeconds(5);
    EXPECT_NE(Label(), "TestMode is OFF");
    Time::SetGameSpeed(1);
    StepSeconds(2.1);
    EXPECT_EQ(Label(), "TestMode is OFF");
}

TEST_F(TestPanelTest, ButtonsReachTheFacade) {
    ads().DebugMode = true;
    ASSERT_TRUE(ButtonFor("ShowInterStitial_MAX")->Click());
    // This button is answered with a log line and no advert, so the line is the evidence that the
    // click arrived.
    EXPECT_TRUE(log.Contains("Max SDK is removed from project, Please Add"));
    ASSERT_TRUE(ButtonFor("ShowInterStitialLoading_Admob")->Click());
    EXPECT_TRUE(PanelUp());
}

TEST_F(TestPanelTest, RewardedButtonLogsTheRewardWhateverTheDebugSwitch) {
    StepSeconds(8);  // the SDK starts and preloads
    ASSERT_TRUE(ButtonFor("ShowRewarded_Admob")->Click());
    ASSERT_TRUE(ads::AdDisplay::WatchToReward());
    // The reward is looked for two frames after the advert has been watched, leaving time for its
    // callback to run.
    Step(2);
    EXPECT_EQ(log.Count("REWARDED"), 1);
}

TEST_F(TestPanelTest, RewardedAllAfterRemoveAdsLeavesNoTrace) {
    StepSeconds(8);
    ads().RemoveAds();
    // Cleared after RemoveAds, so the empty log below speaks for the click alone.
    log.Clear();
    ASSERT_TRUE(ButtonFor("ShowRewarded_All")->Click());
    EXPECT_FALSE(ShownFormat());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TestPanelTest, WithoutAFacadeTheButtonsAndLabelDoNothing) {
    Destroy(ads().node());
    // The destruction is complete only after a step. Clicking before that could still find the
    // facade.
    Step();
    log.Clear();
    for (Node* child : panelObject->children())
        if (auto* button = child->Get<Button>()) button->Click();
    // Longer than the label's two-second wait, so its update has come due. With no facade to read
    // it must keep the built text and log no error.
    StepSeconds(3);
    EXPECT_EQ(Label(), "TestMode is ...");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

}  // namespace
}  // namespace facade_test
