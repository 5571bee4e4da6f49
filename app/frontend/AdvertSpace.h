#pragma once
// Where the adverts' banners sit on a screen and what they leave to the game. A banner is as big
// as the network sizes it, in density-independent pixels times the screen's density (a phone's
// standard banner stays a thumb's height whatever the screen's width). The safe area is the
// screen less the notch's insets and the bands the top and bottom banners take: every canvas is
// laid out inside it, so no control is ever under a banner.
#include <vector>

#include "app/frontend/ScreenShape.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/engine/ui/UiRect.h"

namespace frontend {

// The banner of `sizeDp` at `position`, inside the screen less its insets.
engine::Rect BannerRect(ads::AdSize sizeDp, ads::AdPosition position, const ScreenShape& screen);
// Every banner asked to be on screen (loaded or not: its place is kept while it loads).
std::vector<engine::Rect> BannerRects(const ScreenShape& screen);
// The screen less the insets and the top and bottom banners' bands.
engine::Rect SafeArea(const ScreenShape& screen);

}  // namespace frontend
