#pragma once
// The few lamps a frame lights the world with: the lit shader carries a fixed number, so each
// frame takes the lamps whose light reaches nearest the camera, of those whose light reaches
// into its view. By day (the scene's lamps
// unlit) it takes none, and the day's shader runs without the lamps' loop.
#include <array>
#include <vector>

#include "app/frontend/render/ViewCamera.h"
#include "platform/engine/Math.h"

namespace engine {
class LampLight;
}

namespace frontend {

// One lamp as the shader takes it.
struct LampSlot {
    engine::Vector3 position;
    float inverseRangeSquared;
    engine::Vector3 aim;    // unit, where the cone points
    float coneEdge;         // cosine of the cone's half angle; below -1 for all round
    engine::Vector3 color;  // times its intensity
    float coneSoftness;     // 1 / (cosine of the full-strength angle - coneEdge)
};

class LampChoice {
  public:
    static constexpr int kMostLamps = 8;  // as the shader's arrays hold

    // The lit lamps of the world lighting what `camera` sees on a screen of `aspect`, the
    // highest priority first, then the nearest by where their light reaches.
    void Choose(const ViewCamera& camera, float aspect);
    int count() const { return count_; }
    const std::array<LampSlot, kMostLamps>& slots() const { return slots_; }

  private:
    std::vector<engine::LampLight*> lamps_;
    struct Ranked {
        int priority;
        float reach;  // metres from the camera to the nearest its light gets
        engine::LampLight* lamp;
    };
    std::vector<Ranked> ranked_;
    std::array<LampSlot, kMostLamps> slots_{};
    int count_ = 0;
};

}  // namespace frontend
