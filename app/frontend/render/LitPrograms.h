#pragma once
// The world's lit surface program, compiled once for each shading, with the places of
// its uniforms: a draw runs only its own look's shading.
#include <array>
#include <memory>

#include "app/frontend/render/ShaderProgram.h"
#include "platform/engine/MeshShape.h"

namespace frontend {

struct LitUniforms {
    GLint viewProj, shadow, eye, sun, sunColor, sky, ground, fogColor, fog, wet, shadowMap, noise,
        layeredNoise, season, seasonSpread, time;
};

class LitPrograms {
  public:
    static constexpr int kShadings = engine::kShadingCount;

    LitPrograms();
    // Whether every look compiled (a driver that refuses one draws no world).
    bool ok() const { return ok_; }
    GLuint id(engine::Shading look) const { return programs_[Index(look)]->id(); }
    const LitUniforms& uniforms(engine::Shading look) const { return uniforms_[Index(look)]; }

  private:
    static int Index(engine::Shading look) { return static_cast<int>(look); }

    std::array<std::unique_ptr<ShaderProgram>, kShadings> programs_;
    std::array<LitUniforms, kShadings> uniforms_{};
    bool ok_ = true;
};

}  // namespace frontend
