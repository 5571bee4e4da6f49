#pragma once
// The weather's particle effects in the world round the camera: rain as instanced streaks,
// autumn's falling leaves as tumbling flakes, anything else as drifting dust. Where every
// particle is comes from the game clock, so a frame is the same for the same time.
#include <vector>

#include "app/frontend/render/ShaderProgram.h"
#include "app/frontend/render/ViewCamera.h"

namespace engine {
class ParticleSystem;
}

namespace frontend {

enum class ParticleLook { Rain, Leaves, Dust };

// From the effect's object name: "Rain..." falls as streaks, "Leaves"/"Autumn" as flakes.
ParticleLook ParticleLookOf(const char* objectName);

class WeatherRenderer {
  public:
    WeatherRenderer();
    ~WeatherRenderer();
    // Finds the playing effects for this frame; returns how wet the scene is (0 dry, 1 rain).
    float Gather();
    // Draws them.
    void Render(const ViewCamera& camera, const Matrix4& viewProjection, double time);

  private:
    struct Effect {
        ParticleLook look;
        float rate;
    };
    ShaderProgram program_;
    GLuint vao_ = 0;
    std::vector<engine::ParticleSystem*> systems_;
    std::vector<Effect> effects_;
};

}  // namespace frontend
