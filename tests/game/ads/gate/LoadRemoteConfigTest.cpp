/*
 * Checks what enabling the gate takes from the remote-configuration store: the placement answers,
 * the cooldown set and the countdown length. The fixture leaves the gate disabled, so a test can
 * alter the records first and then call Enable(), which switches the gate off and on to make it
 * load again. Placements are matched by key, while the countdown is read by position from record
 * 14. Without a network or a store nothing is loaded.
 */
#include "game/ads/AdKeys.h"
#include "tests/game/ads/gate/GateTest.h"

namespace {

using testing_support::GateTest;
using trundlo::RemoteHandlingAds;
namespace AdKeys = trundlo::AdKeys;

using LoadRemoteConfigTest = GateTest;

TEST_F(LoadRemoteConfigTest, EnablingLoadsEveryPlacementOfTheShippedRecords) {
    Enable();
    EXPECT_EQ(RemoteHandlingAds::instance.get(), gate);
    EXPECT_EQ(gate->node()->scene(), engine::kKeptScene);
    EXPECT_EQ(gate->adStatus.size(), 49u);  // every key but "ads_timer"
    EXPECT_FALSE(gate->adStatus.contains(AdKeys::AdsTimer));
    EXPECT_EQ(gate->adCountdownTime, 30);
    EXPECT_EQ(log.Count("Remote config key not found: "), 0);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

TEST_F(LoadRemoteConfigTest, TheCooldownSetIsTheThirtyTwoInterstitialPlacements) {
    // The odd spellings are the keys themselves, compared character for character, so correcting
    // one here would make the two sets differ.
    const std::set<std::string, std::less<>> expected = {
        "profile_save_btn",
        "avatar_save_btnt",
        "flag_save_btn",
        "privacy_accept_btn",
        "mm_player_btn",
        "mm_setting_btn",
        "mm_eixt_btn",
        "mm_daily_reward_btn",
        "player_info_save_btn",
        "mm_garage_btn",
        "exit_no_btn",
        "setting_save_btn",
        "daily_rewarded_panel_close",
        "avatar_back_btn",
        "flag_back_btn",
        "garage_next_btn",
        "garage_back_btn",
        "mode_next_bnt",
        "mode_back_btn",
        "weather_back_btn",
        "weather_next_btn",
        "level_next_btn",
        "level_Back_btn",
        "complete_next_btn",
        "restart_level_btn",
        "home_btn",
        "pause_panel_btn",
        "after_Cutscene",
        "driver_back_btn",
        "driverSelectBtn",
        "character_select_Btn",
        "character_back_Btn",
    };
    EXPECT_EQ(gate->adsWithCooldown, expected);
    // Ties the timer's place in the key table to index 14, the position at which the countdown is
    // read from the records.
    EXPECT_EQ(AdKeys::All[14].key, "ads_timer");
}

TEST_F(LoadRemoteConfigTest, AKeyWithoutARecordIsWarnedAboutAndRefused) {
    store->RemoteData[6].key = "MM_PLAYER_BTN";  // a different key
    Enable();
    EXPECT_EQ(log.Count("Remote config key not found: mm_player_btn"), 1);
    EXPECT_FALSE(gate->CanShowAd(AdKeys::MMPlayBtn));
    EXPECT_FALSE(gate->CanShowAd("MM_PLAYER_BTN"));
}

TEST_F(LoadRemoteConfigTest, TheFirstRecordOfAKeyWinsAndAMissingOneKeepsItsEarlierValue) {
    // The copy goes to the end with the opposite answer, so "False" would show up below if the
    // last record won.
    auto extra = store->RemoteData[6];
    extra.value = "False";
    store->RemoteData.push_back(extra);
    Enable();
    EXPECT_EQ(gate->adStatus.at("mm_player_btn"), "True");

    // With the copy gone and record 6 renamed, no record has this key; loading again warns but
    // leaves the entry of the first load in place.
    store->RemoteData[6].key = "renamed";
    store->RemoteData.pop_back();
    Enable();
    EXPECT_EQ(log.Count("Remote config key not found: mm_player_btn"), 1);
    EXPECT_EQ(gate->adStatus.at("mm_player_btn"), "True");
}

TEST_F(LoadRemoteConfigTest, TheCountdownDurationComesFromRecordFourteen) {
    struct Case {
        std::string value;
        float expected;
        bool warns;
    };
    // The whole text has to be a finite number, with spaces around it allowed; zero and negative
    // values are taken as they are.
    const std::vector<Case> cases = {
        {"12.5", 12.5f, false}, {"0", 0, false},   {"-3", -3, false},
        {" 20 ", 20, false},    {"abc", 30, true}, {"", 30, true},
        {"10s", 30, true},      {"inf", 30, true}, {"nan", 30, true},
    };
    for (const Case& c : cases) {
        // Put back before each load because a refused value leaves the field as it was: after " 20
        // ", "abc" would otherwise keep 20.
        gate->adCountdownTime = 30;
        log.Clear();
        store->RemoteData[14].value = c.value;
        Enable();
        EXPECT_EQ(gate->adCountdownTime, c.expected) << '"' << c.value << '"';
        EXPECT_EQ(log.Count("Failed to parse ads_timer."), c.warns ? 1 : 0)
            << '"' << c.value << '"';
    }

    // Read by position: the record's key is not looked at.
    store->RemoteData[14].key = "something_else";
    store->RemoteData[14].value = "45";
    Enable();
    EXPECT_EQ(gate->adCountdownTime, 45);
}

TEST_F(LoadRemoteConfigTest, AShortRecordListKeepsTheCountdownDurationAndSaysWhy) {
    // Leaves records 0 to 13, so position 14 is past the end.
    store->RemoteData.resize(14);
    gate->adCountdownTime = 12;
    Enable();
    EXPECT_EQ(gate->adCountdownTime, 12);
    EXPECT_TRUE(log.Contains("no ads_timer record 14"));
}

TEST_F(LoadRemoteConfigTest, WithoutAConnectionNothingIsLoadedUntilEnabledAgainOnline) {
    engine::Device::PinNetwork(engine::NetworkLink::None);
    Enable();
    // Being offline stops the loading, not the gate's registration as the instance.
    EXPECT_EQ(RemoteHandlingAds::instance.get(), gate);
    EXPECT_TRUE(gate->adStatus.empty());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(gate->CanShowAd(AdKeys::MMRewardedBtn));

    engine::Device::PinNetwork(engine::NetworkLink::MobileData);
    Enable();
    EXPECT_TRUE(gate->CanShowAd(AdKeys::MMRewardedBtn));
}

TEST_F(LoadRemoteConfigTest, WithoutAStoreNothingIsLoaded) {
    engine::Destroy(store->node());
    Step();
    Enable();
    EXPECT_TRUE(gate->adStatus.empty());
    // One warning for the absent store, not one for each key.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

}  // namespace
