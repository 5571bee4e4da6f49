#pragma once
// The weather's particle effects in the world round the camera: rain as instanced streaks,
// autumn's falling leaves as tumbling flakes, anything else as drifting dust. Where every
// particle is comes from the game clock, so a frame is the same for the same time.
#include "app/desktop/ViewCamera.h"
#include "app/desktop/render/ShaderProgram.h"

namespace desktop {

enum class ParticleLook { Rain, Leaves, Dust };

// From the effect's object name: "Rain..." falls as streaks, "Leaves"/"Autumn" as flakes.
ParticleLook ParticleLookOf(const char* objectName);

class WeatherRenderer {
  public:
    WeatherRenderer();
    ~WeatherRenderer();
    // Draws every playing ParticleSystem; returns how wet the scene is (0..1) for the road.
    void Render(const ViewCamera& camera, const Matrix4& viewProjection, double time);
    // Whether a rain effect is playing.
    static float Wetness();

  private:
    ShaderProgram program_;
    GLuint vao_ = 0;
};

}  // namespace desktop
