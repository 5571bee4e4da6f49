#pragma once
// Where on the screen the sky's shading can show anything but its flat colour below the
// horizon. A software rasterizer shades every pixel a draw covers, the ones the depth test then
// throws away included, so a sky drawn over the whole screen costs a full screen of shading
// however much of it the world covers. The frame is cleared to the flat colour instead, and the
// sky drawn only over the cells of a grid where its colour varies: above the horizon, the band
// that fades into the flat colour below it, and round the sun's glow.
#include <vector>

#include "platform/engine/Math.h"

namespace frontend {

struct SkyView {
    engine::Quaternion rotation;  // the camera's
    float tanHalfX = 1, tanHalfY = 1;
    engine::Vector3 towardSun;
    float glow = 0;  // the brightest channel of the sun's colour the sky adds
};

// A rectangle of the screen in normalized device coordinates, -1 .. 1 either way.
struct SkyRun {
    float x0, x1, y0, y1;
};

class SkyCells {
  public:
    static constexpr int kColumns = 32, kRows = 18;
    // Below this sine of a ray's elevation the sky's band has faded to its flat colour (the
    // shader's band ends at -1/6; the margin keeps its rounding on the flat side).
    static constexpr float kFlatBelow = -0.18f;
    // The runs of cells, row by row, that the sky must be drawn over.
    const std::vector<SkyRun>& Choose(const SkyView& view);

  private:
    engine::Vector3 corners_[kRows + 1][kColumns + 1];
    std::vector<SkyRun> runs_;
};

}  // namespace frontend
