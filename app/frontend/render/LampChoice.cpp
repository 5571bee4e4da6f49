#include "app/frontend/render/LampChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace frontend {

using namespace engine;

namespace {

LampSlot SlotOf(const LampLight& lamp) {
    const Transform& t = lamp.transform();
    LampSlot s{};
    s.position = t.position();
    float range = std::max(lamp.range, 0.1f);
    s.inverseRangeSquared = 1 / (range * range);
    s.aim = t.forward().Normalized();
    float k = std::max(lamp.intensity, 0.0f);
    s.color = {lamp.color.r * k, lamp.color.g * k, lamp.color.b * k};
    if (lamp.coneDegrees <= 0 || lamp.coneDegrees >= 180) {
        s.coneEdge = -2;  // every direction lies inside
        s.coneSoftness = 1;
    } else {
        float edge = lamp.coneDegrees * math::kRadiansPerDegree;
        float full = std::max(lamp.coneDegrees - std::max(lamp.softDegrees, 0.5f), 0.0f) *
                     math::kRadiansPerDegree;
        s.coneEdge = std::cos(edge);
        s.coneSoftness = 1 / std::max(std::cos(full) - s.coneEdge, 1e-3f);
    }
    return s;
}

}  // namespace

void LampChoice::Choose(Vector3 eye) {
    count_ = 0;
    if (!Atmosphere::lampsLit) return;
    World::Get().FindAllInto(lamps_);
    ChooseFrom(lamps_, eye);
}

void LampChoice::ChooseFrom(const std::vector<LampLight*>& lamps, Vector3 eye) {
    count_ = 0;
    ranked_.clear();
    for (LampLight* lamp : lamps) {
        if (!lamp || !lamp->enabled() || lamp->intensity <= 0) continue;
        float reach = (lamp->transform().position() - eye).Magnitude() - lamp->range;
        ranked_.emplace_back(reach, lamp);
    }
    auto n = std::min<std::size_t>(ranked_.size(), kMostLamps);
    // Equals keep the world's order, so a frame draws the same each time.
    std::stable_sort(ranked_.begin(), ranked_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < n; ++i) slots_[i] = SlotOf(*ranked_[i].second);
    count_ = static_cast<int>(n);
}

}  // namespace frontend
