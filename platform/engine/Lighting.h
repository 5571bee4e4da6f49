#pragma once
// What lights a surface in the scene: the sun from its light (or where a new scene's default
// light stands) and the sky's and the ground's ambient from the atmosphere, at the strengths the
// renderer lights by. A picture drawn in code from a model reads the same, so it shows the model
// in the colours the scene shows it.
#include "platform/engine/Math.h"

namespace engine {

class Light;

struct Lighting {
    Vector3 towardSun;
    Color sun, skyAmbient, groundAmbient;

    // A sun travelling along `sunTravel` in `sunColor` (its intensity multiplied in), and the
    // atmosphere's `ambient`.
    static Lighting From(Vector3 sunTravel, Color sunColor, Color ambient);
    // From `light` (nullptr: the default sun) and the atmosphere as it stands.
    static Lighting Of(const Light* light);
    // From the scene's first live light.
    static Lighting Current();
    // A matt face of colour `base` turned to `normal` (unit length), unshadowed: the ambient
    // blended from ground to sky by how far it faces up, and the sun by how square it faces it.
    Color Shade(Color base, Vector3 normal) const;
};

}  // namespace engine
