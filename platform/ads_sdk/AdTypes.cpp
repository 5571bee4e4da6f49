/*
 * Converts ad formats and banner anchors to text, finds a format by its key, and works out
 * adaptive banner sizes. These are pure functions with no shared state.
 */
#include "platform/ads_sdk/AdTypes.h"

namespace ads {

std::string_view FormatKey(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "unknown";
}

std::optional<AdFormat> FormatFromKey(std::string_view key) {
    // Searching through FormatKey keeps both directions in step, but a new format is found only
    // once it is in kAllFormats too.
    for (AdFormat f : kAllFormats)
        if (FormatKey(f) == key) return f;
    return std::nullopt;
}

std::string_view PositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            return "Center";
    }
    return "Unknown";
}

AdSize AdSize::CurrentOrientationAnchoredAdaptive(int width) {
    // The simulated screen is a phone held in landscape, 732 dp wide; adaptive banners keep
    // roughly the standard banner's aspect, within the SDK's usual height bounds.
    constexpr int kScreenWidth = 732;
    // The height is width * 50 / 320 in whole numbers, then held to 50..90: FullWidth gives 732
    // and 114, cut to 90; 400 gives 62; 200 gives 31, raised to 50.
    int w = width == FullWidth ? kScreenWidth : width;
    int h = w * 50 / 320;
    if (h < 50) h = 50;
    if (h > 90) h = 90;
    return {w, h, Kind::AnchoredAdaptive};
}

}  // namespace ads
