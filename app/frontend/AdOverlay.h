#pragma once
// The simulated network's adverts as a player sees them: banners at their anchors, and a
// full-screen advert over everything with a close button. A rewarded advert pays only when it
// is closed after its view time; closed sooner it pays nothing. While a full-screen advert is
// up it takes every pointer, as on a phone.
#include <optional>
#include <string>

#include "app/frontend/ScreenLayer.h"
#include "platform/engine/ui/UiRect.h"

namespace frontend {

class AdOverlay : public ScreenLayer {
  public:
    // Seconds of watching before a rewarded advert has earned its reward.
    static constexpr double kRewardViewSeconds = 5;

    void Draw(ScreenPainter& painter) override;
    bool PointerDown(int id, engine::Vector2 pos) override;
    void PointerUp(int id, engine::Vector2 pos) override;

    // Where things are on a screen of this size (pixels), for drawing and hit tests.
    static engine::Rect CloseButton(int width, int height);
    static engine::Rect BannerRect(int unitWidthDp, int unitHeightDp, int anchor, int width,
                                   int height);
    // Seconds the advert on screen has been watched (real time), or nothing when none is up.
    std::optional<double> watched() const;

  private:
    void Track();
    std::string shownKey_;
    double shownSince_ = 0;
    int screenW_ = 1280, screenH_ = 720;
    int pressed_ = -1;  // the pointer that went down on the close button
};

}  // namespace frontend
