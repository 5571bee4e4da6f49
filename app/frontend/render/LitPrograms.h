#pragma once
// The world's lit surface program, compiled once for each shading, with the places of
// its uniforms: a draw runs only its own look's shading. The night's set carries the lamps'
// loop as well; the day's has none of it.
#include <array>
#include <memory>

#include "app/frontend/render/ShaderProgram.h"
#include "platform/engine/MeshShape.h"

namespace frontend {

struct LitUniforms {
    GLint viewProj, shadow, eye, sun, sunColor, sky, ground, fogColor, fog, wet, shadowMap, noise,
        layeredNoise, season, seasonSpread, time;
    GLint lampCount = -1, lampAt = -1, lampAim = -1, lampColor = -1;  // the night's programs'
};

class LitPrograms {
  public:
    static constexpr int kShadings = engine::kShadingCount;

    // `lamps`: the night's programs, lit by up to LampChoice::kMostLamps lamps as well.
    explicit LitPrograms(bool lamps = false);
    // Whether every look compiled (a driver that refuses one draws no world).
    bool ok() const { return ok_; }
    // `seasoned`: the season turns what is green (leaves and grass only have such a program;
    // the others ignore it), so a weather without one pays nothing for it.
    GLuint id(engine::Shading look, bool seasoned) const {
        return programs_[Index(look, seasoned)]->id();
    }
    const LitUniforms& uniforms(engine::Shading look, bool seasoned) const {
        return uniforms_[Index(look, seasoned)];
    }
    static bool TakesSeason(engine::Shading look) {
        return look == engine::Shading::Foliage || look == engine::Shading::Ground;
    }

  private:
    static int Index(engine::Shading look, bool seasoned) {
        return static_cast<int>(look) + (seasoned && TakesSeason(look) ? kShadings : 0);
    }

    // Each shading's, then the seasoned ones of the shadings that take a season (the rest unset).
    std::array<std::unique_ptr<ShaderProgram>, 2 * kShadings> programs_;
    std::array<LitUniforms, 2 * kShadings> uniforms_{};
    bool ok_ = true;
};

}  // namespace frontend
