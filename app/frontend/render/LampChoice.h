#pragma once
// The few lamps a frame lights the world with: the lit shader carries a fixed number, so each
// frame takes the lamps whose light reaches nearest the camera. By day (the scene's lamps
// unlit) it takes none, and the day's shader runs without the lamps' loop.
#include <array>
#include <vector>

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

    // The lit lamps of the world nearest `eye` by where their light reaches, nearest first.
    void Choose(engine::Vector3 eye);
    // The same from a given list, for a caller that holds its own lamps.
    void ChooseFrom(const std::vector<engine::LampLight*>& lamps, engine::Vector3 eye);
    int count() const { return count_; }
    const std::array<LampSlot, kMostLamps>& slots() const { return slots_; }

  private:
    std::vector<engine::LampLight*> lamps_;
    std::vector<std::pair<float, engine::LampLight*>> ranked_;
    std::array<LampSlot, kMostLamps> slots_{};
    int count_ = 0;
};

}  // namespace frontend
