/*
 * Checks whether an advert placement may show at a given moment. A placement passes when its
 * loaded value reads true, and some placements also share one countdown: the first to pass starts
 * it, and the others are refused until it has run out in real time. PlacementCheck adds a global
 * switch on top of the placement's own answer. Tests write values to the store first and then call
 * Enable, so that the gate picks them up. The notice for a refused advert is timed apart from all
 * this, in game time.
 */
#include "game/ads/AdKeys.h"
#include "game/ads/PlacementCheck.h"
#include "tests/game/ads/gate/GateTest.h"

namespace {

using testing_support::GateTest;
using trundlo::PlacementCheck;
using trundlo::RemoteHandlingAds;
namespace AdKeys = trundlo::AdKeys;

using CanShowAdTest = GateTest;

TEST_F(CanShowAdTest, OnlyAValueThatReadsTrueInAnyCaseAllows) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"True", true}, {"TRUE", true}, {"true", true}, {"tRuE", true},   {"False", false},
        {"1", false},   {"yes", false}, {"", false},    {" true", false}, {"true ", false},
    };
    for (const auto& [value, allows] : cases) {
        SetValue(AdKeys::MMRewardedBtn, value);
        // Enabled again for each case so that the gate reads the value just written. Letter case
        // is ignored, but surrounding spaces are not trimmed, so " true" refuses.
        Enable();
        EXPECT_EQ(gate->CanShowAd(AdKeys::MMRewardedBtn), allows) << '"' << value << '"';
    }
    // A key with no loaded value is refused, not allowed by default.
    EXPECT_FALSE(gate->CanShowAd("never_loaded"));
}

TEST_F(CanShowAdTest, ASecondCooldownPlacementWithinTheCountdownIsRefused) {
    Enable();
    EXPECT_TRUE(gate->CanShowAd(AdKeys::MMPlayBtn));
    // The accepted placement sets 30 seconds. Ten pass before the refusals and another 20.1 later
    // on, 30.1 in total, which is just enough for the next one to pass.
    EXPECT_FLOAT_EQ(gate->globalAdCountdown, 30);
    StepSeconds(10);
    float left = gate->globalAdCountdown;
    EXPECT_FALSE(gate->CanShowAd(AdKeys::MMSettingBtn));
    EXPECT_FALSE(gate->CanShowAd(AdKeys::MMPlayBtn));
    EXPECT_EQ(gate->globalAdCountdown, left);  // a refusal does not restart it

    // Placements outside the cooldown set pass meanwhile and leave it alone.
    for (std::string_view key : {AdKeys::LeftBanner, AdKeys::RectagleBannar, AdKeys::MMRewardedBtn,
                                 AdKeys::ResumeBtn, AdKeys::OPenApp, AdKeys::AllAdsOff})
        EXPECT_TRUE(gate->CanShowAd(key)) << key;
    EXPECT_EQ(gate->globalAdCountdown, left);

    StepSeconds(20.1);
    EXPECT_TRUE(gate->CanShowAd(AdKeys::MMSettingBtn));
}

TEST_F(CanShowAdTest, TheCountdownRunsInRealTimeWhileTheGameIsPaused) {
    Enable();
    ASSERT_TRUE(gate->CanShowAd(AdKeys::PausePanelBtn));
    // The countdown must run out with the game stopped, since a player waiting on the pause panel
    // would otherwise be held to it indefinitely.
    engine::Time::SetGameSpeed(0);
    StepSeconds(30.1);
    EXPECT_LE(gate->globalAdCountdown, 0);
    EXPECT_TRUE(gate->CanShowAd(AdKeys::HomeBtn));
}

TEST_F(CanShowAdTest, ARefusedCooldownPlacementDoesNotStartTheCountdown) {
    // The value is checked before the countdown is started, so a switched-off placement cannot use
    // up the turn of the next one.
    SetValue(AdKeys::MMPlayBtn, "False");
    Enable();
    EXPECT_FALSE(gate->CanShowAd(AdKeys::MMPlayBtn));
    EXPECT_EQ(gate->globalAdCountdown, 0);
    EXPECT_TRUE(gate->CanShowAd(AdKeys::MMSettingBtn));
}

TEST_F(CanShowAdTest, ACountdownOfZeroOrLessNeverRefuses) {
    for (const char* timer : {"0", "-5"}) {
        store->RemoteData[14].value = timer;
        Enable();
        // Clears what the previous pass left behind. The first call then sets the countdown to 0
        // or -5, and as neither is above zero the second call passes too.
        gate->globalAdCountdown = 0;
        EXPECT_TRUE(gate->CanShowAd(AdKeys::MMPlayBtn)) << timer;
        EXPECT_TRUE(gate->CanShowAd(AdKeys::MMPlayBtn)) << timer;
    }
}

TEST_F(CanShowAdTest, ThePlacementCheckAsksTheKeyBeforeTheGlobalSwitch) {
    EXPECT_FALSE(PlacementCheck(AdKeys::MMPlayBtn));  // no gate enabled yet

    SetValue(AdKeys::AllAdsOff, "False");
    Enable();
    EXPECT_FALSE(PlacementCheck(AdKeys::MMPlayBtn));
    // The order of the two questions shows here: the key's own check passed and started the
    // countdown before the global switch refused. Asking the switch first would leave it at 0.
    EXPECT_GT(gate->globalAdCountdown, 0);  // started by the key's own term

    SetValue(AdKeys::AllAdsOff, "True");
    Enable();
    // Enabling the gate again does not clear the countdown started above, so this placement is
    // refused even with the switch on. The rewarded button is outside the shared countdown and
    // passes.
    EXPECT_FALSE(PlacementCheck(AdKeys::MMSettingBtn));  // still counting down
    EXPECT_TRUE(PlacementCheck(AdKeys::MMRewardedBtn));
    // Keys are matched exactly, so a differently spelled one has no value and is refused.
    EXPECT_FALSE(PlacementCheck("MM_REWAEDED_BTN"));

    engine::Destroy(gate->node());
    // The instance is cleared once the destruction has gone through, and from then on the check
    // refuses as it did before a gate existed.
    Step();
    EXPECT_FALSE(RemoteHandlingAds::instance);
    EXPECT_FALSE(PlacementCheck(AdKeys::MMRewardedBtn));
}

TEST_F(CanShowAdTest, TheNoticeShowsForFourSecondsOfGameTime) {
    Enable();
    gate->AdNotShow();
    EXPECT_TRUE(notice->isActive());
    StepSeconds(2);
    gate->AdNotShow();
    // The calls come at 0 s and 2 s. At 4.1 s the first call's four seconds have ended and hidden
    // the notice, although the second call's run until 6 s.
    StepSeconds(2.1);
    EXPECT_FALSE(notice->isActive());  // each call hides it when its own four seconds end
    StepSeconds(2);
    // At 6.1 s both waits are finished, so no sequence may be left running.
    EXPECT_EQ(engine::World::Get().runningSequenceCount(), 0u);

    gate->AdNotShow();
    engine::Time::SetGameSpeed(0);
    StepSeconds(10);
    EXPECT_TRUE(notice->isActive());  // a paused game holds the notice up
    engine::Time::SetGameSpeed(1);
    StepSeconds(4.1);
    EXPECT_FALSE(notice->isActive());
}

}  // namespace
