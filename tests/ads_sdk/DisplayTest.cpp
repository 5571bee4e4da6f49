// What is on the screen: the shown full-screen advert and how the player ends it, banners,
// and the app-state notifier following the engine's focus.
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/AppStateNotifier.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/FullScreenAds.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using ads::AdDisplay;

// Gives the tests one list of events, so that the order of events from an advert and its reward
// callback can be checked together.
class DisplayTest : public testing_support::EngineTest {
  protected:
    // The advert arrives through a callback, so a second is stepped before returning; the result
    // is null if none has come by then.
    std::shared_ptr<ads::RewardedAd> LoadRewarded() {
        std::shared_ptr<ads::RewardedAd> ad;
        ads::RewardedAd::Load("rewarded", {}, [&](auto a, auto) { ad = a; });
        StepSeconds(1);
        return ad;
    }
    // Events of `ad`, in the order they arrive.
    void Record(ads::FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened.Subscribe([this] { events.push_back("opened"); });
        ad.OnAdFullScreenContentClosed.Subscribe([this] { events.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Subscribe(
            [this](auto e) { events.push_back("failed:" + e->Message()); });
        ad.OnAdPaid.Subscribe(
            [this](auto v) { events.push_back("paid:" + std::to_string(v->valueMicros)); });
    }
    // Filled by Record's subscriptions and by the reward callbacks the tests pass to Show.
    std::vector<std::string> events;
};

TEST_F(DisplayTest, ARewardedAdvertWatchedToTheEndPaysBeforeItCloses) {
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show([this](ads::Reward) { events.push_back("reward"); });
    auto shown = AdDisplay::Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, ads::AdFormat::Rewarded);
    EXPECT_TRUE(shown->hasReward);
    // An advert that is up cannot be shown a second time.
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_TRUE(AdDisplay::WatchToReward());
    // Watching to the end starts the closing but leaves the advert on the screen until the steps
    // below, and one that is closing cannot be closed early.
    EXPECT_TRUE(AdDisplay::Shown()->closing);
    EXPECT_FALSE(AdDisplay::CloseEarly());
    Step(2);
    EXPECT_FALSE(AdDisplay::Shown());
    // The payment is in millionths of a currency unit, so 1000 is 0.001. It comes for the showing,
    // before the player has earned the reward.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid:1000", "reward", "closed"}));
    EXPECT_FALSE(AdDisplay::WatchToReward());
}

TEST_F(DisplayTest, ClosedEarlyPaysNothingAndAFailedOpenNeverOpens) {
    auto ad = LoadRewarded();
    Record(*ad);
    ad->Show([this](ads::Reward) { events.push_back("reward"); });
    Step();
    AdDisplay::CloseEarly();
    Step();
    // The payment for the showing stays; what closing early loses is the reward.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid:1000", "closed"}));

    events.clear();
    auto second = LoadRewarded();
    Record(*second);
    second->Show(nullptr);
    // Called before a step, so the failure takes the place of the opened event and no payment
    // follows.
    AdDisplay::FailToOpen("no window");
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"failed:no window"}));
    // It has left the screen: the next advert can show.
    EXPECT_FALSE(AdDisplay::Shown());
    EXPECT_TRUE(LoadRewarded()->CanShowAd());
}

TEST_F(DisplayTest, OnlyOneFullScreenAdvertIsUpAtATime) {
    auto first = LoadRewarded();
    auto second = LoadRewarded();
    first->Show(nullptr);
    EXPECT_FALSE(second->CanShowAd());
    // Until its closed event is delivered the first one is still on the screen.
    AdDisplay::CloseEarly();
    EXPECT_FALSE(second->CanShowAd());
    Step();
    EXPECT_TRUE(second->CanShowAd());
    // The screen is free by now, so it is the destroying alone that makes the second advert unfit
    // to show.
    second->Destroy();
    EXPECT_FALSE(second->CanShowAd());
}

TEST_F(DisplayTest, BannersAreDrawnOnceLoadedWhileVisibleUntilDestroyed) {
    auto view =
        ads::BannerView::Create("banner", ads::AdSize::MediumRectangle(), ads::AdPosition::Center);
    int loaded = 0;
    view->OnBannerAdLoaded.Subscribe([&] { loaded++; });
    view->LoadAd({});
    // A view is listed as soon as a load is asked for, before there is a picture to draw.
    auto banners = AdDisplay::Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_FALSE(banners[0].loaded);
    StepSeconds(1);
    EXPECT_EQ(loaded, 1);
    // The list is asked for again, to read the state after the load.
    banners = AdDisplay::Banners();
    EXPECT_TRUE(banners[0].loaded && banners[0].visible);
    EXPECT_EQ(banners[0].size, ads::AdSize::MediumRectangle());
    view->Hide();
    EXPECT_FALSE(AdDisplay::Banners()[0].visible);
    view->Destroy();
    EXPECT_TRUE(AdDisplay::Banners().empty());
    // A destroyed view takes no new load, so the count stays at 1.
    view->LoadAd({});
    StepSeconds(1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(DisplayTest, TheAppStateFollowsTheEnginesFocusChanges) {
    std::vector<ads::AppState> states;
    int id = ads::AppStateEventNotifier::Subscribe([&](ads::AppState s) { states.push_back(s); });
    World::Get().SetFocused(true);  // no change
    World::Get().SetFocused(false);
    World::Get().SetFocused(true);
    // Focus changes are held until the next step, then delivered one by one in order: the quick
    // loss and return gives two states, not just the last.
    EXPECT_TRUE(states.empty());
    Step();
    EXPECT_EQ(states,
              (std::vector<ads::AppState>{ads::AppState::Background, ads::AppState::Foreground}));
    ads::AppStateEventNotifier::Unsubscribe(id);
    World::Get().SetFocused(false);
    Step();
    // The loss of focus after unsubscribing adds no third state.
    EXPECT_EQ(states.size(), 2u);
}

}  // namespace
