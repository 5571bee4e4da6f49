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

class RewardReadyTest : public FacadeTest {
  protected:
    // A reward button with a decoration that has a child of its own; inactive until opened.
    RewardReadyCheck* MakeButton(bool withDecorations, float recheck = 2.0f) {
        Button* button = content::MakeButton(content::MakeCanvas("Menu"), "WatchTruck", {}, "");
        if (withDecorations) {
            GameObject* badge = GameObject::Create("AdBadge", button->gameObject());
            GameObject::Create("Glow", badge)->SetActive(false);
        }
        button->gameObject()->SetActive(false);
        auto* check = button->gameObject()->AddComponent<RewardReadyCheck>();
        check->RecheckTime = recheck;
        return check;
    }
    GameObject* Object(RewardReadyCheck* c) const { return c->gameObject(); }
};

TEST_F(RewardReadyTest, LockedAndUndecoratedUntilARewardedAdvertCanShow) {
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    BootAndPreload();
    RewardReadyCheck* check = MakeButton(true);
    Object(check)->SetActive(true);
    EXPECT_FALSE(check->RewardedBtn->interactable);
    EXPECT_FALSE(Object(check)->Find("AdBadge")->activeSelf());
    ASSERT_EQ(check->heirarchy.size(), 3u);

    // Loaded while the game is paused: found at the next real-time check.
    Time::SetTimeScale(0);
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Always);
    manager().RequestAndLoadRewardedAd(0);
    StepSeconds(2.1);
    EXPECT_TRUE(check->RewardedBtn->interactable);
    EXPECT_TRUE(Object(check)->Find("AdBadge")->activeSelf());
    EXPECT_TRUE(Object(check)->Find("AdBadge/Glow")->activeSelf());
}

TEST_F(RewardReadyTest, AlreadyLoadedUnlocksInTheFrameOfTheEnabling) {
    BootAndPreload();
    RewardReadyCheck* check = MakeButton(false);
    Object(check)->SetActive(true);
    EXPECT_TRUE(check->RewardedBtn->interactable);
    EXPECT_TRUE(check->heirarchy.empty());
}

TEST_F(RewardReadyTest, ALoneRewardedInterstitialDoesNotUnlock) {
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, FillMode::Never);
    BootAndPreload();
    ASSERT_TRUE(manager()._rewardedInterstitialAd[0]);
    RewardReadyCheck* check = MakeButton(false, 0.5f);
    Object(check)->SetActive(true);
    StepSeconds(3);
    EXPECT_FALSE(check->RewardedBtn->interactable);
}

TEST_F(RewardReadyTest, WithoutARewardedUnitItSaysSoOnceAndStaysLocked) {
    Boot();
    manager()._RewardedAdUnit.clear();
    manager()._rewardedAd.clear();
    RewardReadyCheck* check = MakeButton(false, 0.5f);
    Object(check)->SetActive(true);
    StepSeconds(3);
    EXPECT_FALSE(check->RewardedBtn->interactable);
    EXPECT_EQ(log.Count("no rewarded unit 0 is configured"), 1);
}

class RecBannerTest : public FacadeTest {
  protected:
    void SetUp() override {
        FacadeTest::SetUp();
        BootAndPreload();
        gate = GameObject::Create("Gate")->AddComponent<trundlo::RemoteHandlingAds>();
        gate->adStatus[std::string(trundlo::AdKeys::RectagleBannar)] = "true";
        gate->adStatus[std::string(trundlo::AdKeys::AllAdsOff)] = "true";
        GameObject* panelObject = content::MakePanel(content::MakeCanvas("Menu"), "Result");
        panelObject->SetActive(false);
        banner = panelObject->AddComponent<trundlo::RecBanner>();
        banner->dely = 1;
    }
    GameObject* Panel() const { return banner->gameObject(); }
    trundlo::RemoteHandlingAds* gate = nullptr;
    trundlo::RecBanner* banner = nullptr;
};

TEST_F(RecBannerTest, AsksForTheRectangleAMomentAfterOpeningAndHidesItOnClose) {
    Panel()->SetActive(true);
    StepSeconds(0.9);
    EXPECT_FALSE(BannerVisible(2));
    StepSeconds(1);
    EXPECT_TRUE(BannerVisible(2));
    Panel()->SetActive(false);
    EXPECT_FALSE(BannerVisible(2));
}

TEST_F(RecBannerTest, WaitsInGameTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    Panel()->SetActive(true);
    StepSeconds(3);
    EXPECT_FALSE(manager()._bannerShowing[2]);
    Time::SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_TRUE(manager()._bannerShowing[2]);
}

TEST_F(RecBannerTest, ClosedBeforeTheWaitEndsAsksForNothing) {
    Panel()->SetActive(true);
    StepSeconds(0.5);
    Panel()->SetActive(false);
    StepSeconds(2);
    EXPECT_FALSE(manager()._bannerViews[2]);
}

TEST_F(RecBannerTest, RefusedPlacementAsksForNothing) {
    gate->adStatus[std::string(trundlo::AdKeys::RectagleBannar)] = "false";
    Panel()->SetActive(true);
    StepSeconds(2);
    EXPECT_FALSE(manager()._bannerViews[2]);
}

}  // namespace
}  // namespace facade_test
