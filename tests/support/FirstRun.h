#pragma once
// The first run's panels from the saved profile to the main menu, as scenario commands.
namespace testing_support {

inline constexpr const char* kProfileSavedToMainMenu = R"(click MenuCanvas/AvatarPanel/SaveBtn
click MenuCanvas/FlagPanel/SaveBtn
click MenuCanvas/PlayerInfoPanel/ContinueBtn
click MenuCanvas/PrivacyPanel/AcceptBtn
click MenuCanvas/DailyRewardPanel/CloseBtn
expect MenuCanvas/MainPanel active
)";

}  // namespace testing_support
