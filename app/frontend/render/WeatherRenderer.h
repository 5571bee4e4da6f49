#pragma once
// The weather's particle effects in the world round the camera: rain as streaks,
// autumn's falling leaves as tumbling flakes, anything else as drifting dust. Where every
// particle is comes from the game clock, so a frame is the same for the same time.
#include <vector>

#include "app/frontend/render/PassState.h"
#include "app/frontend/render/ShaderProgram.h"
#include "app/frontend/render/ViewCamera.h"

#include "platform/engine/ParticleSystem.h"

namespace frontend {

class WeatherRenderer {
  public:
    WeatherRenderer();
    ~WeatherRenderer();
    // Finds the playing effects for this frame; returns how wet the scene is (0 dry, 1 rain).
    float Gather();
    // Draws them over the world drawn in `world`, whose depth they test but do not write;
    // returns how many draw calls that took. `light` dims them (at night, 1 by day): they are
    // drawn unlit.
    int Render(GlState& gl, const PassState& world, const ViewCamera& camera,
               const Matrix4& viewProjection, double time, float light = 1);

  private:
    struct Effect {
        engine::ParticleKind kind;
        float rate;
    };
    struct Uniforms {
        GLint viewProjection, eye, cameraRight, forward, nearFade, time, fallSpeed, size, box, sway,
            round, tint;
    };
    // The most particles one effect draws.
    static constexpr int kMostParticles = 12000;
    ShaderProgram program_;
    Uniforms u_{};
    GLuint vao_ = 0, quads_ = 0;  // quads_: two triangles for each particle's four corners
    std::vector<engine::ParticleSystem*> systems_;
    std::vector<Effect> effects_;
};

}  // namespace frontend
