#pragma once
// The world's lit surface program, compiled once for each material look, with the places of
// its uniforms: a draw runs only its own material's shading.
#include <array>
#include <memory>

#include "app/frontend/render/MaterialLook.h"
#include "app/frontend/render/ShaderProgram.h"

namespace frontend {

struct LitUniforms {
    GLint viewProj, shadow, eye, sun, sunColor, sky, ground, fogColor, fog, wet, shadowMap, noise;
};

class LitPrograms {
  public:
    static constexpr int kLooks = static_cast<int>(Shading::Foliage) + 1;

    LitPrograms();
    // Whether every look compiled (a driver that refuses one draws no world).
    bool ok() const { return ok_; }
    GLuint id(Shading look) const { return programs_[Index(look)]->id(); }
    const LitUniforms& uniforms(Shading look) const { return uniforms_[Index(look)]; }

  private:
    static int Index(Shading look) { return static_cast<int>(look); }

    std::array<std::unique_ptr<ShaderProgram>, kLooks> programs_;
    std::array<LitUniforms, kLooks> uniforms_{};
    bool ok_ = true;
};

}  // namespace frontend
