/*
 * Derives a shape's look from words found in its material name, ignoring case. One chain of tests
 * picks the shading, and separate tests after it set the decal flag and the moving part, so a name
 * can draw on several words at once.
 */
#include "content/kit/SurfaceLook.h"

#include <algorithm>
#include <cctype>

namespace content {

using engine::Glow;
using engine::Shading;
using engine::ShapePart;

namespace {

bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

}  // namespace

// The first match in the chain wins, so its order matters: "truck window" is glass, not paint, and
// "headlight" must be tested before the plain "light" it contains. A name that matches nothing
// keeps the default look.
engine::ShapeLook LookOfMaterial(std::string_view given) {
    char lower[64];
    // Only the first 64 characters count; a word beyond them is not seen. The view carries its own
    // length, so the buffer needs no terminator.
    std::size_t n = std::min(given.size(), sizeof lower);
    for (std::size_t i = 0; i < n; ++i)
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(given[i])));
    std::string_view name(lower, n);
    engine::ShapeLook m;
    if (Has(name, "ground") || Has(name, "grass") || Has(name, "terrain")) {
        m.shading = Shading::Ground;
        m.castsShadow = false;
    } else if (Has(name, "road") || Has(name, "asphalt") || Has(name, "marking") ||
               Has(name, "kerb")) {
        m.shading = Shading::Road;
        // A kerb is shaded as road but, unlike the flat surfaces here, casts a shadow.
        m.castsShadow = Has(name, "kerb");
    } else if (Has(name, "glass") || Has(name, "window")) {
        m.shading = Shading::Glass;
    } else if (Has(name, "headlight")) {
        m.shading = Shading::Lamp;
        m.glow = Glow::Headlight;
    } else if (Has(name, "brake") || Has(name, "tail")) {
        m.shading = Shading::Lamp;
        m.glow = Glow::Brake;
    } else if (Has(name, "lamp") || Has(name, "light") || Has(name, "beacon")) {
        m.shading = Shading::Lamp;
        m.glow = Glow::Always;
    } else if (Has(name, "tyre") || Has(name, "tire") || Has(name, "rubber") ||
               Has(name, "wheel")) {
        m.shading = Shading::Rubber;
    } else if (Has(name, "metal") || Has(name, "chrome") || Has(name, "steel")) {
        m.shading = Shading::Metal;
    } else if (Has(name, "leaf") || Has(name, "leaves") || Has(name, "foliage") ||
               Has(name, "tree") || Has(name, "hedge")) {
        m.shading = Shading::Foliage;
    } else if (Has(name, "paint") || Has(name, "truck") || Has(name, "body") || Has(name, "cab") ||
               Has(name, "container")) {
        m.shading = Shading::Paint;
    }
    m.decal = Has(name, "footprint") || Has(name, "marking") || Has(name, "decal");
    // Runs after the chain so that it overrides it: "kerb marking" casts no shadow although a kerb
    // does.
    if (m.decal) m.castsShadow = false;
    if (Has(name, "wheel")) m.part = ShapePart::Wheel;
    if (Has(name, "limb")) {
        // Right and arm are the fallbacks: "limb left leg" gives the left leg, but "limb" alone
        // gives the right arm.
        bool left = Has(name, "left");
        if (Has(name, "leg"))
            m.part = left ? ShapePart::LeftLeg : ShapePart::RightLeg;
        else
            m.part = left ? ShapePart::LeftArm : ShapePart::RightArm;
    }
    return m;
}

// Sets name and look together; changing the material alone would leave the look of the old name.
void SetMaterial(engine::MeshShape& shape, const std::string& name) {
    shape.material = name;
    shape.look = LookOfMaterial(name);
}

}  // namespace content
