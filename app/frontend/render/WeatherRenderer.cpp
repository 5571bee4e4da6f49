/*
 * Draws rain, leaves and dust as one indexed draw for each playing effect. The constructor looks
 * up the shader's uniforms and builds one index buffer that all effects share. Each frame, Gather
 * first copies kind and rate from the world's particle systems into a list, and Render then turns
 * each entry into a particle count, a style and a draw. No particle positions are kept on the CPU:
 * the shader gets the time and the style as uniforms.
 */
#include "app/frontend/render/WeatherRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/frontend/render/ParticleNearFade.h"
#include "app/frontend/render/WorldShaders.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"

namespace frontend {

using namespace engine;

WeatherRenderer::WeatherRenderer()
    : program_("weather", shaders::kWeatherVertex, shaders::kWeatherFragment) {
    auto at = [this](const char* name) { return program_.Uniform(name); };
    // Filled by position, so this order must match the fields of Uniforms in the header.
    u_ = {at("uViewProjection"), at("uEye"),      at("uCameraRight"),
          at("uForward"),        at("uNearFade"), at("uTime"),
          at("uFallSpeed"),      at("uSize"),     at("uBox"),
          at("uSway"),           at("uRound"),    at("uTint")};
    systems_.reserve(64);
    effects_.reserve(64);
    // One draw of indexed quads rather than a draw of one quad per instance: a software
    // rasterizer runs its vertex stage once per instance, four corners on lanes for eight.
    static_assert(kMostParticles * 4 <= 65536, "corners fit 16-bit indices");
    std::vector<uint16_t> indices;
    indices.reserve(kMostParticles * 6);
    for (int i = 0; i < kMostParticles; ++i) {
        // Particle 1 has b = 4 and gives 4, 5, 6 and 6, 5, 7. The highest corner is 47999, within
        // 16 bits.
        auto b = static_cast<uint16_t>(i * 4);
        // As a strip of the four corners would turn them.
        indices.insert(indices.end(), {b, static_cast<uint16_t>(b + 1),
                                       static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 2),
                                       static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 3)});
    }
    glGenVertexArrays(1, &vao_);
    // Bound before the index buffer, because the vertex array records that binding and Render
    // binds only the array.
    glBindVertexArray(vao_);
    glGenBuffers(1, &quads_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quads_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

WeatherRenderer::~WeatherRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (quads_) glDeleteBuffers(1, &quads_);
}

float WeatherRenderer::Gather() {
    World::Get().FindAllInto(systems_);
    effects_.clear();
    float wet = 0;
    for (ParticleSystem* ps : systems_) {
        // A rate of zero must be dropped here, as Render's lower bound would still give it 50
        // particles.
        if (!ps->isPlaying() || ps->emissionRate <= 0) continue;
        ParticleKind kind = ps->kind;
        effects_.push_back({kind, ps->emissionRate});
        if (kind == ParticleKind::Rain) wet = 1;
    }
    return wet;
}

int WeatherRenderer::Render(GlState& gl, const PassState& world, const ViewCamera& camera,
                            const Matrix4& viewProjection, double time, float light) {
    if (!program_.ok()) return 0;
    bool any = false;
    int draws = 0;
    for (const Effect& e : effects_) {
        // State common to all effects is set once, at the first, so a frame without effects leaves
        // GL untouched.
        if (!any) {
            any = true;
            PassState over = world;
            over.blend = Blend::Over;
            over.depthWrite = false;
            over.program = program_.id();
            gl.Apply(over);
            glBindVertexArray(vao_);
            Vector3 right = camera.rotation * Vector3::Right();
            Vector3 forward = camera.rotation * Vector3::Forward();
            glUniform3f(u_.forward, forward.x, forward.y, forward.z);
            glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, viewProjection.data());
            glUniform3f(u_.eye, camera.position.x, camera.position.y, camera.position.z);
            glUniform3f(u_.cameraRight, right.x, right.y, right.z);
            // Wrapped every 1000 seconds, as a float loses fine steps when the time grows large.
            glUniform1f(u_.time, static_cast<float>(std::fmod(time, 1000.0)));
        }
        ParticleKind kind = e.kind;
        // A rate of 1 gives 40, raised to 50; 100 gives 4000; 300 or more stops at 12000, the size
        // of the index buffer.
        int count = std::clamp(static_cast<int>(e.rate * 40), 50, kMostParticles);
        struct Style {
            float fall, w, h, box, sway, round;
            Color tint;
        };
        Style s = kind == ParticleKind::Rain
                      ? Style{16, 0.02f, 0.55f, 30, 0, 0, {0.75f, 0.8f, 0.9f, 0.45f}}
                  : kind == ParticleKind::Leaves
                      ? Style{1.6f, 0.18f, 0.12f, 36, 0.8f, 1, {0.85f, 0.45f, 0.1f, 0.95f}}
                      : Style{0.5f, 0.05f, 0.05f, 30, 0.3f, 1, {0.95f, 0.95f, 0.9f, 0.7f}};
        // Divided after the clamp, so leaves and dust range from 8 to 2000.
        if (kind != ParticleKind::Rain) count /= 6;
        auto fade = ParticleNearFade::For(camera.nearClip, std::max(s.w, s.h));
        glUniform2f(u_.nearFade, fade.hidden, fade.full);
        glUniform1f(u_.fallSpeed, s.fall);
        glUniform2f(u_.size, s.w, s.h);
        glUniform1f(u_.box, s.box);
        glUniform1f(u_.sway, s.sway);
        glUniform1f(u_.round, s.round);
        // Light scales the colour but not the alpha, so particles darken without becoming more
        // transparent.
        glUniform4f(u_.tint, s.tint.r * light, s.tint.g * light, s.tint.b * light, s.tint.a);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        ++draws;
    }
    if (any) glBindVertexArray(0);
    return draws;
}

}  // namespace frontend
