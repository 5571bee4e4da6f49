/*
 * Derives the image's alpha from the start and end of the current hold, on each update and at once
 * when Hold is called.
 */
#include "game/gameplay/ScreenFade.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Widgets.h"

namespace trundlo {

void ScreenFade::Hold(float seconds) {
    double now = engine::Time::GameTime();
    if (now + seconds > until_) {
        from_ = now;
        until_ = now + seconds;
    }
    Paint();
}

float ScreenFade::Opacity() const {
    double half = (until_ - from_) / 2;
    // With no hold yet both times are 0, which counts as black.
    if (half <= 0) return 1;
    double left = until_ - engine::Time::GameTime();
    // For a 2 second hold, 1.5 left clamps to 1 and 0.5 left gives 0.5.
    return static_cast<float>(std::clamp(left / half, 0.0, 1.0));
}

void ScreenFade::Update() {
    Paint();
}

void ScreenFade::Paint() {
    if (auto* image = node()->Get<engine::Image>()) image->color.a = Opacity();
}

}  // namespace trundlo
