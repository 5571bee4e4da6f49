#pragma once
// The simulated network's adverts as a player sees them: banners at their anchors, and a
// full-screen advert over everything with a close button. A rewarded advert pays only when it
// is closed after its view time; closed sooner it pays nothing. While a full-screen advert is
// up it takes every pointer, as on a phone; a press on a banner is the banner's.
#include <optional>
#include <string>

#include "app/frontend/ScreenLayer.h"
#include "app/frontend/ScreenShape.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/engine/ui/UiRect.h"

namespace frontend {

class AdOverlay : public ScreenLayer {
  public:
    // Seconds of watching before a rewarded advert has earned its reward.
    static constexpr double kRewardViewSeconds = ads::AdDisplay::kRewardViewSeconds;

    // The screen's density and insets, which size and place the banners.
    void SetScreen(const ScreenShape& screen) { screen_ = screen; }
    void Draw(ScreenPainter& painter) override;
    bool PointerDown(int id, engine::Vector2 pos) override;
    void PointerUp(int id, engine::Vector2 pos) override;

    // Where the full-screen advert's close button is (pixels): a thumb's size at least.
    static engine::Rect CloseButton(const ScreenShape& screen);
    static engine::Rect CloseButton(int width, int height) {
        return CloseButton(ScreenShape{width, height});
    }
    // Seconds the advert on screen has been watched (from its show, on the host's clock), or
    // nothing when none is up.
    static std::optional<double> watched();

  private:
    void Track();
    std::string shownKey_;
    ScreenShape screen_;
    int pressed_ = -1;  // the pointer that went down on the close button
};

}  // namespace frontend
