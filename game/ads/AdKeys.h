/*
 * Defines the placement keys as compile-time strings and gathers them in one table, each with a
 * flag for the cooldown set. The constants are declared in the same order as their entries in All,
 * and the table refers to them by name, so each key's text is spelled once here. Code that needs
 * one placement can use its constant, while code that handles them all can walk the table.
 */
#pragma once
// The placement keys: one remote-configuration key per advert placement, in a fixed order.
#include <array>
#include <string_view>

namespace trundlo {

// A plain aggregate filled by position, key first and flag second, which is how the entries of All
// are written. Reordering the fields would break those initialisers.
struct AdKey {
    // Does not own its text; the entries in All view string literals, which live as long as the
    // program.
    std::string_view key;
    // Set for 32 of the 50 entries in All. It is stored per entry and cannot be worked out from
    // the key's text.
    bool cooldown;  // a member of the interstitial cooldown set
};

namespace AdKeys {
// The text is the key itself, and string_view compares it byte for byte, so case and spelling both
// count. Changing a value here means changing the same key in the remote configuration.
inline constexpr std::string_view LeftBanner = "left_banner";
inline constexpr std::string_view RightBanner = "right_banner";
inline constexpr std::string_view ProfileSaveBtn = "profile_save_btn";
inline constexpr std::string_view AvatarSaveBtn = "avatar_save_btnt";
inline constexpr std::string_view FlagSaveBtn = "flag_save_btn";
inline constexpr std::string_view PrivacyAcceptBtn = "privacy_accept_btn";
inline constexpr std::string_view MMPlayBtn = "mm_player_btn";
inline constexpr std::string_view MMSettingBtn = "mm_setting_btn";
inline constexpr std::string_view MMEixtBtn = "mm_eixt_btn";
inline constexpr std::string_view MMRewardedBtn = "mm_rewaeded_Btn";
inline constexpr std::string_view MMDailyRewardBtn = "mm_daily_reward_btn";
inline constexpr std::string_view PlayerInfoSaveBtn = "player_info_save_btn";
inline constexpr std::string_view MMGarageBtn = "mm_garage_btn";
// Outside the cooldown set, unlike the garage button listed just before it.
inline constexpr std::string_view MMSkipBtn = "mm_skip_btn";
// Seven rows of two entries come before it in All, which puts it at index 14 counting from zero.
// Inserting or removing an entry ahead of it would shift that position.
inline constexpr std::string_view AdsTimer = "ads_timer";
inline constexpr std::string_view ExitNoBtn = "exit_no_btn";
inline constexpr std::string_view SettingSaveBtn = "setting_save_btn";
inline constexpr std::string_view DailyRewardedPanelCloseBtn = "daily_rewarded_panel_close";
inline constexpr std::string_view AvatarBackBtn = "avatar_back_btn";
inline constexpr std::string_view FlagBackBtn = "flag_back_btn";
inline constexpr std::string_view GarageNextBtn = "garage_next_btn";
inline constexpr std::string_view GarageBackBtn = "garage_back_btn";
inline constexpr std::string_view WatchVedioUnlock = "watch_vedio_unluck";
inline constexpr std::string_view ModeNextBtn = "mode_next_bnt";
inline constexpr std::string_view ModeBackBtn = "mode_back_btn";
inline constexpr std::string_view WeatherBackBtn = "weather_back_btn";
inline constexpr std::string_view WeatherNextBtn = "weather_next_btn";
inline constexpr std::string_view LevelNextBtn = "level_next_btn";
inline constexpr std::string_view LevelBackBtn = "level_Back_btn";
inline constexpr std::string_view LevelStartingSkipbtn = "level_startSkipBtn";
inline constexpr std::string_view LevelCompletePanel = "level_complete_panel";
inline constexpr std::string_view LevelFailPanel = "level_fail_panel";
inline constexpr std::string_view CompleteNextBtn = "complete_next_btn";
inline constexpr std::string_view HomeBtn = "home_btn";
inline constexpr std::string_view RestartLevelBtn = "restart_level_btn";
// Not in the cooldown set, although the pause panel button that follows it is.
inline constexpr std::string_view ResumeBtn = "resume_btn";
inline constexpr std::string_view PausePanelBtn = "pause_panel_btn";
inline constexpr std::string_view RectagleBannar = "rectagle_bannar";
inline constexpr std::string_view MidLevelSkipBtn = "mid_level_skip_btn";
inline constexpr std::string_view GamePlayWeatherBtn = "game_play_weather_btn";
// In the cooldown set, while the entries on either side of it in All are not.
inline constexpr std::string_view AfterCutScene = "after_Cutscene";
inline constexpr std::string_view OPenApp = "open_App";
inline constexpr std::string_view ContainerAttach = "container_attach";
inline constexpr std::string_view DriverBackBtn = "driver_back_btn";
inline constexpr std::string_view DriverSelectBtn = "driverSelectBtn";
inline constexpr std::string_view DriverRewardBtn = "driver_Reward_Btn";
inline constexpr std::string_view CharacterSelectBtn = "character_select_Btn";
inline constexpr std::string_view CharacterBackBtn = "character_back_Btn";
inline constexpr std::string_view CHaracterRewardBtn = "character_reward_Btn";
// Last in the table, at index 49. A new key needs a constant, an entry in All and a larger array
// size: 51 entries in an array of 50 do not compile, while a size raised without an entry leaves
// an empty key with a false flag.
inline constexpr std::string_view AllAdsOff = "all_ads_truck";

// Every key in its fixed order (position 14 is "ads_timer").
inline constexpr std::array<AdKey, 50> All = {{
    {LeftBanner, false},         {RightBanner, false},
    {ProfileSaveBtn, true},      {AvatarSaveBtn, true},
    {FlagSaveBtn, true},         {PrivacyAcceptBtn, true},
    {MMPlayBtn, true},           {MMSettingBtn, true},
    {MMEixtBtn, true},           {MMRewardedBtn, false},
    {MMDailyRewardBtn, true},    {PlayerInfoSaveBtn, true},
    {MMGarageBtn, true},         {MMSkipBtn, false},
    {AdsTimer, false},           {ExitNoBtn, true},
    {SettingSaveBtn, true},      {DailyRewardedPanelCloseBtn, true},
    {AvatarBackBtn, true},       {FlagBackBtn, true},
    {GarageNextBtn, true},       {GarageBackBtn, true},
    {WatchVedioUnlock, false},   {ModeNextBtn, true},
    {ModeBackBtn, true},         {WeatherBackBtn, true},
    {WeatherNextBtn, true},      {LevelNextBtn, true},
    {LevelBackBtn, true},        {LevelStartingSkipbtn, false},
    {LevelCompletePanel, false}, {LevelFailPanel, false},
    {CompleteNextBtn, true},     {HomeBtn, true},
    {RestartLevelBtn, true},     {ResumeBtn, false},
    {PausePanelBtn, true},       {RectagleBannar, false},
    {MidLevelSkipBtn, false},    {GamePlayWeatherBtn, false},
    {AfterCutScene, true},       {OPenApp, false},
    {ContainerAttach, false},    {DriverBackBtn, true},
    {DriverSelectBtn, true},     {DriverRewardBtn, false},
    {CharacterSelectBtn, true},  {CharacterBackBtn, true},
    {CHaracterRewardBtn, false}, {AllAdsOff, false},
}};
}  // namespace AdKeys

}  // namespace trundlo
