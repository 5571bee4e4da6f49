/*
 * Draws test adverts over the game and takes the presses meant for them. What is showing is asked
 * of ads::AdDisplay on each call; the overlay itself keeps only the screen shape, the key of the
 * advert last seen and the pointer that went down on the close button. Draw stores the screen size
 * that the pointer methods later test against, so a frame should be drawn before pointers are
 * routed here. Closing takes a press and a release on the button by the same pointer.
 */
#include "app/frontend/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/AdvertSpace.h"
#include "app/frontend/WidgetPainter.h"
#include "platform/ads_sdk/AdDisplay.h"

namespace frontend {

using engine::Color;
using engine::Rect;

namespace {

// The smallest a control a thumb presses is, in dp (about 9 mm).
constexpr float kThumbDp = 48;

const char* FormatLabel(ads::AdFormat f) {
    switch (f) {
        case ads::AdFormat::Interstitial:
            return "Interstitial";
        case ads::AdFormat::Rewarded:
            return "Rewarded";
        case ads::AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case ads::AdFormat::AppOpen:
            return "App open";
        case ads::AdFormat::Banner:
            return "Banner";
    }
    return "";
}

// An advert that is closing counts as gone: it is no longer drawn, and presses reach the banners
// or the game again.
std::optional<ads::FullScreenState> Up() {
    auto shown = ads::AdDisplay::Shown();
    if (shown && shown->closing) return std::nullopt;  // on its way out
    return shown;
}

}  // namespace

// The side is 9% of the screen's shorter edge, but at least 48 dp. At 1280x720 and density 1 that
// is 64.8 pixels; at density 2 the minimum wins with 96. The button sits 0.4 of its side in from
// the top and right insets.
Rect AdOverlay::CloseButton(const ScreenShape& screen) {
    float s = std::max(static_cast<float>(std::min(screen.width, screen.height)) * 0.09f,
                       kThumbDp * screen.density);
    return {static_cast<float>(screen.width) - screen.insets.right - s * 1.4f,
            screen.insets.top + s * 0.4f, s, s};
}

// The key joins format and ad unit, and is empty with no advert up. When it changes, the
// remembered press is dropped, so a press begun on one advert cannot close the next.
void AdOverlay::Track() {
    auto up = Up();
    std::string key =
        up ? std::string(ads::FormatKey(up->format)) + "|" + up->adUnitId : std::string();
    if (key != shownKey_) {
        shownKey_ = key;
        pressed_ = -1;
    }
}

// Empty when no full-screen advert is up, which differs from 0 seconds watched.
std::optional<double> AdOverlay::watched() {
    auto up = Up();
    if (!up) return std::nullopt;
    return up->watchedSeconds;
}

namespace {
// A third of the banner's height, smaller where that would run past its sides (the rectangle
// banner is taller than it is wide for its label). A few shrinks, each by the overshoot.
int BannerLabelPixels(ScreenPainter& painter, const Rect& banner) {
    int px = std::max(10, static_cast<int>(banner.height * 0.35f));
    float room = banner.width * 0.9f;
    for (int tries = 0; tries < 4 && px > 6; ++tries) {
        float w = painter.LabelSize("Test advert", {px}).x;
        if (w <= room) break;
        // Shrinks in proportion to the overshoot, and by at least one pixel so that rounding
        // cannot stall the loop. A banner 300x250 starts at 87 with 270 of room; a label measured
        // at 540 gives 43 for the next try. It does not go below 6, and after four shrinks the
        // size is used without measuring again.
        px = std::max(6, std::min(px - 1, static_cast<int>(static_cast<float>(px) * room / w)));
    }
    return px;
}
}  // namespace

void AdOverlay::Draw(ScreenPainter& painter) {
    // Kept for PointerDown and PointerUp, which have no painter and must find the banners and the
    // close button where they were drawn.
    screen_.width = painter.width();
    screen_.height = painter.height();
    Track();
    const Color ink{0.1f, 0.1f, 0.12f, 1};
    for (const ads::BannerState& b : ads::AdDisplay::Banners()) {
        // PointerDown uses the same condition, so a banner that is not drawn does not take
        // presses.
        if (!b.loaded || !b.visible) continue;
        Rect r = BannerRect(b.size, b.position, screen_);
        painter.FillRect(r, {0.96f, 0.96f, 0.9f, 1});
        painter.FillRect({r.x, r.y + r.height - 3, r.width, 3}, {0.25f, 0.55f, 0.95f, 1});
        PaintLabel(painter, "Test advert", r, BannerLabelPixels(painter, r), ink, 1, false);
    }

    // Drawn after the banners, so the full-screen background covers them.
    auto up = Up();
    if (!up) return;
    Rect screen{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    painter.FillRect(screen, {0.08f, 0.09f, 0.12f, 1});
    float H = static_cast<float>(screen_.height);
    Rect card{screen.width * 0.2f, H * 0.2f, screen.width * 0.6f, H * 0.6f};
    painter.FillRoundedRect(card, H * 0.03f, {0.95f, 0.95f, 0.92f, 1});
    PaintLabel(painter, "Test advert", {card.x, card.y + H * 0.06f, card.width, H * 0.12f},
               static_cast<int>(H * 0.08f), ink, 1, false);
    PaintLabel(painter, FormatLabel(up->format), {card.x, card.y + H * 0.2f, card.width, H * 0.08f},
               static_cast<int>(H * 0.05f), {0.3f, 0.3f, 0.35f, 1}, 1, false);
    if (up->hasReward) {
        double left = kRewardViewSeconds - watched().value_or(0);
        // Rounded up, so 4.2 seconds left reads 5 and the countdown shows 1 until the time is
        // really over.
        std::string line =
            left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                     : "Reward earned: close the advert";
        PaintLabel(painter, line, {card.x, card.y + H * 0.36f, card.width, H * 0.08f},
                   static_cast<int>(H * 0.045f),
                   left > 0 ? Color{0.6f, 0.35f, 0.1f, 1} : Color{0.1f, 0.55f, 0.2f, 1}, 1, false);
    }
    // The same rectangle is tested for presses, so the corners outside the drawn circle count as
    // the button too.
    Rect close = CloseButton(screen_);
    painter.FillEllipse(close, {0.85f, 0.85f, 0.85f, 1});
    PaintLabel(painter, "X", close, static_cast<int>(close.height * 0.6f), ink, 1, false);
}

// Returns true when an advert has taken the press, and false when the game may have it.
bool AdOverlay::PointerDown(int id, engine::Vector2 pos) {
    Track();
    if (!Up()) {
        // A banner takes the press: nothing under it is pressed through it.
        for (const ads::BannerState& b : ads::AdDisplay::Banners())
            if (b.loaded && b.visible && BannerRect(b.size, b.position, screen_).Contains(pos))
                return true;
        return false;
    }
    if (CloseButton(screen_).Contains(pos)) pressed_ = id;
    return true;  // a full-screen advert takes every pointer
}

void AdOverlay::PointerUp(int id, engine::Vector2 pos) {
    // Worked out before pressed_ is cleared on the next line. Sliding off the button before
    // lifting leaves the advert open.
    bool onClose = pressed_ == id && CloseButton(screen_).Contains(pos);
    pressed_ = -1;
    auto up = Up();
    if (!onClose || !up) return;
    // The threshold matches Draw's countdown: once the label says the reward is earned, closing
    // grants it. Closing sooner, or closing an advert that has no reward, goes through CloseEarly.
    if (up->hasReward && watched().value_or(0) >= kRewardViewSeconds)
        ads::AdDisplay::WatchToReward();
    else
        ads::AdDisplay::CloseEarly();
}

}  // namespace frontend
