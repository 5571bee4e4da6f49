#pragma once
// The menu's light: a low sun late in the day under a deep blue sky.
// The menu world is lit by it, and the garage's thumbnails are shaded by it, so a truck's
// picture shows the paint the showroom shows.
#include "platform/engine/Engine.h"
#include "platform/engine/Lighting.h"

namespace content {

// Puts the menu's sun in the scene and sets its atmosphere, whatever a level's weather left.
void LightTheMenu();
// How the menu's light shades a face, seen by a camera looking along +z (the sun keeps its
// bearing from whichever camera films the menu).
engine::Lighting ShowroomLighting();

}  // namespace content
