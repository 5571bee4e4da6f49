#pragma once
// How much of a weather particle shows at a depth in front of the camera. A quad that reaches
// the near plane is cut there and fills the view as a flat square; so a particle is hidden
// while any of it could be that near and fades in over the next two metres.
#include <algorithm>

namespace frontend {

struct ParticleNearFade {
    float hidden;  // at or nearer than this depth (metres along the view) nothing shows
    float full;    // from this depth on the particle shows whole

    // `size` is the particle's larger side.
    static constexpr ParticleNearFade For(float nearClip, float size) {
        return {nearClip + size, nearClip + size + 2.0f};
    }
    // The share of its colour a particle at `depth` keeps; 0 behind the camera.
    constexpr float At(float depth) const {
        if (depth <= hidden) return 0;
        if (depth >= full) return 1;
        float t = (depth - hidden) / (full - hidden);
        return t * t * (3 - 2 * t);
    }
};

}  // namespace frontend
