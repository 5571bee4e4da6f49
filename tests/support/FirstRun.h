#pragma once
// The first run's panels from the saved profile to the main menu, as scenario commands.
namespace testing_support {

#define TRUNDLO_PROFILE_SAVED_TO_MAIN_PANEL          \
    "click MenuCanvas/AvatarPanel/SaveBtn\n"         \
    "click MenuCanvas/FlagPanel/SaveBtn\n"           \
    "click MenuCanvas/PlayerInfoPanel/ContinueBtn\n" \
    "click MenuCanvas/PrivacyPanel/AcceptBtn\n"      \
    "expect MenuCanvas/MainPanel active\n"

// The main panel shows, the first day's reward open over it.
inline constexpr const char* kProfileSavedToDailyReward =
    TRUNDLO_PROFILE_SAVED_TO_MAIN_PANEL "expect MenuCanvas/DailyRewardPanel active\n";
// The same with the reward closed.
inline constexpr const char* kProfileSavedToMainMenu =
    TRUNDLO_PROFILE_SAVED_TO_MAIN_PANEL "click MenuCanvas/DailyRewardPanel/CloseBtn\n";
#undef TRUNDLO_PROFILE_SAVED_TO_MAIN_PANEL

}  // namespace testing_support
