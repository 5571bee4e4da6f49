#include "app/frontend/render/WeatherRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "app/frontend/render/WorldShaders.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"

namespace frontend {

using namespace engine;

namespace {

bool Contains(std::string_view name, const char* word) {
    auto it = std::search(
        name.begin(), name.end(), word, word + std::char_traits<char>::length(word),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return it != name.end();
}

}  // namespace

ParticleLook ParticleLookOf(const char* objectName) {
    std::string_view s(objectName);
    if (Contains(s, "rain")) return ParticleLook::Rain;
    if (Contains(s, "lea") || Contains(s, "autumn")) return ParticleLook::Leaves;
    return ParticleLook::Dust;
}

WeatherRenderer::WeatherRenderer()
    : program_("weather", shaders::kWeatherVertex, shaders::kWeatherFragment) {
    systems_.reserve(64);
    effects_.reserve(64);
    glGenVertexArrays(1, &vao_);
}

WeatherRenderer::~WeatherRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

float WeatherRenderer::Gather() {
    World::Get().FindAllInto(systems_);
    effects_.clear();
    float wet = 0;
    for (ParticleSystem* ps : systems_) {
        if (!ps->isPlaying() || ps->emissionRate <= 0) continue;
        ParticleLook look = ParticleLookOf(ps->node()->name.c_str());
        effects_.push_back({look, ps->emissionRate});
        if (look == ParticleLook::Rain) wet = 1;
    }
    return wet;
}

void WeatherRenderer::Render(const ViewCamera& camera, const Matrix4& viewProjection, double time) {
    if (!program_.ok()) return;
    bool any = false;
    for (const Effect& e : effects_) {
        if (!any) {
            any = true;
            glUseProgram(program_.id());
            glBindVertexArray(vao_);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            Vector3 right = camera.rotation * Vector3::Right();
            glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE,
                               viewProjection.data());
            glUniform3f(program_.Uniform("uEye"), camera.position.x, camera.position.y,
                        camera.position.z);
            glUniform3f(program_.Uniform("uCameraRight"), right.x, right.y, right.z);
            glUniform1f(program_.Uniform("uTime"), static_cast<float>(std::fmod(time, 1000.0)));
        }
        ParticleLook look = e.look;
        int count = std::clamp(static_cast<int>(e.rate * 40), 50, 12000);
        struct Style {
            float fall, w, h, box, sway, round;
            Color tint;
        };
        Style s = look == ParticleLook::Rain
                      ? Style{16, 0.02f, 0.55f, 30, 0, 0, {0.75f, 0.8f, 0.9f, 0.45f}}
                  : look == ParticleLook::Leaves
                      ? Style{1.6f, 0.18f, 0.12f, 36, 0.8f, 1, {0.85f, 0.45f, 0.1f, 0.95f}}
                      : Style{0.5f, 0.05f, 0.05f, 30, 0.3f, 1, {0.95f, 0.95f, 0.9f, 0.7f}};
        if (look != ParticleLook::Rain) count /= 6;
        glUniform1f(program_.Uniform("uFallSpeed"), s.fall);
        glUniform2f(program_.Uniform("uSize"), s.w, s.h);
        glUniform1f(program_.Uniform("uBox"), s.box);
        glUniform1f(program_.Uniform("uSway"), s.sway);
        glUniform1f(program_.Uniform("uRound"), s.round);
        glUniform4f(program_.Uniform("uTint"), s.tint.r, s.tint.g, s.tint.b, s.tint.a);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    }
    if (any) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
}

}  // namespace frontend
