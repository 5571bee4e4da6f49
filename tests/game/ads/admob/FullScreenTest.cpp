// Interstitial, rewarded and rewarded-interstitial units: show, reward, close, reload, the
// not-ready path, load failures, the paid event and unconfigured indices.
#include "platform/app_services/Analytics.h"
#include "tests/game/ads/admob/AdmobTest.h"

namespace admob_test {
namespace {

using namespace engine;
using ads::AdDisplay;
using ads::AdFormat;

// Takes the full-screen units from a finished preload through show, reward, close and reload, and
// sends them wrong or badly timed calls. A show puts the advert up at once, while the SDK's events
// are queued and need Settle to arrive. Closing an advert starts the next load, so tests that want
// a loading unit or a failing load first show and close the preloaded advert. The last part checks
// the analytics event sent when an advert pays, and that an index without a unit does no more than
// log.
class FullScreenTest : public AdmobTest {
  protected:
    void SetUp() override {
        AdmobTest::SetUp();
        Boot();
        StartAndPreload();
    }
};

TEST_F(FullScreenTest, AnInterstitialShowsWithTheBannersHiddenAndTheNextOneLoadsAfterItCloses) {
    facade().ShowBannerAd_Admob(0);
    facade().ShowBannerAd_Admob(1);
    StepSeconds(1);
    ASSERT_TRUE(BannerVisible(0) && BannerVisible(1));
    // Kept so that the used advert can be checked for destruction after the close, and told from
    // its replacement.
    auto first = m()._interstitialAd[0];
    ASSERT_TRUE(first);

    facade().ShowInterstitialAd_Admob();
    EXPECT_TRUE(Shows(AdFormat::Interstitial));
    // The banners are down and app-open adverts are held off as soon as the show returns, before
    // the Opened event has arrived.
    EXPECT_FALSE(BannerVisible(0));
    EXPECT_FALSE(BannerVisible(1));
    EXPECT_FALSE(m().CanShowAppOpen);
    Settle();
    EXPECT_TRUE(log.Contains("Interstitial ad 0 full screen content Opened. "));

    ASSERT_TRUE(AdDisplay::WatchToReward());
    Settle();
    EXPECT_TRUE(log.Contains("Interstitial ad 0 full screen content Closed. "));
    EXPECT_TRUE(BannerVisible(0));
    EXPECT_TRUE(BannerVisible(1));
    EXPECT_TRUE(m().CanShowAppOpen);
    EXPECT_TRUE(first->destroyed());
    // Settle's three steps are enough for the close to arrive and the next load to begin, but not
    // for it to finish; the second stepped after this brings the new advert.
    EXPECT_TRUE(m().isLoadingInterstitialAd[0]);
    StepSeconds(1);
    ASSERT_TRUE(m()._interstitialAd[0]);
    EXPECT_NE(m()._interstitialAd[0], first);
    EXPECT_TRUE(m()._interstitialAd[0]->CanShowAd());
}

enum class Player { Watches, ClosesEarly, CannotOpen };
// rewards is how often the reward callback must run for this ending, and line is the log text that
// only has to be contained in the output.
struct Ending {
    const char* name;
    Player player;
    int rewards;
    const char* line;
};
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class RewardedEnding : public FullScreenTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RewardedEnding, PaysOnlyAWatchedAdvertAndReloadsBeforeTheFacadeHearsOfTheClose) {
    int rewards = 0, failures = 0, closes = 0;
    bool loadingWhenClosed = false;
    // The loading flag is read inside the handler, since the order is what matters: by the time a
    // listener hears of the close, the unit must already be loading again. Looking after Settle
    // could not tell which came first.
    m().FullScreenAd_Closed.Subscribe([&] {
        closes++;
        loadingWhenClosed = m().isLoadingRewardedAd[0];
    });
    m().ShowRewardedAd(
        0, [&] { rewards++; }, [&] { failures++; });
    ASSERT_TRUE(Shows(AdFormat::Rewarded));
    Settle();
    switch (GetParam().player) {
        case Player::Watches:
            AdDisplay::WatchToReward();
            break;
        case Player::ClosesEarly:
            AdDisplay::CloseEarly();
            break;
        case Player::CannotOpen:
            AdDisplay::FailToOpen("screen busy");
            break;
    }
    Settle();
    EXPECT_EQ(rewards, GetParam().rewards);
    // The failure callback belongs to a show that finds no advert ready. An advert that was ready
    // but couldn't open doesn't run it; that ending is told by the log line and by
    // FullScreenAd_Closed, raised once as for the other two.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(loadingWhenClosed);
    EXPECT_TRUE(m().CanShowAppOpen);
    EXPECT_TRUE(log.Contains(GetParam().line)) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RewardedEnding,
    ::testing::Values(
        Ending{"Watched", Player::Watches, 1, "Rewarded ad full screen content Closed."},
        Ending{"ClosedEarly", Player::ClosesEarly, 0, "Rewarded ad full screen content Closed."},
        Ending{"FailedToOpen", Player::CannotOpen, 0,
               "Rewarded ad failed to open full screen content with error : screen busy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreenTest, AShowWhileTheAdIsStillLoadingFailsAtOnceAndLeavesTheLoadRunning) {
    // Using up the preloaded advert is how the test gets a unit that is loading and holds nothing;
    // the two asserts below make sure of that before the real call.
    m().ShowRewardedAd(0, nullptr, nullptr);
    Settle();
    AdDisplay::CloseEarly();
    Settle();
    ASSERT_TRUE(m().isLoadingRewardedAd[0]);
    ASSERT_FALSE(m()._rewardedAd[0]);
    log.Clear();
    int failures = 0;
    // This show finds no advert, asks for a load and is refused because one is running. The
    // failure callback has run by the time the call returns, without a step.
    m().ShowRewardedAd(0, nullptr, [&] { failures++; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains("_RewardedAdUnit Already Loading"));
    EXPECT_TRUE(log.Contains("Rewarded ad at index 0 is not ready yet so Loading it"));
    // An absent failure callback is skipped.
    m().ShowRewardedAd(0, nullptr, nullptr);
    // The load begun by the first close was left alone by both refused shows and now delivers.
    StepSeconds(1);
    EXPECT_TRUE(m()._rewardedAd[0]);
}

TEST_F(FullScreenTest, ALoadRequestForAReadyUnitIsRefusedAndTheAdStaysHeld) {
    auto ready = m()._rewardedInterstitialAd[0];
    ASSERT_TRUE(ready);
    m().RequestAndLoadRewarded_InterstitalAd(0);
    // The same line is logged for a unit that already holds an advert, so it doesn't prove that a
    // load is running.
    EXPECT_TRUE(log.Contains("_RewardedInterstitalAdUnit is loading"));
    // Long enough for a new load to finish, so a request wrongly let through would show up as a
    // different advert.
    StepSeconds(1);
    EXPECT_EQ(m()._rewardedInterstitialAd[0], ready);
    EXPECT_FALSE(ready->destroyed());
}

TEST_F(FullScreenTest, AHeldAdTheSdkCannotShowTakesTheNotReadyPathAndIsNotReplaced) {
    // With the interstitial on screen the SDK can't show another advert, so the rewarded
    // interstitial is held and yet not ready.
    facade().ShowInterstitialAd_Admob();
    ASSERT_TRUE(Shows(AdFormat::Interstitial));
    auto held = m()._rewardedInterstitialAd[0];
    int rewards = 0, failures = 0;
    m().ShowRewardedInterstitalAd(
        0, [&] { rewards++; }, [&] { failures++; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains("Rewarded Interstitial ad at index0 is not ready yet so Loading it"));
    // The log speaks of loading, but the load request is refused for a unit that holds an advert,
    // so the same one waits for a later show.
    EXPECT_EQ(m()._rewardedInterstitialAd[0], held);
    EXPECT_TRUE(Shows(AdFormat::Interstitial));
}

TEST_F(FullScreenTest, ALoadFailureIsLoggedWithTheExtraLinesAndFreesTheUnit) {
    m()._ExtraErrorLogs = true;
    // With DebugMode off the lines marked ###ADMOB### stop, while the error details asked for by
    // _ExtraErrorLogs must still come.
    facade().DebugMode = false;
    log.Clear();
    // Set after the preload, so the interstitial already held still shows; it is the load after
    // its close that fails.
    ads::SimulatedAdNetwork::SetFill(AdFormat::Interstitial, ads::FillMode::Never);
    ads::SimulatedAdNetwork::Format(AdFormat::Interstitial).errorText = "No fill here.";
    m().ShowInterstitialAd(0);
    AdDisplay::WatchToReward();
    StepSeconds(1);
    EXPECT_FALSE(m()._interstitialAd[0]);
    // The flag must be cleared on failure, or later load requests would be refused as already
    // loading.
    EXPECT_FALSE(m().isLoadingInterstitialAd[0]);
    EXPECT_TRUE(log.Contains("Load error string: No fill here."));
    EXPECT_TRUE(log.Contains("Response info: network=simulated, format=interstitial"));
    EXPECT_FALSE(log.Contains("###ADMOB###"));
}

TEST_F(FullScreenTest, WithoutRewardedInterstitialUnitsTheShowLogsAndRunsNoCallback) {
    // The list is emptied after the preload. An empty list differs from an advert that isn't
    // ready: the show logs and returns without running even the failure callback, so both
    // callbacks share one counter that must stay at 0.
    m()._RewardedInterstitalAdUnit.clear();
    int calls = 0;
    m().ShowRewardedInterstitalAd(
        0, [&] { calls++; }, [&] { calls++; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("###ADMOB### _RewardedInterstitalAdUnit is Null ###ADMOB###"));
}

struct Paid {
    AdFormat format;
    const char* label;
};

class PaidEvent : public FullScreenTest, public ::testing::WithParamInterface<Paid> {};

TEST_P(PaidEvent, SendsSixParametersWithTheValueInCurrencyUnits) {
    app_services::Analytics::SetAnalyticsCollectionEnabled(true);
    // Of these settings, 25000 and "EUR" are what the event must carry. The SDK gives the value in
    // millionths of a currency unit, so 25000 / 1,000,000 is the 0.025 expected below.
    ads::SimulatedAdNetwork::Format(GetParam().format) = {
        ads::FillMode::Always, 1, 1, 0.5, "", 25000, "EUR"};
    switch (GetParam().format) {
        case AdFormat::Interstitial:
            m().ShowInterstitialAd(0);
            break;
        case AdFormat::Rewarded:
            m().ShowRewardedAd(0, nullptr, nullptr);
            break;
        case AdFormat::Banner:
            m().Show_BannerAd(2);
            break;
        default:
            FAIL();
    }
    // Time for the banner to load first, as it is requested only now, and for the paid event to
    // arrive.
    StepSeconds(1);
    // Points into the analytics list at the last matching event; nothing is stepped after the
    // search, so the list doesn't change under it.
    const app_services::AnalyticsEvent* impression = nullptr;
    for (auto& e : app_services::Analytics::events())
        if (e.name == "ad_impression") impression = &e;
    ASSERT_TRUE(impression);
    ASSERT_EQ(impression->parameters.size(), 6u);
    const char* names[] = {"ad_platform", "ad_source", "ad_unit_name",
                           "ad_format",   "value",     "currency"};
    // The order of the parameters is checked along with their names, and the checks below rely on
    // it to pick values by index.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(impression->parameters[i].name, names[i]);
    auto text = [&](std::size_t i) {
        // std::get throws if the parameter holds another type, so this also checks that the value
        // was sent as text.
        return std::get<std::string>(impression->parameters[i].value);
    };
    EXPECT_EQ(text(0), "AdMob");
    EXPECT_EQ(text(1), "AdMob");
    EXPECT_EQ(text(3), GetParam().label);
    EXPECT_DOUBLE_EQ(std::get<double>(impression->parameters[4].value), 0.025);
    EXPECT_EQ(text(5), "EUR");
}

INSTANTIATE_TEST_SUITE_P(Formats, PaidEvent,
                         ::testing::Values(Paid{AdFormat::Interstitial, "Interstitial Ad"},
                                           Paid{AdFormat::Rewarded, "Rewarded Ad"},
                                           Paid{AdFormat::Banner, "Banner"}));

TEST_F(FullScreenTest, AnAbsentPaidValueSendsNothing) {
    app_services::Analytics::SetAnalyticsCollectionEnabled(true);
    // Calls the sender directly with no value. The warning must be logged and no impression
    // recorded, not even one with a value of zero.
    m().SendPaidEvent(std::nullopt, "Banner", "unit");
    EXPECT_TRUE(log.Contains("AdValue is null in OnAdPaid callback."));
    for (auto& e : app_services::Analytics::events()) EXPECT_NE(e.name, "ad_impression");
}

TEST_F(FullScreenTest, AnIndexWithNoConfiguredUnitIsLoggedOnceAndChangesNothing) {
    using trundlo::AdmobManager;
    // Each full-screen format has one unit, so 1 is the first index past the end; the banners have
    // three, so theirs is 3. The -1 entries try the other side of the range. Each name is the text
    // expected in the log, so it must match the method called beside it.
    const std::vector<std::pair<const char*, std::function<void(AdmobManager&)>>> calls = {
        {"ShowInterstitialAd", [](AdmobManager& m) { m.ShowInterstitialAd(1); }},
        {"RequestAndLoadInterstitialAd",
         [](AdmobManager& m) { m.RequestAndLoadInterstitialAd(-1); }},
        {"DestroyInterstitialAd", [](AdmobManager& m) { m.DestroyInterstitialAd(5); }},
        {"ShowRewardedAd",
         [](AdmobManager& m) {
             // Neither callback may run here, unlike the path for an advert that isn't ready,
             // which reports to the failure callback.
             m.ShowRewardedAd(
                 1, [] { FAIL(); }, [] { FAIL(); });
         }},
        {"RequestAndLoadRewardedAd", [](AdmobManager& m) { m.RequestAndLoadRewardedAd(1); }},
        {"DestroyRewardedlAd", [](AdmobManager& m) { m.DestroyRewardedlAd(1); }},
        {"ShowRewardedInterstitalAd",
         [](AdmobManager& m) {
             m.ShowRewardedInterstitalAd(
                 1, [] { FAIL(); }, [] { FAIL(); });
         }},
        {"RequestAndLoadRewarded_InterstitalAd",
         [](AdmobManager& m) { m.RequestAndLoadRewarded_InterstitalAd(1); }},
        {"DestroyRewarded_InterstitalAd",
         [](AdmobManager& m) { m.DestroyRewarded_InterstitalAd(1); }},
        {"Show_BannerAd", [](AdmobManager& m) { m.Show_BannerAd(3); }},
        {"Hide_BannerAd", [](AdmobManager& m) { m.Hide_BannerAd(3); }},
        {"Destroy_BannerAd", [](AdmobManager& m) { m.Destroy_BannerAd(-1); }},
        {"LoadAndShow_BannerAd", [](AdmobManager& m) { m.LoadAndShow_BannerAd(3); }},
        {"LoadAndShow_BannerAd_UPDATED",
         [](AdmobManager& m) { m.LoadAndShow_BannerAd_UPDATED(3); }},
    };
    for (auto& [name, call] : calls) {
        log.Clear();
        call(m());
        // Settled before counting, so that a line logged late by an event would also break the
        // count of one.
        Settle();
        EXPECT_EQ(log.lines.size(), 1u) << name;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << name;
        EXPECT_TRUE(log.Contains(std::string("AdmobManager.") + name + ": no ")) << name;
    }
    // After all the calls the preloaded adverts are still held and no banner view was made, so the
    // bad indices, the destroy calls among them, touched no real unit.
    EXPECT_TRUE(m()._interstitialAd[0] && m()._rewardedAd[0] && m()._rewardedInterstitialAd[0]);
    EXPECT_TRUE(AdDisplay::Banners().empty());
}

}  // namespace
}  // namespace admob_test
