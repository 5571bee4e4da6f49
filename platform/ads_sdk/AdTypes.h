#pragma once
// The plain values the ads SDK hands around: formats, banner anchors and sizes, requests,
// errors, paid values and rewards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr AdFormat kAllFormats[] = {AdFormat::Banner, AdFormat::Interstitial,
                                           AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                                           AdFormat::AppOpen};
// The format's key in ads_network.json and in scenario commands: "banner", "interstitial",
// "rewarded", "rewarded_interstitial", "app_open".
std::string_view FormatKey(AdFormat format);
std::optional<AdFormat> FormatFromKey(std::string_view key);

// Where a banner view is anchored on the screen.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};
std::string_view PositionName(AdPosition position);

// A banner's size in density-independent pixels.
struct AdSize {
    enum class Kind { Standard, AnchoredAdaptive };
    // Asks an adaptive size for the whole width of the screen.
    static constexpr int FullWidth = -1;

    int width = 320;
    int height = 50;
    Kind kind = Kind::Standard;

    static AdSize Banner() { return {320, 50, Kind::Standard}; }
    static AdSize MediumRectangle() { return {300, 250, Kind::Standard}; }
    static AdSize IABBanner() { return {468, 60, Kind::Standard}; }
    static AdSize Leaderboard() { return {728, 90, Kind::Standard}; }
    // An anchored adaptive banner for the current orientation; `width` may be FullWidth.
    static AdSize CurrentOrientationAnchoredAdaptive(int width);

    bool operator==(const AdSize&) const = default;
};

// A plain request: no keywords, no extras.
struct AdRequest {};

// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string message;
    std::string responseInfo;

    const std::string& Message() const { return message; }
    // The text the SDK gives for the whole error.
    std::string ToString() const { return message; }
    const std::string& ResponseInfo() const { return responseInfo; }
};

// What an impression earned: micros (millionths) of the currency unit.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace ads
