// The facade's start: the remove-ads switch from the preferences, one facade per run, and
// the debug switch that silences it.
#include <optional>
#include <ostream>
#include <string>

#include "tests/game/ads/facade/FacadeTest.h"

namespace facade_test {
namespace {

using namespace engine;
using trundlo::AdsController;

// One case: the preference as it stands before the start, with nullopt for no key at all, and the
// _adsRemoved value expected afterwards.
struct StoredSwitch {
    std::optional<int> stored;
    bool removed;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing case would be shown as raw bytes.
void PrintTo(const StoredSwitch& s, std::ostream* os) {
    *os << (s.stored ? std::to_string(*s.stored) : std::string("absent"));
}

class AdsRemovedPreference : public FacadeTest,
                             public ::testing::WithParamInterface<StoredSwitch> {};

TEST_P(AdsRemovedPreference, OnlyOneMeansRemoved) {
    // Written before the boot, because the facade reads the switch at its start.
    if (GetParam().stored) Prefs::SetInt("AdsRemoved", *GetParam().stored);
    Boot();
    EXPECT_EQ(ads()._adsRemoved, GetParam().removed);
    ASSERT_TRUE(Prefs::HasKey("AdsRemoved"));
    // A missing key is created with 0, while a stored value is left as it was: 2 counts as not
    // removed but stays 2.
    EXPECT_EQ(Prefs::GetInt("AdsRemoved"), GetParam().stored.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Stored, AdsRemovedPreference,
                         ::testing::Values(StoredSwitch{std::nullopt, false},
                                           StoredSwitch{0, false}, StoredSwitch{1, true},
                                           StoredSwitch{2, false}));

TEST_F(FacadeTest, RemoveAdsIsKeptForTheNextRun) {
    Boot();
    ads().RemoveAds();
    EXPECT_TRUE(ads()._adsRemoved);
    // Reload drops whatever was held only in memory, so the second boot sees the switch only if
    // RemoveAds saved it. The world reset takes the first facade away, so the flag cannot come
    // from the old object.
    Prefs::Reload();
    World::Reset();
    Boot();
    EXPECT_TRUE(ads()._adsRemoved);
}

TEST_F(FacadeTest, FacadeIsKeptAcrossSceneLoadsWithItsPanel) {
    Boot();
    // Kept as a plain address, to show after the load that the instance is the same object and not
    // a fresh one with equal values.
    AdsController* first = &ads();
    Scenes::LoadScene(1);
    Step(2);
    ASSERT_TRUE(AdsController::Instance);
    EXPECT_EQ(AdsController::Instance.get(), first);
    EXPECT_TRUE(panel()._Timer_Panel);
    EXPECT_TRUE(panel().BlackBackgroundImageForBanners);
    EXPECT_TRUE(ads()._admobManager);
    EXPECT_TRUE(ads()._admobManager->_TestMode);  // handed over at the facade's start
}

TEST_F(FacadeTest, ASecondFacadeRemovesItselfAndLeavesTheFirstAlone) {
    Boot();
    AdsController* first = &ads();
    // The scene's builder must be registered before LoadScene(1). It makes a second facade whose
    // TestMode differs from the usual setup.
    World::Get().RegisterScene(1, "MainMenu", [] {
        auto* copy = Node::Create("AdsController")->Add<AdsController>();
        copy->TestMode = false;
    });
    // Set after the first facade has started, so that one still holds false. If the copy passed
    // its own state on, the check on _adsRemoved below would find true.
    Prefs::SetInt("AdsRemoved", 1);  // what the copy reads at its start
    Scenes::LoadScene(1);
    Step(2);
    EXPECT_EQ(AdsController::Instance.get(), first);
    EXPECT_FALSE(first->_adsRemoved);
    EXPECT_EQ(World::Get().FindAll<AdsController>(true).size(), 1u);
}

TEST_F(FacadeTest, DebugModeDecidesWhetherTheFacadeLogsAtAll) {
    Boot();
    // Drops the start-up lines, so the empty log below speaks only for the two requests.
    log.Clear();
    ads().ShowInterstitialAd_Max();
    ads().ShowRewardedAd_Max([] {});
    EXPECT_TRUE(log.lines.empty());

    ads().DebugMode = true;
    ads().ShowBannerAd_Max(0);
    EXPECT_TRUE(log.Contains("###AdsController### Max SDK is removed from project, Please Add"));
}

TEST_F(FacadeTest, MaxRequestsRunNoCallback) {
    Boot();
    // One counter serves the reward and the failure callbacks of both requests, so any callback at
    // all would raise it.
    int calls = 0;
    ads().ShowRewardedAd_Max([&] { ++calls; }, [&] { ++calls; });
    ads().ShowRewardedAd_Loading_Max_Custom(
        true, true, false, false, [&] { ++calls; }, [&] { ++calls; });
    // Five seconds is longer than the three-second countdown of the loading requests, so a late
    // callback would be caught too.
    StepSeconds(5);
    EXPECT_EQ(calls, 0);
    // The custom settings are not applied: the saved defaults are.
    EXPECT_FALSE(panel().ShowLoadingBar);
    EXPECT_TRUE(panel().ShowBackground);
}

}  // namespace
}  // namespace facade_test
