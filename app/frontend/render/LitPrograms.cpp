/*
 * Builds the family of shader programs for lit surfaces from one vertex and one fragment source,
 * varied only by the defines put in front. The constructor compiles a program for each shading,
 * then a seasoned one for those that take a season, and records the uniform locations beside each.
 * Programs and locations share one index, which the header's Index computes again at draw time, so
 * the two layouts must change together.
 */
#include "app/frontend/render/LitPrograms.h"

#include <string>

#include "app/frontend/render/LampChoice.h"
#include "app/frontend/render/ShadowMap.h"
#include "app/frontend/render/WorldShaders.h"

namespace frontend {

namespace {

const char* NameInShaders(engine::Shading s) {
    switch (s) {
        case engine::Shading::Plain:
            return "PLAIN";
        case engine::Shading::Ground:
            return "GROUND";
        case engine::Shading::Road:
            return "ROAD";
        case engine::Shading::Glass:
            return "GLASS";
        case engine::Shading::Paint:
            return "PAINT";
        case engine::Shading::Lamp:
            return "LAMP";
        case engine::Shading::Rubber:
            return "RUBBER";
        case engine::Shading::Metal:
            return "METAL";
        case engine::Shading::Foliage:
            return "FOLIAGE";
        case engine::Shading::Water:
            return "WATER";
    }
    // Reached only by a value without a case above, so a new shading needs its case here for the
    // shader to know it by name.
    return "UNKNOWN";
}

// Each shading's number under its name (SHADING_ROAD ...), so the shader tests names that
// cannot drift from the enum's numbers.
std::string ShadingNames() {
    std::string defines;
    for (int shading = 0; shading < engine::kShadingCount; ++shading)
        defines += std::string("#define SHADING_") +
                   NameInShaders(static_cast<engine::Shading>(shading)) + " " +
                   std::to_string(shading) + "\n";
    return defines;
}

}  // namespace

LitPrograms::LitPrograms(bool lamps) {
    const std::string names = ShadingNames();
    for (int index = 0; index < 2 * kShadings; ++index) {
        auto shading = static_cast<engine::Shading>(index % kShadings);
        bool seasoned = index >= kShadings;
        // These slots stay null; Index never leads to them because it asks the same TakesSeason.
        if (seasoned && !TakesSeason(shading)) continue;
        // GLSL ES wants the #version line first, so the defines follow it. The ".0" makes
        // SHADOW_SIZE a float literal, as the language does not convert int to float by itself.
        // LAMPS is left undefined for the day's set.
        std::string head = "#version 300 es\n" + names + "#define MATERIAL " +
                           std::to_string(index % kShadings) + "\n#define SEASONED " +
                           (seasoned ? "1" : "0") + "\n#define SHADOW_SIZE " +
                           std::to_string(ShadowMap::kSize) + ".0\n" +
                           (lamps ? "#define LAMPS " + std::to_string(LampChoice::kMostLamps) + "\n"
                                  : std::string());
        std::string vertex = head + shaders::kWorldVertexBody;
        std::string fragment = head + shaders::kWorldFragmentBody;
        std::string name = std::string(lamps ? "night " : "") + "world shading " +
                           std::to_string(index % kShadings) + (seasoned ? " seasoned" : "");
        auto& program = programs_[static_cast<std::size_t>(index)];
        program = std::make_unique<ShaderProgram>(name.c_str(), vertex.c_str(), fragment.c_str());
        if (!program->ok()) {
            // One failure marks the whole set, yet the loop goes on to build the remaining
            // programs.
            ok_ = false;
            continue;
        }
        auto at = [&](const char* uniform) { return program->Uniform(uniform); };
        LitUniforms& u = uniforms_[static_cast<std::size_t>(index)];
        // The order must match the fields of LitUniforms: all are GLint, so a swapped pair would
        // still compile. The four lamp locations are left out and take their default of -1, which
        // glUniform calls silently ignore.
        u = {at("uViewProjection"), at("uShadowMatrix"), at("uEye"),           at("uTowardSun"),
             at("uSunColor"),       at("uSkyAmbient"),   at("uGroundAmbient"), at("uFogColor"),
             at("uFogDensity"),     at("uWet"),          at("uShadowMap"),     at("uNoise"),
             at("uLayeredNoise"),   at("uSeason"),       at("uSeasonSpread"),  at("uTime")};
        if (lamps) {
            u.lampCount = at("uLampCount");
            u.lampAt = at("uLampAt");
            u.lampAim = at("uLampAim");
            u.lampColor = at("uLampColor");
        }
    }
}

}  // namespace frontend
