#include "app/frontend/render/LitPrograms.h"

#include <string>

#include "app/frontend/render/WorldShaders.h"

namespace frontend {

LitPrograms::LitPrograms() {
    for (int look = 0; look < kLooks; ++look) {
        std::string fragment = "#version 300 es\n#define MATERIAL " + std::to_string(look) + "\n" +
                               shaders::kWorldFragmentBody;
        std::string name = "world look " + std::to_string(look);
        auto& program = programs_[static_cast<std::size_t>(look)];
        program =
            std::make_unique<ShaderProgram>(name.c_str(), shaders::kWorldVertex, fragment.c_str());
        if (!program->ok()) {
            ok_ = false;
            continue;
        }
        auto at = [&](const char* uniform) { return program->Uniform(uniform); };
        uniforms_[static_cast<std::size_t>(look)] = {
            at("uViewProjection"), at("uShadowMatrix"), at("uEye"),           at("uTowardSun"),
            at("uSunColor"),       at("uSkyAmbient"),   at("uGroundAmbient"), at("uFogColor"),
            at("uFogDensity"),     at("uWet"),          at("uShadowMap"),     at("uNoise")};
    }
}

}  // namespace frontend
