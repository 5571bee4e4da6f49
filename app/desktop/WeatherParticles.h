#pragma once
// The weather's particle effects (rain, falling leaves) drawn over the world as the player
// sees them through the windscreen. Positions come from the game clock, so a frame is the
// same for the same time.
#include "app/desktop/Framebuffer.h"

namespace desktop {

enum class ParticleLook { Rain, Leaves, Dust };

// From the effect's object name: "Rain..." falls as streaks, "Leaves"/"Autumn" as flakes.
ParticleLook ParticleLookOf(const char* objectName);

// Draws every playing ParticleSystem.
void PaintWeather(Framebuffer& fb, double time);

}  // namespace desktop
