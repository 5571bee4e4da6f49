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

constexpr float kFadeMetres = 6;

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

void LampChoice::Choose(const ViewCamera& camera, float aspect) {
    count_ = 0;
    if (!Atmosphere::lampsLit) return;
    World::Get().FindAllInto(lamps_);
    ranked_.clear();
    Vector3 ahead = camera.rotation * Vector3::Forward();
    float tanY = std::tan(math::Clamp(camera.fieldOfView, 1, 179) * math::kRadiansPerDegree / 2);
    float tanX = tanY * aspect;
    float coneAngle = std::atan(std::sqrt(tanX * tanX + tanY * tanY));
    for (LampLight* lamp : lamps_) {
        if (!lamp->enabled() || lamp->intensity <= 0) continue;
        Vector3 to = lamp->transform().position() - camera.position;
        float dist = to.Magnitude();
        // A lamp whose reach lies wholly outside the view lights nothing drawn.
        if (dist > lamp->range) {
            float off = std::acos(math::Clamp(Vector3::Dot(to, ahead) / dist, -1, 1));
            if (off - std::asin(lamp->range / dist) > coneAngle) continue;
        }
        ranked_.push_back({lamp->priority, dist - lamp->range, lamp});
    }
    auto n = std::min<std::size_t>(ranked_.size(), kMostLamps);
    // Equals keep the world's order, so a frame draws the same each time.
    std::stable_sort(ranked_.begin(), ranked_.end(), [](const Ranked& a, const Ranked& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.reach < b.reach;
    });
    // A lamp comes in and goes out of the chosen few as the camera moves: it fades over the
    // last metres before the first left out of its priority, so its pool never blinks.
    for (std::size_t i = 0; i < n; ++i) {
        slots_[i] = SlotOf(*ranked_[i].lamp);
        if (ranked_.size() > n && ranked_[n].priority == ranked_[i].priority) {
            float k = std::clamp((ranked_[n].reach - ranked_[i].reach) / kFadeMetres, 0.0f, 1.0f);
            slots_[i].color = slots_[i].color * k;
        }
    }
    count_ = static_cast<int>(n);
}

}  // namespace frontend
