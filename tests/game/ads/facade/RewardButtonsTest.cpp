// The reward-ready button and the rectangle banner panel.
#include "content/kit/UiKit.h"
#include "game/ads/AdKeys.h"
#include "game/ads/RecBanner.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/ads/RewardReadyCheck.h"
#include "tests/game/ads/facade/FacadeTest.h"

namespace facade_test {
namespace {

using namespace engine;
using trundlo::RewardReadyCheck;

// Leaves booting to each test, because the fill of the rewarded format has to be chosen before the
// preload asks for it.
class RewardReadyTest : public FacadeTest {
  protected:
    // A reward button with a decoration that has a child of its own; inactive until opened.
    RewardReadyCheck* MakeButton(bool withDecorations, float recheck = 2.0f) {
        Button* button = content::MakeButton(content::MakeCanvas("Menu"), "WatchTruck", {}, "");
        if (withDecorations) {
            Node* badge = Node::Create("AdBadge", button->node());
            // The inner node starts inactive, so finding it active later shows that unlocking
            // reaches nested decorations and not just the direct children.
            Node::Create("Glow", badge)->Activate(false);
        }
        // Deactivated before the component is added, so that the check first runs when the test
        // opens the button, after RecheckTime has been set.
        button->node()->Activate(false);
        auto* check = button->node()->Add<RewardReadyCheck>();
        check->RecheckTime = recheck;
        return check;
    }
    Node* Object(RewardReadyCheck* c) const { return c->node(); }
};

TEST_F(RewardReadyTest, LockedAndUndecoratedUntilARewardedAdvertCanShow) {
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    BootAndPreload();
    RewardReadyCheck* check = MakeButton(true);
    Object(check)->Activate(true);
    EXPECT_FALSE(check->RewardedBtn->interactable);
    EXPECT_FALSE(Object(check)->Find("AdBadge")->isActive());
    // The decorated button is expected to collect three entries, while the undecorated one in the
    // next test collects none.
    ASSERT_EQ(check->heirarchy.size(), 3u);

    // Loaded while the game is paused: found at the next real-time check.
    Time::SetGameSpeed(0);
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Always);
    manager().RequestAndLoadRewardedAd(0);
    // The default recheck is two seconds, so 2.1 s takes in one check after the load was
    // requested. With the game speed at 0, only a wait in real time can get there.
    StepSeconds(2.1);
    EXPECT_TRUE(check->RewardedBtn->interactable);
    EXPECT_TRUE(Object(check)->Find("AdBadge")->isActive());
    EXPECT_TRUE(Object(check)->Find("AdBadge/Glow")->isActive());
}

TEST_F(RewardReadyTest, AlreadyLoadedUnlocksInTheFrameOfTheEnabling) {
    BootAndPreload();
    RewardReadyCheck* check = MakeButton(false);
    Object(check)->Activate(true);
    // Nothing is stepped between the activation and this check, so a player never sees the button
    // locked when an advert is already there.
    EXPECT_TRUE(check->RewardedBtn->interactable);
    EXPECT_TRUE(check->heirarchy.empty());
}

TEST_F(RewardReadyTest, ALoneRewardedInterstitialDoesNotUnlock) {
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    BootAndPreload();
    ASSERT_TRUE(manager()._rewardedInterstitialAd[0]);
    RewardReadyCheck* check = MakeButton(false, 0.5f);
    Object(check)->Activate(true);
    // Three seconds at a half-second recheck give the button several chances to unlock. It must
    // take none of them, since just a loaded rewarded advert counts.
    StepSeconds(3);
    EXPECT_FALSE(check->RewardedBtn->interactable);
}

TEST_F(RewardReadyTest, WithoutARewardedUnitItSaysSoOnceAndStaysLocked) {
    Boot();
    // Both lists are emptied before the button is opened, so its very first check already finds no
    // unit.
    manager()._RewardedAdUnit.clear();
    manager()._rewardedAd.clear();
    RewardReadyCheck* check = MakeButton(false, 0.5f);
    Object(check)->Activate(true);
    StepSeconds(3);
    EXPECT_FALSE(check->RewardedBtn->interactable);
    // The line is written once, although three seconds would hold about six rechecks.
    EXPECT_EQ(log.Count("no rewarded unit 0 is configured"), 1);
}

// Preloads the adverts, sets up a gate that allows the rectangle placement, and prepares a closed
// panel whose banner is asked for one game second after it opens.
class RecBannerTest : public FacadeTest {
  protected:
    void SetUp() override {
        FacadeTest::SetUp();
        BootAndPreload();
        gate = Node::Create("Gate")->Add<trundlo::RemoteHandlingAds>();
        gate->adStatus[std::string(trundlo::AdKeys::RectagleBannar)] = "true";
        // Despite its name, this key lets adverts through when it reads true. Both this value and
        // the placement's own must allow the banner.
        gate->adStatus[std::string(trundlo::AdKeys::AllAdsOff)] = "true";
        Node* panelObject = content::MakePanel(content::MakeCanvas("Menu"), "Result");
        // Closed before the component is added, so the wait does not begin until a test opens the
        // panel, by which time the delay is set.
        panelObject->Activate(false);
        banner = panelObject->Add<trundlo::RecBanner>();
        banner->dely = 1;
    }
    Node* Panel() const { return banner->node(); }
    trundlo::RemoteHandlingAds* gate = nullptr;
    trundlo::RecBanner* banner = nullptr;
};

TEST_F(RecBannerTest, AsksForTheRectangleAMomentAfterOpeningAndHidesItOnClose) {
    Panel()->Activate(true);
    StepSeconds(0.9);
    EXPECT_FALSE(BannerVisible(2));
    // The request goes out at 1.0 s. Stepping on to 1.9 s leaves the banner time to load and
    // appear.
    StepSeconds(1);
    EXPECT_TRUE(BannerVisible(2));
    Panel()->Activate(false);
    // Checked without a step in between, so closing the panel must hide the banner at once.
    EXPECT_FALSE(BannerVisible(2));
}

TEST_F(RecBannerTest, WaitsInGameTimeWhileTheGameIsPaused) {
    Time::SetGameSpeed(0);
    Panel()->Activate(true);
    StepSeconds(3);
    // Three real seconds are well past the one-second delay, so only a wait in game time leaves
    // the flag unset. After the resume the whole second still has to pass.
    EXPECT_FALSE(manager()._bannerShowing[2]);
    Time::SetGameSpeed(1);
    StepSeconds(1.1);
    EXPECT_TRUE(manager()._bannerShowing[2]);
}

TEST_F(RecBannerTest, ClosedBeforeTheWaitEndsAsksForNothing) {
    Panel()->Activate(true);
    StepSeconds(0.5);
    Panel()->Activate(false);
    StepSeconds(2);
    // An empty view slot shows that no banner was ever created, which is stronger than finding
    // none on screen. Closing the panel must therefore cancel the pending wait.
    EXPECT_FALSE(manager()._bannerViews[2]);
}

TEST_F(RecBannerTest, RefusedPlacementAsksForNothing) {
    // Just the placement's own value is refused. The global switch stays on, so the refusal can
    // come from nowhere else.
    gate->adStatus[std::string(trundlo::AdKeys::RectagleBannar)] = "false";
    Panel()->Activate(true);
    StepSeconds(2);
    EXPECT_FALSE(manager()._bannerViews[2]);
}

}  // namespace
}  // namespace facade_test
