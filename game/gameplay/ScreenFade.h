#pragma once
// The black that covers the screen while the truck or the walker is put somewhere else: black at
// once, so the jump is never seen, then clearing over the second half of its time, so the picture
// comes back as a fade rather than after a second of black frames. It colours the panel's
// image; whoever shows the panel says for how long.
#include "platform/engine/Component.h"

namespace trundlo {

class ScreenFade : public engine::Component {
  public:
    // Black now, clear `seconds` of game time from now; a hold that ends sooner than one already
    // running changes nothing.
    void Hold(float seconds);
    // How dark it is now, from 1 (black) to 0 (clear).
    float Opacity() const;
    void Update() override;
    std::string TypeName() const override { return "ScreenFade"; }

  private:
    void Paint();
    double from_ = 0, until_ = 0;
};

}  // namespace trundlo
