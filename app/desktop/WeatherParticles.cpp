/*
 * Paints weather straight onto the frame without storing any particles. Each drop or flake is
 * worked out afresh from its index, a per-system salt and the clock, so no state passes from one
 * frame to the next. The system's name picks streaks or flakes, and its emission rate sets how
 * many are drawn. Lengths and speeds scale with the frame height, taking 720 rows as 1.
 */
#include "app/desktop/WeatherParticles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"

namespace desktop {

using namespace engine;

namespace {

// Mixes index and salt into a repeatable value from 0 to 1, both ends included. Another salt gives
// the same index an unrelated value, which is how one particle gets its x, y and speed.
float Hash01(uint32_t i, uint32_t salt) {
    uint32_t h = i * 2654435761u ^ salt * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

ParticleLook ParticleLookOf(const char* objectName) {
    std::string s(objectName);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The first match wins, so "AutumnRain" is Rain.
    if (s.find("rain") != std::string::npos) return ParticleLook::Rain;
    if (s.find("lea") != std::string::npos || s.find("autumn") != std::string::npos)
        return ParticleLook::Leaves;
    return ParticleLook::Dust;
}

void PaintWeather(Framebuffer& fb, double time) {
    float w = static_cast<float>(fb.width()), h = static_cast<float>(fb.height());
    float u = h / 720.0f;
    uint32_t salt = 1;
    for (ParticleSystem* ps : World::Get().FindAll<ParticleSystem>()) {
        // Counted before the skip below, so a system that stops does not reshuffle the particles
        // of those after it.
        ++salt;
        if (!ps->isPlaying() || ps->emissionRate <= 0) continue;
        ParticleLook look = ParticleLookOf(ps->node()->name.c_str());
        // A rate of 40 gives 120 particles, 0.2 is raised to 1 and 500 is held at 900.
        int count = std::clamp(static_cast<int>(ps->emissionRate * 3), 1, 900);
        for (int i = 0; i < count; ++i) {
            float x0 = Hash01(static_cast<uint32_t>(i), salt) * w,
                  y0 = Hash01(static_cast<uint32_t>(i), salt + 7) * h;
            float speed = 0.6f + Hash01(static_cast<uint32_t>(i), salt + 13) * 0.6f;
            // Reduced as a double first, because a large time in a float would lose the fractions
            // of a second that motion needs.
            float t = static_cast<float>(std::fmod(time, 1000.0));
            if (look == ParticleLook::Rain) {
                // At 720 rows y runs from -30 up to 720, so a streak 22 long enters from wholly
                // above the frame.
                float y = std::fmod(y0 + t * speed * 900 * u, h + 30 * u) - 30 * u;
                float x = std::fmod(x0 - t * speed * 120 * u + w * 10, w);
                fb.DrawLine(x, y, x - 4 * u, y + 22 * u, std::max(1.0f, 1.5f * u),
                            {0.75f, 0.8f, 0.9f, 1}, 0.55f);
            } else {
                float y = std::fmod(y0 + t * speed * 110 * u, h + 20 * u) - 20 * u;
                // The sway can reach 25 * u to the left; the added ten widths keep fmod's argument
                // positive, since fmod keeps the sign of its input.
                float x =
                    std::fmod(x0 + std::sin(t * 1.7f + static_cast<float>(i)) * 25 * u + w * 10, w);
                Color c = look == ParticleLook::Leaves
                              ? Color{0.8f + 0.2f * Hash01(static_cast<uint32_t>(i), salt + 3),
                                      0.45f, 0.1f, 1}
                              : Color{0.95f, 0.95f, 0.9f, 1};
                float s = (look == ParticleLook::Leaves ? 9 : 3) * u;
                fb.FillEllipse({x, y, s, s * 0.7f}, c, 0.85f);
            }
        }
    }
}

}  // namespace desktop
